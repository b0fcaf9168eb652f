// BBS drop files: recognising one by its name and reading what the door needs from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console::dropfile {

// A drop file is some fifty short lines (PCBOARD.SYS a record of a few hundred bytes), and a
// setup file naming one four: a file past this is neither.
constexpr size_t kMaxFileBytes = 16 * 1024;

// What the drop file says about the caller's terminal.
enum class Graphics { Unknown, Ansi, Plain };

// The fields of a drop file that the door uses; anything the file lacks or garbles stays unknown.
struct Info {
  std::string kind;            // the drop file's name in capitals, e.g. "DOOR32.SYS"
  std::string callerName;
  std::string bbsName;         // empty when the file does not name the board
  std::string sysopName;
  int node = 0;                // 0 when unknown
  int nodeOfName = 0;          // DORINFOn.DEF: the n of its name, which hosts write as 1 for
                               // every node as often as not; 0 for other kinds
  int64_t secondsLeft = -1;    // -1 when unknown or unlimited; 0: no time left
  Graphics graphics = Graphics::Unknown;
  int socket = -1;             // inherited socket of a telnet DOOR32.SYS; -1 for standard I/O
  // A DOOR32.SYS of comm type 0 ("local"): the handle on its line 2, where some hosts put the
  // caller's socket while the caller is on standard input/output; -1 when none.
  int localHandle = -1;
};

// Whether the last part of path is the name of a drop file the door reads, in any letter case.
bool isDropFileName(std::string_view path);

// The names of the kinds read, for messages: "DOOR.SYS, DOOR32.SYS, DORINFOx.DEF, ... or
// PCBOARD.SYS".
std::string kindList();

// The file to read for a drop file named path: USERS.SYS stands beside PCBOARD.SYS, which holds
// what the door needs; any other name is itself.
std::string fileToRead(std::string_view path);

// The node that the folder holding the drop file at path stands for, where the host makes one
// folder per node: "3", "node3", "temp3" or "tmp3" in any case, or, below a folder without a
// number, its parent's number (WWIV's e/3/temp/); 0 when neither is such a folder.
int nodeOfFolder(std::string_view path);

// Reads the bytes of a drop file whose name is the last part of path; nullopt for a name that is
// no drop file's. Never fails on the contents: short or odd files give unknown fields.
std::optional<Info> parse(std::string_view path, std::string_view bytes);

}  // namespace console::dropfile
