// Screen files: cursor-moving screens sent whole, plain files paged, then the Enter pause.
#include "zodoor/console/show_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/local_console.h"
#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/console/output.h"

namespace console {
namespace {

// Screen files are a few screens each; the report files grow by a block a look-up.
constexpr size_t kMaxShownFileBytes = 16 << 20;

constexpr int kLinesPerPage = 21;
constexpr int kLastRow = 23;

// A file with any of these (in either case) draws by moving the cursor: it must reach the
// terminal unbroken.
constexpr std::array<std::string_view, 5> kCursorMoves = {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D",
                                                          "\x1b[S"};

// Sixteen bytes looked at together (the compiler's vectors: SSE2, NEON, or word by word).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

Bytes16 load16(const unsigned char* p) {
  Bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether the bytes hold a cursor move: ESC "[" and A, B, C, D or S, in either case. No line end
// falls inside a move, so the bytes of the whole file tell what its lines tell. A bulletin holds
// an ESC every few bytes: sixteen places are looked at together, without a branch for each.
bool holdsACursorMove(std::string_view bytes) {
  static_assert(kCursorMoves.size() == 5);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  const auto move = [](auto third) {
    const auto capital = third & 0xDF;
    return ((capital - 'A') < 4) | (capital == 'S');
  };
  size_t i = 2;
  if (n >= 18) {
    Bytes16 found{};
    for (; i + 16 <= n; i += 16) {
      const auto triple = (load16(b + i - 2) == 0x1B) & (load16(b + i - 1) == '[') &
                          move(load16(b + i));
      found |= reinterpret_cast<Bytes16>(triple);
    }
    uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    if ((halves[0] | halves[1]) != 0) return true;
  }
  for (; i < n; ++i)
    if (b[i - 2] == 0x1B && b[i - 1] == '[' && move(unsigned{b[i]})) return true;
  return false;
}

// Whether any line of the file moves the cursor up, down, left, right or scrolls. The file is
// looked through once for each of its versions in a visit, a piece at a time, never held whole;
// the last two bytes of a piece are looked at again with the next.
bool movesTheCursor(const std::string& name, const dos::FileStamp& stamp) {
  struct Known {
    dos::FileStamp stamp;
    bool moves;
  };
  static std::map<std::string, Known> known;
  const auto found = known.find(name);
  if (found != known.end() && found->second.stamp == stamp) return found->second.moves;
  constexpr size_t kPiece = 64 * 1024;
  bool moves = false;
  std::string carried;
  dos::forEachPiece(name, kPiece, [&](std::string_view piece) {
    carried.append(piece.substr(0, 2));
    moves = holdsACursorMove(carried) || holdsACursorMove(piece);
    carried.assign(piece.substr(piece.size() < 2 ? 0 : piece.size() - 2));
    return !moves;
  });
  // A file written just now may be written again unseen by its stamp: it is looked at anew.
  if (dos::stampSettled(stamp)) {
    known[name] = {stamp, moves};
  } else {
    known.erase(name);
  }
  return moves;
}

// The page prompt; true when the caller asks to stop.
bool pagePromptSaysExit() {
  DisplayText({.text = " Press (%}ENTER}) to Continue or (%}E}) to Exit ",
               .row = kLastRow,
               .foreground = Colour::LightRed,
               .centre = true,
               .markup = true});
  const Answer key = readAnswer({.maxLength = 1, .hotKey = true, .moveToNextLine = false});
  return text::upper(text::trim(key.text)) == "E";
}

// The lines, each ended by NUL CR LF, with the page prompt after every 21; read only as far as
// the caller goes.
void sendPlainLines(dos::LineReader& lines) {
  State& s = state();
  int onPage = 0;
  std::string_view line;
  while (lines.next(line)) {
    emit(line);
    emit(ansi::kFileLineEnd);
    s.CursorRow = std::min(kLastRow, s.CursorRow + 1);
    s.CursorCol = 1;
    if (++onPage == kLinesPerPage) {
      if (pagePromptSaysExit()) return;
      ClearScreen();
      onPage = 0;
    }
  }
}

}  // namespace

// The screen file, cleared screen first and the Enter pause after; "File not found!" otherwise.
void ShowFile(std::string_view fileName) {
  OutputBatch batch;
  const std::string name = text::trim(fileName);
  const std::optional<dos::FileStamp> stamp = name.empty() ? std::nullopt : dos::fileStamp(name);
  std::optional<dos::LineReader> lines;
  int refused = EFBIG;  // why a file that is there is not shown
  if (stamp && stamp->size <= static_cast<int64_t>(kMaxShownFileBytes)) {
    lines.emplace(name, kMaxShownFileBytes);
    refused = errno;
  }
  if (!lines || !lines->opened()) {
    // The caller hears only that it is not found, as for a missing file; the sysop learns which
    // file it is and why it is not shown (a FIFO or a device in its place, its size).
    if (stamp)
      localcon::tellSysop(dos::fullPath(dos::resolve(name)) + ": " + dos::failureReason(refused));
    NewLines(1);
    FileNotFound();
    return;
  }

  ClearScreen();
  if (movesTheCursor(name, *stamp)) {
    // Sent whole, its lines joined.
    int count = 0;
    std::string_view line;
    while (lines->next(line)) {
      emit(line);
      ++count;
    }
    emit(std::string_view("\0", 1));
    state().CursorRow = std::clamp(count, 1, kLastRow);
  } else {
    sendPlainLines(*lines);
  }
  PressEnter();
}

void FileNotFound(int row) {
  DisplayText({.text = "File not found!",
               .row = row,
               .foreground = Colour::LightRed,
               .centre = true,
               .newLine = true,
               .beep = true});
  Delay(2);
}

}  // namespace console
