// Web pages of CP437 ANSI files: self-contained HTML that shows what a caller's terminal shows.
#pragma once

#include <string>
#include <string_view>

namespace web {

inline constexpr std::string_view kCellFontFamily = "ZODOOR 437";

// The information of ansiPage beside the file's bytes.
struct PageInfo {
  std::string_view title = {};  // plain text
  std::string_view made = {};   // when the file was made, as text; no line when empty
  bool linkToIndex = false;     // a link to index.html beside the page
};

// The page of an ANSI file: 80 columns of 8 by 16 pixel cells in the embedded cell font, the
// sixteen PC colours, blinking text blinking; no request to any server.
std::string ansiPage(std::string_view ansi, const PageInfo& info);

// The opening of a page of ours up to and including <body>: the character set, the policy that
// lets it load nothing from outside, the time it was made (info.made, when there is one), the
// title, the embedded font and the style sheet with extraStyle.
std::string pageHead(const PageInfo& info, std::string_view extraStyle = {});
inline constexpr std::string_view kPageEnd = "</body>\n</html>\n";

// The text of the <meta name="made"> of a page of ours; empty when there is none.
std::string madeOf(std::string_view page);

}  // namespace web
