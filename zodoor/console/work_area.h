// Blanking the door screen's body between the title rows and the frame line.
#pragma once

namespace console {

// Blank the door screen's body (rows 3..21) or its upper part (rows 3..9), columns 2..79.
void ClearWorkArea();
void ClearUpperArea();

}  // namespace console
