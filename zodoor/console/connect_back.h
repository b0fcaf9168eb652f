// The connect-back line: the host listens on a port and the door connects to it (-CONNECT).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console::connect_back {

// Where -CONNECT points: a host (a name or an address; 127.0.0.1 when left out) and a port, or
// the path of a Unix-domain socket.
struct Address {
  std::string host{};
  int port = 0;
  std::string path{};  // not empty: a Unix-domain socket, and host and port are unused
};

// The longest path a Unix-domain socket's address holds, on every host that has them.
constexpr size_t kMaxSocketPath = 107;

// Reads "port", "host:port", "[v6 address]:port" or a socket's path, which is any text holding
// a "/" or a "\"; nullopt for anything else, a port outside 1..65535 among it.
std::optional<Address> parseAddress(std::string_view text);

// "host:port", with brackets around a v6 address, or the socket's path, for messages.
std::string describe(const Address& address);

// The most a connection may take. On POSIX it bounds the name's look-up too; on Windows the
// look-up counts against it but is not cut short.
constexpr int kTimeoutMs = 5000;

// A descriptor connected to the address within timeoutMs, or -1 with the reason in error
// ("Cannot connect to 127.0.0.1:40113: Connection refused"). The descriptor blocks as a
// fresh one does and is not inherited by programs the door starts.
int open(const Address& address, int timeoutMs, std::string& error);

}  // namespace console::connect_back
