// The visit's three report files: their names per node, the block layouts and the locked append.
#pragma once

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

// Appends each line, blanks removed at both ends and ended by CR LF, at the append position of
// the moment; the file is created when missing and held under an exclusive lock for the whole
// call, so blocks of two callers never interleave. False (errno set) when the file cannot be
// opened, locked or written; the file is then put back as it was before the call.
bool appendLines(std::string_view file, const std::vector<std::string>& lines);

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

}  // namespace report
