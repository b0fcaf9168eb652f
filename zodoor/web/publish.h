// The web pages of the colour bulletins in a folder of the sysop's, with the index that links
// them.
#pragma once

#include <string_view>

namespace web {

// A colour bulletin and its web page.
struct BulletinPage {
  std::string_view bulletin;  // the .ANS in the current directory
  std::string_view page;      // its page's name in the folder
  std::string_view title;
};

// The page of a bulletin by the bulletin's name; nullptr for one without a page.
const BulletinPage* bulletinPage(std::string_view bulletin);
inline constexpr std::string_view kIndexPage = "index.html";

// The bulletin's page into dir, made at the time given, written under a scratch name and
// renamed into place. False when the bulletin cannot be read or the page written (errno tells
// why).
bool writeBulletinPage(std::string_view dir, const BulletinPage& page, std::string_view made);
// Takes the bulletin's page out of dir; true also when it was not there. False when it cannot
// be deleted (errno tells why).
bool removeBulletinPage(std::string_view dir, const BulletinPage& page);
// The index of dir: a link to each bulletin page there, with the time it was made. False when
// it cannot be written (errno tells why).
bool writeIndex(std::string_view dir);

}  // namespace web
