// What a Windows BBS does to start a socket door, for the Windows build's tests: it listens on
// 127.0.0.1, takes one caller, writes the drop file with the caller's socket handle, and starts
// the door with that handle inherited and the door directory as the working directory.
//   bbshost PORT-FILE DOOR-DIR DROP-TEMPLATE DROP-FILE PROGRAM [ARGUMENT...]
// The port goes to PORT-FILE once the host listens; "{socket}" in the template and in the
// arguments becomes the handle number. The exit code is the door's. With BBSHOST_SOCKET=plain in
// the environment the sockets are made without the overlapped flag (WSASocket with no flags), as
// some hosts make them; the caller's socket, accepted on such a listener, is the same kind.
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The caller must come within this time, so that a test that fails never leaves a host behind.
constexpr long kAcceptSeconds = 30;

int fail(const char* what) {
  std::fprintf(stderr, "bbshost: %s failed (%lu, %d)\n", what, GetLastError(), WSAGetLastError());
  return 70;
}

std::string withSocket(std::string text, const std::string& socket) {
  for (size_t at = text.find("{socket}"); at != std::string::npos; at = text.find("{socket}", at))
    text.replace(at, 8, socket);
  return text;
}

// One argument as the C runtime of the started program splits it again.
std::string quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    if (!out.flush()) return false;
  }
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: bbshost PORT-FILE DOOR-DIR DROP-TEMPLATE DROP-FILE PROGRAM [ARG...]\n");
    return 64;
  }
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return fail("WSAStartup");
  const char* kind = std::getenv("BBSHOST_SOCKET");
  const bool plain = kind && std::strcmp(kind, "plain") == 0;
  SOCKET listener = plain ? WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, 0)
                          : socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == INVALID_SOCKET) return fail("socket");
  // Only the caller's socket goes to the door.
  SetHandleInformation(reinterpret_cast<HANDLE>(listener), HANDLE_FLAG_INHERIT, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 1) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return fail("listen");
  if (!writeFile(argv[1], std::to_string(ntohs(address.sin_port)) + "\n"))
    return fail("writing the port file");

  fd_set ready;
  FD_ZERO(&ready);
  FD_SET(listener, &ready);
  timeval wait{kAcceptSeconds, 0};
  if (select(0, &ready, nullptr, nullptr, &wait) != 1) return fail("waiting for the caller");
  SOCKET caller = accept(listener, nullptr, nullptr);
  if (caller == INVALID_SOCKET) return fail("accept");
  closesocket(listener);
  SetHandleInformation(reinterpret_cast<HANDLE>(caller), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  std::string handle = std::to_string(static_cast<unsigned long long>(caller));

  std::ifstream in(argv[3], std::ios::binary);
  std::stringstream dropText;
  dropText << in.rdbuf();
  if (!in || !writeFile(argv[4], withSocket(dropText.str(), handle)))
    return fail("writing the drop file");

  std::string commandLine = quoted(argv[5]);
  for (int i = 6; i < argc; ++i) commandLine += " " + quoted(withSocket(argv[i], handle));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION door{};
  if (!CreateProcessA(argv[5], commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, argv[2],
                      &startup, &door))
    return fail("starting the door");
  // The door has its own copy; the caller's line ends when the door lets it go.
  closesocket(caller);
  WaitForSingleObject(door.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(door.hProcess, &exitCode);
  return static_cast<int>(exitCode);
}
