// The visit's three report files: their names per node, the block layouts and the locked append.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class Kind { Military, Planet, Player };

// A local visit (node 0) and node 1 use "MILREP.ANS", "PLANREP.ANS" and "PLAYREP.ANS"; node n
// above 1 uses "MILREPn.ANS", "PLANREPn.ANS" and "PLAYREPn.ANS", so callers on different nodes
// never see or delete each other's reports.
std::string fileName(Kind kind, int node);
// The file of this visit's node (console::state().node).
std::string fileName(Kind kind);

// Where an append starts in a file of fileSize bytes whose last bytes are tail (at most the last
// 128): the first end-of-text mark (byte 26) among them, which the new text overwrites, or the end.
int64_t appendPosition(std::string_view tail, int64_t fileSize);

// Appends each line, blanks removed at both ends and ended by CR LF, at the append position of
// the moment; the file is created when missing and held under an exclusive lock for the whole
// call, so blocks of two callers never interleave. False (errno set) when the file cannot be
// opened, locked or written; the file is then put back as it was before the call.
bool appendLines(std::string_view file, const std::vector<std::string>& lines);
// One line, or one empty line.
bool appendReportLine(std::string_view file, std::string_view text);
bool appendReportBlank(std::string_view file);

// One side of a military comparison: the four typed counts and the two strengths.
struct MilitarySide {
  std::string troopers, jets, missileBases, tanks;
  std::string attackStrength, defenseStrength;
};
struct MilitaryFigures {
  MilitarySide yours, theirs;
  std::string carriersRequired, commandersRequired;
};

// The figures of a planet or empire look-up are those of its comparison screen
// (screens::kPlanetLayout, screens::kPlayerLayout) in the screen's order, top to bottom; the
// block gives each its line, labelled and coloured from the screen's table.

// The lines of each block, untrimmed; empty texts stand for the block's empty lines.
std::vector<std::string> planetBlock(std::string_view name, std::span<const std::string> figures);
std::vector<std::string> playerBlock(std::string_view name, std::string_view planet,
                                     std::span<const std::string> figures);
std::vector<std::string> militaryBlock(const MilitaryFigures& figures);

// Each appends one block to this visit's file of its kind; false as appendLines.
bool appendPlanetBlock(std::string_view name, std::span<const std::string> figures);
bool appendPlayerBlock(std::string_view name, std::string_view planet,
                       std::span<const std::string> figures);
bool appendMilitaryBlock(const MilitaryFigures& figures);

// Deletes this visit's three report files (player, planet, military), each only if it exists.
void deleteVisitReports();

// The host's part (report_files-posix.cc, report_files-win32.cc): a report file open for one
// append, under the exclusive lock that every node's append takes. Each false leaves errno set.
namespace host {

struct OpenFile {
  std::intptr_t handle = -1;  // the host's descriptor or handle
};

// Opens the file for reading and writing, creating it when missing, and waits for its lock.
bool openLocked(const std::string& path, OpenFile& file);
bool fileSize(const OpenFile& file, int64_t& size);
// Up to count bytes from at into bytes.
bool readAt(const OpenFile& file, int64_t at, int64_t count, std::string& bytes);
bool writeAt(const OpenFile& file, int64_t at, std::string_view bytes);
bool truncateTo(const OpenFile& file, int64_t size);
// Closes the file, which releases the lock; errno stays as it was.
void closeFile(const OpenFile& file);

}  // namespace host

}  // namespace report
