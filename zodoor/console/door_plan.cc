// Working out a visit from the command tail, the door setup file and the BBS drop file.
#include "zodoor/console/door_plan.h"

#include <cerrno>
#include <cstring>

#include "zodoor/base/dosfile.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/door_tail.h"

namespace console::kit {

namespace {

// The file's bytes, or a message naming it in plan.refusal.
std::optional<std::string> readNamed(const char* what, const std::string& path, Plan& plan) {
  std::optional<std::string> bytes = dos::readFile(path, dropfile::kMaxFileBytes);
  if (!bytes)
    plan.refusal =
        std::string("Cannot read the ") + what + " " + path + ": " + dos::failureReason(errno);
  return bytes;
}

}  // namespace

std::string idleMessage(int idleTimeoutSeconds) {
  int seconds = idleLimitSeconds(idleTimeoutSeconds);
  return "Keyboard timeout after " + std::to_string(seconds / 60) + "." +
         std::to_string(seconds % 60 * 100 / 60) + " minutes . . .";
}

Plan planVisit(std::string_view tail) {
  TailOptions options = parseTail(tail);
  Plan plan;
  plan.charset = options.charset;
  if (options.local) {
    plan.local = true;
    plan.callerName = "Sysop";
    if (options.maxMinutes > 0) plan.secondsLeft = int64_t{options.maxMinutes} * 60;
    return plan;
  }
  if (!options.connect.empty()) {
    plan.connect = connect_back::parseAddress(options.connect);
    if (!plan.connect) {
      plan.refusal = "Bad -CONNECT address " + options.connect +
                     " (port, host:port, [v6]:port or a socket path)";
      return plan;
    }
  }

  std::string dropPath;
  if (!options.dropFile.empty()) {
    dropPath = options.dropFile;
  } else if (dropfile::isDropFileName(options.firstWord)) {
    dropPath = options.firstWord;
  }
  if (!options.firstWord.empty() && !dropfile::isDropFileName(options.firstWord)) {
    std::string setupPath = dos::hostPath(options.firstWord);
    std::optional<std::string> setupBytes = readNamed("configuration file", setupPath, plan);
    if (!setupBytes) return plan;
    SetupFile setup = parseSetupFile(*setupBytes);
    plan.bbsName = setup.bbsName;
    if (dropPath.empty()) dropPath = setup.dropPath;
    if (dropPath.empty()) {
      plan.refusal = "The configuration file " + setupPath + " names no drop file on its first line";
      return plan;
    }
  }
  if (dropPath.empty()) {
    plan.refusal = "No Configuration file has been specified!";
    return plan;
  }

  dropPath = dos::hostPath(dropfile::fileToRead(dropPath));
  if (!dropfile::isDropFileName(dropPath)) {
    plan.refusal = "Unknown drop file " + dropPath + " (" + dropfile::kindList() + ")";
    return plan;
  }
  std::optional<std::string> dropBytes = readNamed("drop file", dropPath, plan);
  if (!dropBytes) return plan;
  dropfile::Info info = *dropfile::parse(dropPath, *dropBytes);

  if (plan.bbsName.empty()) plan.bbsName = info.bbsName;
  plan.callerName = info.callerName;
  // -N, the drop file's own line, the host's folder for the node, a DORINFOn.DEF's name.
  for (int node : {options.node, info.node, dropfile::nodeOfFolder(dropPath), info.nodeOfName})
    if (plan.node == 0 && node > 0) plan.node = node;
  if (plan.node == 0)
    plan.warnings.push_back("The node is unknown (" + dropPath +
                            " names none and -N is not given): node 1's report files are used");
  plan.graphics = info.graphics;
  // A connection the door makes itself stands in for any socket it was handed.
  if (!plan.connect) plan.socket = options.socket >= 0 ? options.socket : info.socket;
  if (!plan.connect && plan.socket < 0) plan.localHandle = info.localHandle;
  plan.rawSocket = options.raw;
  plan.secondsLeft = info.secondsLeft;
  int64_t cap = int64_t{options.maxMinutes} * 60;
  if (cap > 0 && (plan.secondsLeft < 0 || plan.secondsLeft > cap)) plan.secondsLeft = cap;
  return plan;
}

}  // namespace console::kit
