// Readers of the BBS drop files, one small function per kind, chosen by the file's name.
#include "zodoor/console/dropfile.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace console::dropfile {

namespace {

using Lines = std::vector<std::string>;

// A drop file as its reader sees it: its name, its bytes and its lines.
struct Source {
  std::string_view name;
  std::string_view bytes;
  Lines lines;
};

// More than a day is a BBS's placeholder for "no limit", not a real allowance.
constexpr int64_t kMaxMinutes = 1440;

// The last part of a path, with DOS backslashes counted as separators.
std::string_view baseName(std::string_view path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// Line n (from 1) without blanks, tabs or a DOS end-of-file mark around it; empty past the end.
std::string field(const Source& file, size_t n) {
  if (n == 0 || n > file.lines.size()) return {};
  std::string_view s = file.lines[n - 1];
  auto junk = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\x1a'; };
  while (!s.empty() && junk(s.front())) s.remove_prefix(1);
  while (!s.empty() && junk(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// The whole number at the start of s (a fraction is cut off); nullopt when there is none.
std::optional<int64_t> wholeNumber(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end == s.data()) return std::nullopt;
  return value;
}

// The whole number on line n, if it holds one.
std::optional<int64_t> numberAt(const Source& file, size_t n) {
  return wholeNumber(field(file, n));
}

// Joins two name parts with one blank, leaving out an empty one.
std::string joinNames(const std::string& first, const std::string& last) {
  if (first.empty()) return last;
  if (last.empty()) return first;
  return first + " " + last;
}

// Time left given in minutes; nothing, a negative figure or more than a day stays unknown. No
// kind of drop file says that 0 stands for no limit: 0 is no time left.
void setMinutesLeft(Info& info, std::optional<int64_t> minutes) {
  if (minutes && *minutes >= 0 && *minutes <= kMaxMinutes) info.secondsLeft = *minutes * 60;
}

// Time left given in seconds, on the same terms.
void setSecondsLeft(Info& info, std::optional<int64_t> seconds) {
  if (seconds && *seconds >= 0 && *seconds <= kMaxMinutes * 60) info.secondsLeft = *seconds;
}

// A node number that makes sense; others stay unknown.
void setNode(Info& info, std::optional<int64_t> node) {
  if (node && *node > 0 && *node <= 65535) info.node = static_cast<int>(*node);
}

// Graphics from a flag line: yes is ANSI, no is plain, anything else unknown.
Graphics flag(const std::string& value, std::initializer_list<const char*> yes,
              std::initializer_list<const char*> no) {
  std::string v = text::upper(value);
  for (const char* y : yes)
    if (v == y) return Graphics::Ansi;
  for (const char* n : no)
    if (v == n) return Graphics::Plain;
  return Graphics::Unknown;
}

// One reader per kind; line numbers count from 1.
void readDoorSys(const Source& file, Info& info) {
  setNode(info, numberAt(file, 4));
  info.callerName = field(file, 10);
  setMinutesLeft(info, numberAt(file, 19));
  // The seconds say it when the minutes do not, and the part of a minute that 0 minutes leave.
  std::optional<int64_t> seconds = numberAt(file, 18);
  if (info.secondsLeft < 0 || (info.secondsLeft == 0 && seconds && *seconds < 60))
    setSecondsLeft(info, seconds);
  info.graphics = flag(field(file, 20), {"GR", "RIP"}, {"NG", "7E"});
  info.sysopName = field(file, 35);
  if (info.callerName.empty()) info.callerName = field(file, 36);
}

void readDoor32Sys(const Source& file, Info& info) {
  std::optional<int64_t> commType = numberAt(file, 1);
  std::optional<int64_t> handle = numberAt(file, 2);
  // A Windows BBS hands over a socket handle, whose value may well pass 16 bits.
  if (handle && *handle >= 0 && *handle <= std::numeric_limits<int>::max()) {
    if (commType == 2) info.socket = static_cast<int>(*handle);
    if (commType == 0) info.localHandle = static_cast<int>(*handle);
  }
  info.bbsName = field(file, 4);
  info.callerName = field(file, 6);
  if (info.callerName.empty()) info.callerName = field(file, 7);
  setMinutesLeft(info, numberAt(file, 9));
  std::optional<int64_t> emulation = numberAt(file, 10);
  if (emulation == 0) info.graphics = Graphics::Plain;
  if (emulation && *emulation >= 1 && *emulation <= 4) info.graphics = Graphics::Ansi;
  setNode(info, numberAt(file, 11));
}

void readDorinfo(const Source& file, Info& info) {
  info.bbsName = field(file, 1);
  info.sysopName = joinNames(field(file, 2), field(file, 3));
  info.callerName = joinNames(field(file, 7), field(file, 8));
  info.graphics = flag(field(file, 10), {"1", "2"}, {"0"});
  setMinutesLeft(info, numberAt(file, 12));
  std::string_view name = baseName(file.name);
  if (name.size() == 12 && name[7] >= '1' && name[7] <= '9') info.nodeOfName = name[7] - '0';
}

void readChainTxt(const Source& file, Info& info) {
  info.callerName = field(file, 3);
  if (info.callerName.empty()) info.callerName = field(file, 2);
  info.graphics = flag(field(file, 14), {"1"}, {"0"});
  setSecondsLeft(info, numberAt(file, 16));
  info.bbsName = field(file, 22);
  info.sysopName = field(file, 23);
}

void readCallinfoBbs(const Source& file, Info& info) {
  info.callerName = field(file, 1);
  setMinutesLeft(info, numberAt(file, 5));
  info.graphics = flag(field(file, 6), {"COLOR"}, {"MONO"});
  setNode(info, numberAt(file, 35));
}

void readSfdoorsDat(const Source& file, Info& info) {
  info.callerName = field(file, 2);
  setMinutesLeft(info, numberAt(file, 7));
  info.graphics = flag(field(file, 10), {"TRUE"}, {"FALSE"});
  setNode(info, numberAt(file, 24));
}

void readTribbsSys(const Source& file, Info& info) {
  info.callerName = field(file, 2);
  info.graphics = flag(field(file, 6), {"Y"}, {"N"});
  setMinutesLeft(info, numberAt(file, 7));
  // One writer leaves the birth date out; everything after it then comes one line early.
  std::string birthDate = field(file, 10);
  bool shifted = !birthDate.empty() && birthDate.find_first_of("/-") == std::string::npos;
  size_t shift = shifted ? 1 : 0;
  setNode(info, numberAt(file, 11 - shift));
  info.bbsName = field(file, 17 - shift);
  info.sysopName = field(file, 18 - shift);
  if (info.callerName.empty()) info.callerName = field(file, 19 - shift);
}

void readUserinfoDat(const Source& file, Info& info) {
  info.callerName = field(file, 1);
  info.graphics = flag(field(file, 4), {"Y"}, {"N"});
  setMinutesLeft(info, numberAt(file, 8));
  if (info.callerName.empty()) info.callerName = field(file, 15);
}

void readGtuserBbs(const Source& file, Info& info) {
  info.callerName = joinNames(field(file, 2), field(file, 3));
  info.graphics = flag(field(file, 6), {"ANSI"}, {"ASCII"});
  setMinutesLeft(info, numberAt(file, 8));
}

// A fixed-width text field of a binary record, blanks and NULs cut off.
std::string recordText(std::string_view bytes, size_t offset, size_t length) {
  if (offset >= bytes.size()) return {};
  std::string s(bytes.substr(offset, length));
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return text::trim(s);
}

// The binary record: the caller's full name and the graphics flag are where every layout
// keeps them; the later layouts' time and node bytes overlap other fields of the older one,
// so they are not trusted.
void readPcboardSys(const Source& file, Info& info) {
  info.callerName = recordText(file.bytes, 15, 25);
  if (info.callerName.empty()) info.callerName = recordText(file.bytes, 42, 15);
  std::string graphics = recordText(file.bytes, 57, 2);
  if (graphics.starts_with('Y') || graphics.starts_with("-1")) info.graphics = Graphics::Ansi;
  if (graphics.starts_with('N') || graphics.starts_with('0')) info.graphics = Graphics::Plain;
}

// Every kind of drop file the door reads. A new kind is one entry here and its reader above.
struct Kind {
  const char* pattern;  // capitals; "?" stands for one digit or letter
  void (*read)(const Source& file, Info& info);
  // How the list of kinds in messages names it; nullptr: it is named by the pattern, and a kind
  // that shares the list entry of another leaves it out with unlisted.
  const char* listedAs = nullptr;
  bool unlisted = false;
};

const Kind kKinds[] = {
    {.pattern = "DOOR.SYS", .read = readDoorSys},
    {.pattern = "DOOR32.SYS", .read = readDoor32Sys},
    {.pattern = "DORINFO?.DEF", .read = readDorinfo, .listedAs = "DORINFOx.DEF"},
    {.pattern = "DORINFO.DEF", .read = readDorinfo, .unlisted = true},
    {.pattern = "CHAIN.TXT", .read = readChainTxt},
    {.pattern = "CALLINFO.BBS", .read = readCallinfoBbs},
    {.pattern = "SFDOORS.DAT", .read = readSfdoorsDat},
    {.pattern = "TRIBBS.SYS", .read = readTribbsSys},
    {.pattern = "USERINFO.DAT", .read = readUserinfoDat},
    {.pattern = "GTUSER.BBS", .read = readGtuserBbs},
    {.pattern = "PCBOARD.SYS", .read = readPcboardSys},
};

// Whether a capitalised file name fits a pattern of the table.
bool matches(const char* pattern, std::string_view upperName) {
  if (std::strlen(pattern) != upperName.size()) return false;
  for (size_t i = 0; i < upperName.size(); ++i) {
    char c = upperName[i];
    if (pattern[i] == '?') {
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    } else if (pattern[i] != c) {
      return false;
    }
  }
  return true;
}

// The kind of drop file that path names, if any.
const Kind* kindOf(std::string_view path) {
  std::string name = text::upper(baseName(path));
  for (const Kind& kind : kKinds)
    if (matches(kind.pattern, name)) return &kind;
  return nullptr;
}

bool isUsersSys(std::string_view path) { return text::upper(baseName(path)) == "USERS.SYS"; }

}  // namespace

bool isDropFileName(std::string_view path) { return kindOf(path) || isUsersSys(path); }

std::string kindList() {
  std::vector<const char*> names;
  for (const Kind& kind : kKinds)
    if (!kind.unlisted) names.push_back(kind.listedAs ? kind.listedAs : kind.pattern);
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

int nodeOfFolder(std::string_view path) {
  // The folder of the file, then the one above it; separators DOS or POSIX, doubled or not.
  auto cutLast = [](std::string_view& p) {
    while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.remove_suffix(1);
    std::string_view name = baseName(p);
    p.remove_suffix(name.size());
    return name;
  };
  auto numberOf = [](std::string_view name) {
    std::string upper = text::upper(name);
    for (std::string_view word : {"NODE", "TEMP", "TMP"})
      if (std::string_view(upper).starts_with(word)) {
        name.remove_prefix(word.size());
        break;
      }
    if (name.empty() || name.size() > 5 || name.find_first_not_of("0123456789") != name.npos)
      return 0;
    int node = std::stoi(std::string(name));
    return node <= 65535 ? node : 0;
  };
  std::string_view rest = path;
  cutLast(rest);
  std::string_view folder = cutLast(rest);
  if (int node = numberOf(folder); node > 0) return node;
  // A numbered folder above counts only under a bare temp folder (WWIV's e/N/temp): elsewhere
  // digits above the file name a year, a version or a port rather than a node.
  std::string name = text::upper(folder);
  if (name != "TEMP" && name != "TMP") return 0;
  return numberOf(cutLast(rest));
}

std::string fileToRead(std::string_view path) {
  if (!isUsersSys(path)) return std::string(path);
  std::string_view name = baseName(path);
  return std::string(path.substr(0, path.size() - name.size())) + "PCBOARD.SYS";
}

std::optional<Info> parse(std::string_view path, std::string_view bytes) {
  const Kind* kind = kindOf(path);
  if (!kind) return std::nullopt;
  Info info;
  info.kind = text::upper(baseName(path));
  kind->read(Source{path, bytes, dos::splitLines(bytes)}, info);
  return info;
}

}  // namespace console::dropfile
