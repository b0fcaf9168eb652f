// The door's main menu loop, which runs until the caller leaves with X.
#pragma once

namespace menus {

// Draws the frame and runs the main menu; on X deletes the visit's report files and ends the
// visit through the door kit.
[[noreturn]] void MainMenu();

}  // namespace menus
