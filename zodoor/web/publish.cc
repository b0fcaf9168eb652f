// The web pages of the colour bulletins in a folder of the sysop's, with the index that links
// them: every file written whole under a scratch name and renamed, so that a web server serving
// the folder never sends half a page.
#include "zodoor/web/publish.h"

#include <algorithm>
#include <optional>
#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/web/page.h"

namespace web {
namespace {

constexpr BulletinPage kPages[] = {
    {.bulletin = "ZODOOR.ANS", .page = "ZODOOR.HTM", .title = "Zor Stats Bulletin"},
    {.bulletin = "ROUTES.ANS", .page = "ROUTES.HTM", .title = "Zor Stats IP-Routes Bulletin"},
    {.bulletin = "SPYDATA.ANS", .page = "SPYDATA.HTM", .title = "Spy Data Bulletin"},
};

constexpr std::string_view kIndexTitle = "Zor Stats Bulletins";
// The index in the look of the pages: the title, then a link and its time on each row.
constexpr std::string_view kIndexStyle = "pre a{text-decoration:none}pre a:hover{color:#ffff55}";
constexpr size_t kTitleWidth = 40;
// A colour bulletin of the largest league is a few megabytes.
constexpr size_t kMaxBulletinBytes = 64 << 20;
// The head of a page of ours, which says when it was made, lies in its first bytes, before the
// embedded font.
constexpr size_t kHeadBytes = 4096;

// When the page at path was made, from its head ("" when it does not say); nullopt when it is
// not there or cannot be read. The page itself, of megabytes, is not read.
std::optional<std::string> madeOfPage(const std::string& path) {
  std::string made;
  const bool read = dos::forEachPiece(path, kHeadBytes, [&made](std::string_view head) {
    made = madeOf(head);
    return false;
  });
  if (!read) return std::nullopt;
  return made;
}

}  // namespace

const BulletinPage* bulletinPage(std::string_view bulletin) {
  for (const BulletinPage& p : kPages)
    if (p.bulletin == bulletin) return &p;
  return nullptr;
}

bool writeBulletinPage(std::string_view dir, const BulletinPage& page, std::string_view made) {
  const std::optional<std::string> ansi =
      dos::readFile(dos::resolve(page.bulletin), kMaxBulletinBytes);
  if (!ansi) return false;
  const std::string html =
      ansiPage(*ansi, {.title = page.title, .made = made, .linkToIndex = true});
  return dos::replaceWhole(dos::joinPath(dir, page.page), html);
}

bool removeBulletinPage(std::string_view dir, const BulletinPage& page) {
  return dos::removeFile(dos::joinPath(dir, page.page));
}

bool writeIndex(std::string_view dir) {
  std::string html = pageHead({.title = kIndexTitle}, kIndexStyle);
  html += "<pre>\n<span class=\"f13\">";
  html += kIndexTitle;
  html += "</span>\n\n";
  for (const BulletinPage& p : kPages) {
    const std::optional<std::string> made = madeOfPage(dos::joinPath(dir, p.page));
    if (!made) continue;
    html += "<a class=\"f11\" href=\"" + std::string(p.page) + "\">" + std::string(p.title) +
            "</a>" + std::string(kTitleWidth - std::min(kTitleWidth, p.title.size()), ' ');
    if (!made->empty()) html += "made " + text::escapeHtml(*made);
    html += '\n';
  }
  html += "</pre>\n";
  html += kPageEnd;
  return dos::replaceWhole(dos::joinPath(dir, kIndexPage), html);
}

}  // namespace web
