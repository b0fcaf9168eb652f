// Bulletin line templates made ready from their pieces.
#include "zodoor/bulletins/line_template.h"

namespace bulletins {

namespace {

// Adds the pieces to a template that is being made; its last run is still open.
void addPieces(LineTemplate& t, std::span<const Piece> pieces, Form form) {
  for (const Piece& piece : pieces) {
    LineTemplate::Run& run = t.runs.back();
    switch (piece.kind) {
      case Piece::Kind::kColour:
        if (form == Form::kPlain) break;
        [[fallthrough]];
      case Piece::Kind::kText:
        t.bytes += piece.text;
        break;
      case Piece::Kind::kValue:
        if (piece.width != 0) {
          t.columns.push_back({.offset = static_cast<uint32_t>(t.bytes.size() - run.at),
                               .width = static_cast<uint32_t>(piece.width),
                               .rightAligned = piece.rightAligned,
                               .value = piece.value});
          run.columnsEnd = static_cast<uint32_t>(t.columns.size());
          t.bytes.append(piece.width, ' ');
          break;
        }
        run.size = static_cast<uint32_t>(t.bytes.size() - run.at);
        run.value = piece.value;
        const auto next = static_cast<uint32_t>(t.columns.size());
        t.runs.push_back({.at = static_cast<uint32_t>(t.bytes.size()),
                          .size = 0,
                          .firstColumn = next,
                          .columnsEnd = next,
                          .value = -1});
        break;
    }
  }
}

// The first run opened, and the last one closed.
LineTemplate opened() {
  LineTemplate t;
  t.runs.push_back({.at = 0, .size = 0, .firstColumn = 0, .columnsEnd = 0, .value = -1});
  return t;
}
LineTemplate& closed(LineTemplate& t) {
  LineTemplate::Run* last = &t.runs.back();
  last->size = static_cast<uint32_t>(t.bytes.size() - last->at);
  // A run of no bytes with no value after it writes nothing.
  if (last->size == 0 && t.runs.size() > 1) {
    t.runs.pop_back();
    last = &t.runs.back();
  }
  t.fixedSize = t.bytes.size();
  if (t.columns.empty() && t.runs.size() == 1) {
    t.shape = last->value < 0 ? LineTemplate::Shape::kFixed : LineTemplate::Shape::kTextAndValue;
    t.value = last->value;
  }
  t.bytes.append(kPadding, '\0');
  return t;
}

}  // namespace

LineTemplate lineTemplate(std::span<const Piece> pieces, Form form) {
  LineTemplate t = opened();
  addPieces(t, pieces, form);
  return std::move(closed(t));
}

LineTemplate lineTemplate(std::initializer_list<Piece> pieces, Form form) {
  return lineTemplate(std::span(pieces.begin(), pieces.size()), form);
}

LineTemplate linesTemplate(std::initializer_list<std::initializer_list<Piece>> lines,
                           std::string_view lineEnd, Form form) {
  LineTemplate t = opened();
  for (std::initializer_list<Piece> line : lines) {
    addPieces(t, std::span(line.begin(), line.size()), form);
    t.bytes += lineEnd;
  }
  return std::move(closed(t));
}

}  // namespace bulletins
