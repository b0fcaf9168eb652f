// Bulletin lines made ready once and written many times: fixed texts, colours and values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/base/ansi.h"
#include "zodoor/bulletins/output_file.h"

namespace bulletins {

// One piece of a template: a fixed text, a colour sequence (written in the coloured form of the
// template, left out of the plain form), or a value, named by its place in the values the
// template is written with.
struct Piece {
  enum class Kind { kText, kColour, kValue } kind = Kind::kText;
  std::string text = {};  // of a text or a colour
  int value = -1;
  size_t width = 0;  // of a value fitted into columns; 0: the value as long as it is
  bool rightAligned = false;
};
inline Piece text(std::string_view bytes) { return {.text = std::string(bytes)}; }
// The colour with its brightness, and the hue alone (the brightness kept as it was set).
inline Piece setColour(ansi::Colour c) {
  return {.kind = Piece::Kind::kColour, .text = ansi::colour(c)};
}
inline Piece setHue(ansi::Colour c) { return {.kind = Piece::Kind::kColour, .text = ansi::hue(c)}; }
inline Piece resetColour() {
  return {.kind = Piece::Kind::kColour, .text = std::string(ansi::kReset)};
}
// A value as long as it is.
inline Piece value(int index) { return {.kind = Piece::Kind::kValue, .value = index}; }
// A value fitted into width columns: blank-filled on the right (leftIn) or on the left
// (rightIn), a longer value cut to its first width characters.
inline Piece leftIn(int index, size_t width) {
  return {.kind = Piece::Kind::kValue, .value = index, .width = width};
}
inline Piece rightIn(int index, size_t width) {
  return {.kind = Piece::Kind::kValue, .value = index, .width = width, .rightAligned = true};
}

enum class Form { kColoured, kPlain };

// A template made ready to write: runs of fixed bytes, in which the values fitted into columns
// have blanks in their place, each run followed by a value as long as it is (or by none).
struct LineTemplate {
  struct Column {
    uint32_t offset;  // in its run
    uint32_t width;
    bool rightAligned;
    int value;
  };
  struct Run {
    uint32_t at, size;  // its bytes in bytes
    uint32_t firstColumn, columnsEnd;
    int value;  // written after the run; -1: none
  };
  std::string bytes;  // every run's, and kPadding more so that the last can be read past its end
  std::vector<Run> runs;
  std::vector<Column> columns;
  size_t fixedSize = 0;  // the bytes of all runs
  // The two shapes that most templates have, which are written without walking the runs.
  enum class Shape : uint8_t {
    kFixed,         // fixed bytes alone
    kTextAndValue,  // fixed bytes without columns, then a value
    kGeneral,
  } shape = Shape::kGeneral;
  int value = -1;  // of a template of fixed bytes and a value
};

// The template of the pieces in one of its forms.
LineTemplate lineTemplate(std::span<const Piece> pieces, Form form = Form::kColoured);
LineTemplate lineTemplate(std::initializer_list<Piece> pieces, Form form = Form::kColoured);
// Lines of pieces, each followed by lineEnd.
LineTemplate linesTemplate(std::initializer_list<std::initializer_list<Piece>> lines,
                           std::string_view lineEnd, Form form = Form::kColoured);

// How the values of a template's writing can be read: only within themselves, or up to
// kPadding bytes past their ends too (values held in a buffer with room after them), which
// lets each go in fixed moves.
enum class Values { kExact, kPadded };

// value copied to at; returns the end.
template <Values kValues>
[[gnu::always_inline]] inline char* putValue(char* at, std::string_view value) {
  if constexpr (kValues == Values::kPadded) return putPadded(at, value);
  return put(at, value);
}

// Appends the template with its values (none are needed for a template without values). In
// place at each call: most templates are a run or two, which a call would cost as much as.
template <Values kValues = Values::kExact>
[[gnu::always_inline]] inline void writeLines(OutputFile& out, const LineTemplate& t,
                                              const std::string_view* values = nullptr) {
  const LineTemplate::Run* const first = t.runs.data();
  const LineTemplate::Run* const end = first + t.runs.size();
  const std::string_view fixed(t.bytes.data(), t.fixedSize);
  switch (t.shape) {
    case LineTemplate::Shape::kFixed:
      added(out, putPadded(room(out, t.fixedSize + kPadding), fixed));
      return;
    case LineTemplate::Shape::kTextAndValue: {
      // A step of a route, say.
      const std::string_view v = values[t.value];
      added(out,
            putValue<kValues>(putPadded(room(out, t.fixedSize + kPadding + v.size()), fixed), v));
      return;
    }
    case LineTemplate::Shape::kGeneral:
      break;
  }
  size_t n = t.fixedSize + kPadding;
  for (const LineTemplate::Run* run = first; run != end; ++run)
    if (run->value >= 0) n += values[run->value].size();
  char* at = room(out, n);
  const LineTemplate::Column* const columns = t.columns.data();
  for (const LineTemplate::Run* run = first; run != end; ++run) {
    char* const start = at;
    // A long run goes in one copy rather than in many moves.
    const std::string_view bytes(t.bytes.data() + run->at, run->size);
    at = run->size > 4 * kPadding ? put(at, bytes) : putPadded(at, bytes);
    for (uint32_t c = run->firstColumn; c != run->columnsEnd; ++c) {
      const LineTemplate::Column& column = columns[c];
      const std::string_view v = values[column.value].substr(0, column.width);
      put(start + column.offset + (column.rightAligned ? column.width - v.size() : 0), v);
    }
    if (run->value >= 0) at = putValue<kValues>(at, values[run->value]);
  }
  added(out, at);
}

}  // namespace bulletins
