// The league's node list ZONODES.DAT: seven-line records of node number and BBS name.
#include "zodoor/gamefiles/nodelist.h"

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace nodelist {

namespace {

constexpr size_t kRecordLines = 7;

}  // namespace

bool nodeListExists() { return dos::exists(dos::resolve(kFileName)); }

std::optional<std::string> readNodeList() {
  std::string path = dos::resolve(kFileName);
  if (!dos::exists(path)) return std::nullopt;
  return dos::readFileOrFail(path, kMaxFileBytes);
}

double nodeNumber(std::string_view numberLine) {
  return text::numericPrefixIgnoringBlanks(numberLine);
}

void forEachNode(std::string_view text, const NodeHandler& handler) {
  const std::vector<std::string_view> lines = dos::lineViews(text);
  // Reading a line leaves the file at its end once the last line is taken; a record counts
  // only when its name line is not the last line.
  size_t next = 0;
  while (next < lines.size()) {
    size_t numberLine = next;
    if (numberLine + 2 >= lines.size()) return;
    if (!handler(lines[numberLine], lines[numberLine + 1])) return;
    next = numberLine + kRecordLines;
  }
}

NodeNames loadNodeNames(std::string_view text) {
  const std::vector<std::string_view> lines = dos::lineViews(text);
  NodeNames names;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (nodeNumber(lines[i]) !=
        static_cast<double>(names.size() + 1))
      continue;
    if (i + 1 >= lines.size()) break;
    names.push_back(text::trim(lines[++i]));
  }
  return names;
}

std::string_view nodeName(const NodeNames& names, double number) {
  if (!(number >= 1 && number <= static_cast<double>(names.size()))) return {};
  size_t index = static_cast<size_t>(number);
  if (static_cast<double>(index) != number) return {};
  return names[index - 1];
}

}  // namespace nodelist
