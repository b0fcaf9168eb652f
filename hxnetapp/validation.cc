// Checks of the answers: wrong ones are replaced by error texts and raise the error flag.
#include "hxnetapp/validation.h"

#include <algorithm>

namespace hx {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isBirthdateCharacter(char c) { return isDigit(c) || c == '-' || c == '/' || c == '\\'; }

}  // namespace

// Marks wrong answers with their error texts; sets errorFlag for every error found.
void validateApplication(NodeApplication& a) {
  if (a.bbsPhone.size() < 7) {
    a.bbsPhone = kPhoneError;
    a.errorFlag = true;
  }
  if (a.referredBy.empty()) a.referredBy = "No one";
  if (a.city.empty() || std::any_of(a.city.begin(), a.city.end(), isDigit)) {
    a.city = kCityError;
    a.errorFlag = true;
  }
  if (a.zip.size() < 2 || !isDigit(a.zip[0]) || !isDigit(a.zip[1])) {
    a.zip = kZipError;
    a.errorFlag = true;
  }
  for (char& c : a.state) c = upper(c);
  if (a.state.size() < 2 || !isLetter(a.state[0]) || !isLetter(a.state[1])) a.state = kStateError;
  if (a.state == kStateError) a.errorFlag = true;
  if (!std::all_of(a.birthdate.begin(), a.birthdate.end(), isBirthdateCharacter)) {
    a.birthdate = kBirthdateError;
    a.errorFlag = true;
  }
}

// Capital first letter and capital after every blank (a to z only).
std::string capitaliseWords(std::string_view text) {
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (i == 0 || result[i - 1] == ' ') result[i] = upper(result[i]);
  }
  return result;
}

// An answer holding an error text (it begins with "*").
bool holdsErrorText(std::string_view text) { return !text.empty() && text[0] == '*'; }

// The first characters of an answer, up to the field's length.
std::string cutTo(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, std::min(length, text.size())));
}

}  // namespace hx
