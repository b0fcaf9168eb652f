// The orders in which a comparison screen's figures are read and led, and the rows of a side.
#include "zodoor/door/screen_comparison_layout.h"

#include <algorithm>

namespace screens {

std::vector<const Figure*> inOrder(std::span<const Figure> figures, int Figure::*order) {
  std::vector<const Figure*> ordered;
  for (const Figure& figure : figures) ordered.push_back(&figure);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [order](const Figure* a, const Figure* b) { return a->*order < b->*order; });
  return ordered;
}

int sideBottom(const Layout& screen) {
  int bottom = screen.planet ? screen.planet->row : kSideTop;
  for (const Figure& figure : screen.figures) bottom = std::max(bottom, figure.label.row);
  return bottom;
}

}  // namespace screens
