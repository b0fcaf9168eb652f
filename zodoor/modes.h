// The run modes: chosen from the command tail, the batch modes run with their console lines.
#pragma once

#include <string>
#include <string_view>

namespace modes {

enum class Mode { Help, RouteBulletin, LeagueBulletin, SpyDatabase, Door };

// The tail with leading blanks removed and a..z capitalised.
std::string normalizeTail(std::string_view tail);
// The first mode whose word the normalised tail contains; Door when none does.
Mode selectMode(std::string_view tail);
// Runs the mode the tail selects; returns the exit code.
int run(std::string_view tail);

}  // namespace modes
