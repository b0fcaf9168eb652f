// Connecting back to a listener, a closed port and a name that does not exist.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "zodoor/console/connect_back.h"

namespace console::connect_back {
namespace {

// A listener on 127.0.0.1 and a free port; its number in port.
int listenOnLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof at;
  if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 1) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(at.sin_port);
  return fd;
}

// Connects to address, which listener listens on, and sends two bytes across.
void connectAndTalk(const Address& address, int listener) {
  std::string error;
  int fd = open(address, kTimeoutMs, error);
  ASSERT_GE(fd, 0) << error;
  // A program that the door starts does not get the caller's line.
  EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
  int accepted = accept(listener, nullptr, nullptr);
  ASSERT_GE(accepted, 0);
  ASSERT_EQ(write(fd, "hi", 2), 2);
  char got[2];
  ASSERT_EQ(read(accepted, got, 2), 2);
  EXPECT_EQ(std::string(got, 2), "hi");
  close(accepted);
  close(fd);
}

TEST(ConnectBack, ConnectsToAListenerAndNamesWhatFailed) {
  int port = 0;
  int listener = listenOnLoopback(port);
  ASSERT_GE(listener, 0);
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    connectAndTalk({.host = host, .port = port}, listener);
  }
  // The port is closed once nothing listens on it.
  close(listener);
  std::string error;
  EXPECT_EQ(open({.host = "127.0.0.1", .port = port}, kTimeoutMs, error), -1);
  EXPECT_EQ(error, "Cannot connect to 127.0.0.1:" + std::to_string(port) + ": Connection refused");
  EXPECT_EQ(open({.host = "no-such-host.invalid", .port = 23}, kTimeoutMs, error), -1);
  EXPECT_EQ(error.rfind("Cannot connect to no-such-host.invalid:23: ", 0), 0u) << error;
}

// The host's Unix-domain socket: the door connects to its path and talks over it; a path where
// nothing listens and one too long for the address are named in the reason.
TEST(ConnectBack, ConnectsToAUnixSocketsPath) {
  char dir[] = "/tmp/connectbackXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string path = std::string(dir) + "/wwivexec.sock";
  int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  std::strcpy(at.sun_path, path.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(listener, 1), 0);

  std::optional<Address> address = parseAddress(path);
  ASSERT_TRUE(address.has_value());
  connectAndTalk(*address, listener);
  // As with every path a sysop writes, a backslash counts as "/".
  std::string dosPath = path;
  dosPath[std::strlen(dir)] = '\\';
  connectAndTalk(Address{.path = dosPath}, listener);
  close(listener);
  unlink(path.c_str());

  std::string error;
  EXPECT_EQ(open(*address, kTimeoutMs, error), -1);
  EXPECT_EQ(error, "Cannot connect to " + path + ": No such file or directory");
  std::string tooLong = std::string(dir) + "/" + std::string(120, 's');
  EXPECT_EQ(open({.path = tooLong}, kTimeoutMs, error), -1);
  EXPECT_EQ(error, "Cannot connect to " + tooLong + ": the path is longer than 107 bytes");
  rmdir(dir);
}

}  // namespace
}  // namespace console::connect_back
