// The system's local year on Windows.
#include "hxnetapp/today.h"

#include <windows.h>

namespace hx {

int systemYear() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  return local.wYear;
}

}  // namespace hx
