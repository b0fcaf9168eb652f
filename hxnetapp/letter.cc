// The letter to the network coordinator: its file name, its 31 lines and the nodelist entry.
#include "hxnetapp/letter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "hxnetapp/answer_lines.h"

namespace hx {
namespace {

constexpr std::size_t kBaseNameLength = 8;
// Besides letters and digits, the characters that DOS allows in a file name.
constexpr std::string_view kDosNamePunctuation = "!#$%&'()-@^_`{}~";

// Letters, digits, the extended characters and DOS's punctuation; no path or extension marks.
bool allowedInDosName(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 128 ||
         kDosNamePunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Nodelist fields hold no blanks.
std::string blanksToUnderscores(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), ' ', '_');
  return result;
}

}  // namespace

// Up to 8 characters after the last blank of the sysop's name, or the default base name.
// Only a name made of characters DOS allows is used, so no name can lead out of the directory.
std::string applicationBaseName(std::string_view sysopName) {
  std::size_t blank = sysopName.rfind(' ');
  if (blank == std::string_view::npos) return kDefaultBaseName;
  std::string_view base = sysopName.substr(blank + 1, kBaseNameLength);
  if (base.empty() ||
      !std::all_of(base.begin(), base.end(), [](char c) { return allowedInDosName(c); })) {
    return kDefaultBaseName;
  }
  return std::string(base);
}

// The base name with ".NAP".
std::string applicationFileName(std::string_view sysopName) {
  return applicationBaseName(sysopName) + ".NAP";
}

// The age written after the birthdate: this year's last two digits less the third and fourth
// characters of the birthdate, digit by digit with a borrow; a tens digit of 0 is left out.
std::string ageFigure(std::string_view birthdate, int year) {
  const int yearTens = (year / 10) % 10;
  const int yearUnits = year % 10;
  char d3 = birthdate.size() > 2 ? birthdate[2] : ' ';
  char d4 = birthdate.size() > 3 ? birthdate[3] : ' ';
  std::string figure;
  int borrow = isDigit(d4) && d4 - '0' <= yearUnits ? 0 : 1;
  int tens = isDigit(d3) ? ((yearTens - (d3 - '0') - borrow) % 10 + 10) % 10 : 0;
  if (tens != 0) {
    figure += "       AA : ";
    figure += static_cast<char>('0' + tens);
  }
  if (isDigit(d4)) figure += static_cast<char>('0' + ((yearUnits - (d4 - '0')) % 10 + 10) % 10);
  return figure;
}

// The ready-made nodelist entry for the new system.
std::string nodelistLine(const NodeApplication& a) {
  std::string line = "999,";
  line += blanksToUnderscores(a.bbsName) + ",";
  line += blanksToUnderscores(a.city) + "_" + a.state + ",";
  line += blanksToUnderscores(a.sysopName) + ",";
  if (!(a.bbsPhone.size() > 1 && a.bbsPhone[1] == '-')) line += "1-";
  line += a.bbsPhone + ",";
  line += a.maxBaud;
  if (a.crashMail == 'Y') line += ",CM";
  if (a.mailOnly == 'Y') line += ",MO";
  if (a.listedOnly == 'Y') line += ",LO";
  if (!a.mailerFlag.empty()) line += "," + a.mailerFlag;
  if (!a.modemFlags.empty()) line += "," + a.modemFlags;
  return line;
}

// The whole letter as DOS text (CR LF).
std::string applicationLetter(const NodeApplication& a, int year) {
  const std::string opening[] = {
      "",
      "Dear HXNet Network Coordinator,",
      "",
      "   I have read and understand HXPolicy and any Local Policies and",
      "agree to its content.  I will also set up a Node address of 999",
      "until assigned a valid node number by yourself.",
      "",
      "Information for " + a.bbsName,
      "",
  };
  const std::string closing[] = {
      "",
      "",
      "Nodelist information entry for this system:",
      "",
      nodelistLine(a),
  };
  std::string text;
  for (const std::string& line : opening) text += line + "\r\n";
  for (const AnswerLine& line : answerLines())
    text += writtenLabel(line) + writtenValue(line, a, year) + "\r\n";
  for (const std::string& line : closing) text += line + "\r\n";
  return text;
}

// Creates the letter in the current directory, replacing one of the same name in any case.
bool writeApplicationFile(const NodeApplication& a, int year, bool utf8Names) {
  const std::string fileName = applicationFileName(a.sysopName);
  const std::string text = applicationLetter(a, year);
  std::FILE* file = createLetterFile(fileName, utf8Names);
  if (file == nullptr) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  int savedErrno = errno;
  if (std::fclose(file) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    // A letter cut short (a full disk) would pass for a whole one: it goes.
    removeLetterFile(fileName, utf8Names);
    errno = savedErrno != 0 ? savedErrno : EIO;
  }
  return written;
}

}  // namespace hx
