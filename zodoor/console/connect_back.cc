// Reading and writing the address of the connect-back line.
#include "zodoor/console/connect_back.h"

#include <charconv>

namespace console::connect_back {

namespace {

// A port number 1..65535, or 0 when text is none.
int portNumber(std::string_view text) {
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > 65535) return 0;
  return n;
}

}  // namespace

std::optional<Address> parseAddress(std::string_view text) {
  // A host's name or address never holds a slash; a path always does, even one in the current
  // directory ("./door.sock").
  if (text.find_first_of("/\\") != std::string_view::npos)
    return Address{.path = std::string(text)};
  Address address{.host = "127.0.0.1"};
  std::string_view port = text;
  if (text.starts_with('[')) {
    size_t close = text.find("]:");
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    address.host = text.substr(1, close - 1);
    port = text.substr(close + 2);
  } else if (size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    // A v6 address has colons of its own and needs the brackets.
    if (colon == 0 || text.find(':') != colon) return std::nullopt;
    address.host = text.substr(0, colon);
    port = text.substr(colon + 1);
  }
  address.port = portNumber(port);
  if (address.port == 0) return std::nullopt;
  return address;
}

std::string describe(const Address& address) {
  if (!address.path.empty()) return address.path;
  bool v6 = address.host.find(':') != std::string::npos;
  std::string host = v6 ? "[" + address.host + "]" : address.host;
  return host + ":" + std::to_string(address.port);
}

}  // namespace console::connect_back
