// The league's node list ZONODES.DAT: seven-line records of node number and BBS name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nodelist {

inline constexpr std::string_view kFileName = "ZONODES.DAT";
// Seven short lines for each of at most 65535 nodes fit well within this.
inline constexpr size_t kMaxFileBytes = 16 << 20;

// Whether ZONODES.DAT is present in the current directory.
bool nodeListExists();
// The file's bytes; nullopt when it is absent. A read error ends the program.
std::optional<std::string> readNodeList();

// The value of a record's number line: its numeric prefix with blanks ignored.
double nodeNumber(std::string_view numberLine);

// Called with each record's first two lines as written; returns false to stop the walk.
using NodeHandler = std::function<bool(std::string_view numberLine, std::string_view nameLine)>;
// The record walk: the number and name line of every record in file order. A record is handled
// only when at least one line follows its name line; the walk stops where the file ends.
void forEachNode(std::string_view text, const NodeHandler& handler);

// Node number n's BBS name at index n - 1, blanks removed at both ends.
using NodeNames = std::vector<std::string>;
// The number scan: every line whose value is the next expected number (from 1) names that node
// with the line after it. A missing number ends the naming of every later node.
NodeNames loadNodeNames(std::string_view text);
// The name of node number, or an empty text when the table does not name it.
std::string_view nodeName(const NodeNames& names, double number);

}  // namespace nodelist
