// Fuzz target: the telnet filter on any bytes cut into any pieces; escaped data comes back whole.
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/console/telnet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const size_t piece = in.byte() % 16 + 1;
  std::string_view bytes = in.rest();
  console::telnet::Filter filter;
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += piece)
    console::telnet::strip(filter, bytes.substr(at, piece), out);
  fuzz::require(out.size() <= bytes.size(), "stripping adds nothing");

  console::telnet::Filter fresh;
  std::string back;
  std::string escaped = console::telnet::escape(bytes);
  for (size_t at = 0; at < escaped.size(); at += piece)
    console::telnet::strip(fresh, escaped.substr(at, piece), back);
  fuzz::require(back == bytes, "escape then strip gives the data back");
  return 0;
}
