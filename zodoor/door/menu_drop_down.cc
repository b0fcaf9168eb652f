// The keys that the Stats and Reports drop-down menus answer alike.
#include "zodoor/door/menu_drop_down.h"

#include "zodoor/console/work_area.h"
#include "zodoor/door/screen_frame.h"

namespace menus {

bool SharedDropDownKey(const std::string& key, std::string_view handOverKeys,
                       std::string& nextChoice) {
  if (key.size() == 1 && handOverKeys.find(key[0]) != std::string_view::npos) {
    door::ClearUpperArea();
    nextChoice = key;
    return true;
  }
  if (key == "H") {
    frame::ShowHelp();
    return true;
  }
  if (key == "X") {
    door::ClearUpperArea();
    return true;
  }
  return false;
}

}  // namespace menus
