// Today's date for the letter, through a seam that tests can set.
#include "hxnetapp/today.h"

#include <cstdlib>

namespace hx {

// The year of a YYYY-MM-DD text, or 0 when it is not one.
int yearOfDateText(const char* text) {
  if (text == nullptr) return 0;
  static constexpr char kShape[] = "9999-99-99";
  for (int i = 0; kShape[i] != '\0'; ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '9' ? !digit : text[i] != kShape[i]) return 0;
  }
  if (text[10] != '\0') return 0;
  int month = (text[5] - '0') * 10 + (text[6] - '0');
  int day = (text[8] - '0') * 10 + (text[9] - '0');
  if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
  return std::atoi(text);
}

// The current year; HXNETAPP_TODAY=YYYY-MM-DD in the environment stands in for the clock.
int currentYear() {
  if (int year = yearOfDateText(std::getenv("HXNETAPP_TODAY")); year != 0) return year;
  return systemYear();
}

}  // namespace hx
