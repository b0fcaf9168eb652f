// The system's local time on Windows.
#include "zodoor/base/clock.h"

#include <windows.h>

namespace clock_seam {

LocalTime systemNow() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace clock_seam
