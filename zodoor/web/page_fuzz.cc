// Fuzz target: the web page of any bytes, as of a sysop's own ANSI file: the page is whole HTML
// and every character of the file shows as text, never as markup.
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/web/ansi_grid.h"
#include "zodoor/web/page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const std::string_view bytes = in.rest();
  const auto rows = web::renderAnsi(bytes);
  fuzz::require(rows.size() <= static_cast<size_t>(web::kGridMaxRows), "rows");
  const std::string page = web::ansiPage(bytes, {.title = bytes.substr(0, 20)});
  const size_t pre = page.find("<pre>");
  const size_t end = page.find("</pre>");
  fuzz::require(pre != std::string::npos && end != std::string::npos && pre < end, "one pre");
  const std::string_view body = std::string_view(page).substr(pre + 5, end - pre - 5);
  // Inside the screen the only tags are the spans of the runs.
  for (size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1))
    fuzz::require(body.substr(at, 6) == "<span " || body.substr(at, 7) == "</span>", "markup");
  fuzz::require(page.ends_with("</html>\n"), "whole page");
  return 0;
}
