// The drop-down menus of the main menu: one table of keys each, run by one routine that also
// answers the keys they all share (help, the hand-over to the main menu, leave).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zodoor/door/menu_keys.h"

namespace menus {

// What a drop-down menu does once an entry's action is done.
enum class Then {
  Close,     // the menu returns and the main menu asks
  AskAgain,  // the menu's prompt comes again
  HandOver,  // the menu returns with the entry's letter, which the main menu carries out
};

// What an entry's action is handed: a redraw of the frame that the main menu drew around the
// menu (title bar, menu bar, frame lines), for a screen that draws over the whole screen.
using Redraw = void (*)();

struct Entry {
  char key;           // as the box and the prompt show it; compared with the caller's capitalised
  Words box = {};     // none: no row in the box
  Words prompt = {};  // none: the prompt does not show the key
  void (*action)(Redraw frame) = nullptr;
  Then then = Then::Close;
  // In place of action and then: a screen whose last answer (capitalised, blanks kept) is the
  // menu's next key, taken without asking.
  std::string (*answering)() = nullptr;
};

// A menu's entries in the order of its box rows and its prompt. An entry takes precedence over
// the shared key of its letter.
struct DropDown {
  int left;  // the box's left column; it hangs from row 3 and is as wide as its rows
  std::span<const Entry> entries;
};

// The box with its rows.
void DropDownBox(const DropDown& menu);

// Shows the box and asks until an entry, a shared key or one of handOverKeys (the letters of the
// other main-menu entries) closes the menu; frame draws the main menu's frame again. The letter
// handed over, capitalised, which the main menu carries out at once; nothing when the main menu
// asks next.
std::optional<char> RunDropDown(const DropDown& menu, std::string_view handOverKeys, Redraw frame);

}  // namespace menus
