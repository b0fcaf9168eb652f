// Telnet on an inherited socket: the caller's bytes without telnet commands, and 0xFF escaped.
#pragma once

#include <string>
#include <string_view>

namespace console::telnet {

// Where the filter stands between two reads: inside a command, an option or a subnegotiation.
struct Filter {
  enum class Step { Data, Command, Option, Sub, SubCommand };
  Step step = Step::Data;
};

// Appends the caller's data bytes of in to out, leaving out IAC cmd, IAC cmd opt and
// IAC SB ... IAC SE; IAC IAC gives one 0xFF. Commands may be split across calls.
void strip(Filter& filter, std::string_view in, std::string& out);

// bytes with every 0xFF doubled, the way telnet sends a data byte 0xFF.
std::string escape(std::string_view bytes);

}  // namespace console::telnet
