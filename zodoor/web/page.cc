// Web pages of CP437 ANSI files: the terminal's cells as runs of coloured text in one <pre>.
#include "zodoor/web/page.h"

#include <cstdio>

#include "zodoor/base/cp437.h"
#include "zodoor/base/text.h"
#include "zodoor/web/ansi_grid.h"
#include "zodoor/web/cell_font.h"

namespace web {
namespace {

// The PC's sixteen colours as the VGA shows them, by colour number.
constexpr const char* kPalette[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};
constexpr int kDefaultFg = 7, kDefaultBg = 0;
constexpr std::string_view kMadeMeta = "<meta name=\"made\" content=\"";

// Cells at 16 pixels high and 8 wide: the font's ascent and descent fill the line exactly, so
// backgrounds and box lines meet from row to row. Blink shows the glyph for half of each
// second, as a PC does, unless the reader asked for less motion.
constexpr std::string_view kTerminalStyle =
    "pre{margin:0 auto;width:640px;font-size:16px;line-height:16px;color:#aaaaaa;"
    "background:#000000;white-space:pre;font-kerning:none;font-variant-ligatures:none}"
    ".k{animation:k 1s step-end infinite}@keyframes k{50%{color:transparent}}"
    "@media (prefers-reduced-motion:reduce){.k{animation:none}}"
    "p{margin:0 auto;padding-top:16px;width:640px;color:#555555}a{color:#55ffff}";

// The colour classes f0..f15 (text) and b0..b15 (background).
std::string paletteStyle() {
  std::string css;
  for (int n = 0; n < 16; ++n) {
    char rule[64];
    std::snprintf(rule, sizeof rule, ".f%d{color:%s}.b%d{background:%s}", n, kPalette[n], n,
                  kPalette[n]);
    css += rule;
  }
  return css;
}

// A run of cells that look alike: a blank takes any foreground, so it joins its neighbours.
struct Run {
  int fg = kDefaultFg;
  int bg = kDefaultBg;
  bool blink = false;
  bool fgChosen = false;   // false while the run holds only blanks
  std::string bytes = {};  // CP437
};

// Whether the cell can join the run.
bool joins(const Run& run, const GridCell& cell) {
  if (cell.bg != run.bg) return false;
  if (showsOnlyBackground(cell) || !run.fgChosen) return true;
  return cell.fg == run.fg && cell.blink == run.blink;
}

void add(Run& run, const GridCell& cell) {
  if (!showsOnlyBackground(cell) && !run.fgChosen) {
    run.fg = cell.fg;
    run.blink = cell.blink;
    run.fgChosen = true;
  }
  run.bytes += static_cast<char>(cell.ch);
}

void writeRun(std::string& html, const Run& run) {
  if (run.bytes.empty()) return;
  std::string classes;
  auto addClass = [&](const std::string& name) { classes += (classes.empty() ? "" : " ") + name; };
  if (run.fg != kDefaultFg) addClass("f" + std::to_string(run.fg));
  if (run.bg != kDefaultBg) addClass("b" + std::to_string(run.bg));
  if (run.blink) addClass("k");
  const std::string shown = text::escapeHtml(cp437::toUtf8(run.bytes, true));
  html += classes.empty() ? shown : "<span class=\"" + classes + "\">" + shown + "</span>";
}

// One row of the screen, without the plain blanks at its end.
void writeRow(std::string& html, const GridRow& row) {
  int end = kGridColumns;
  while (end > 0 && showsOnlyBackground(row[end - 1]) && row[end - 1].bg == kDefaultBg) --end;
  Run run;
  for (int c = 0; c < end; ++c) {
    if (!joins(run, row[c])) {
      writeRun(html, run);
      run = Run{.bg = row[c].bg};
    }
    add(run, row[c]);
  }
  writeRun(html, run);
  html += '\n';
}

}  // namespace

std::string pageHead(const PageInfo& info, std::string_view extraStyle) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; font-src data:\">\n"
      "<meta name=\"viewport\" content=\"width=672\">\n";
  if (!info.made.empty()) {
    html += kMadeMeta;
    html += text::escapeHtml(info.made);
    html += "\">\n";
  }
  html += "<title>";
  html += text::escapeHtml(info.title);
  html += "</title>\n<style>\n@font-face{font-family:\"";
  html += kCellFontFamily;
  html += "\";src:url(data:font/woff2;base64,";
  html += cellFontWoff2Base64();
  html +=
      ") format(\"woff2\")}\nhtml{background:#000000}body{margin:0;padding:16px 0}"
      "pre,p{font-family:\"";
  html += kCellFontFamily;
  html += "\",monospace}\n";
  html += kTerminalStyle;
  html += '\n';
  html += paletteStyle();
  html += '\n';
  html += extraStyle;
  html += "</style>\n</head>\n<body>\n";
  return html;
}

std::string ansiPage(std::string_view ansi, const PageInfo& info) {
  std::string html = pageHead(info);
  html += "<pre>\n";  // the parser drops a line break just after <pre>; the first row stays
  for (const GridRow& row : renderAnsi(ansi)) writeRow(html, row);
  html += "</pre>\n";
  if (!info.made.empty() || info.linkToIndex) {
    html += "<p>";
    if (!info.made.empty()) html += "Made " + text::escapeHtml(info.made) + ". ";
    if (info.linkToIndex) html += "<a href=\"index.html\">All bulletins</a>";
    html += "</p>\n";
  }
  html += kPageEnd;
  return html;
}

std::string madeOf(std::string_view page) {
  const size_t at = page.find(kMadeMeta);
  if (at == std::string_view::npos) return {};
  const size_t from = at + kMadeMeta.size();
  const size_t end = page.find('"', from);
  return end == std::string_view::npos ? std::string() : std::string(page.substr(from, end - from));
}

}  // namespace web
