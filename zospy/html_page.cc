// The web page of the spy reports: a table of the list's columns, every name escaped, and a
// small script that sorts and filters the rows in place. The page asks nothing of any server.
#include "zospy/html_page.h"

#include <string>

#include "zodoor/base/cp437.h"
#include "zodoor/base/text.h"
#include "zospy/fields.h"

namespace zospy {

using namespace bulletins;

namespace {

// Nothing may be fetched: the page's own style and script only.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Spy reports</title>
<style>
body { font-family: sans-serif; margin: 1em; background: #101018; color: #e0e0e8; }
h1 { font-size: 1.4em; margin: 0 0 .3em; color: #f0d060; }
p { margin: .3em 0 .8em; color: #a0a0b0; }
input { font-size: 1em; padding: .3em .5em; width: 20em; margin-bottom: .8em; }
table { border-collapse: collapse; }
th, td { padding: .25em .6em; border-bottom: 1px solid #303040; white-space: nowrap; }
th { background: #203060; color: #ffffff; cursor: pointer; user-select: none; position: sticky; top: 0; }
th:hover { background: #304890; }
th[aria-sort="ascending"]::after { content: " \25B2"; }
th[aria-sort="descending"]::after { content: " \25BC"; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
tbody tr:nth-child(even) { background: #181824; }
tbody tr:hover { background: #283050; }
</style>
</head>
<body>
<h1>Spy reports</h1>
)";

constexpr std::string_view kScript = R"(<script>
"use strict";
(function () {
  const table = document.getElementById("spy");
  const body = table.tBodies[0];
  const heads = Array.from(table.tHead.rows[0].cells);
  const rows = Array.from(body.rows);
  rows.forEach(function (row, i) { row.dataset.i = i; });
  const key = function (row, column) {
    const cell = row.cells[column];
    return cell.dataset.v !== undefined ? Number(cell.dataset.v) : cell.textContent.toLowerCase();
  };
  let sorted = -1, descending = false;
  heads.forEach(function (head, column) {
    head.addEventListener("click", function () {
      // A name sorts A to Z first and a figure largest first; a second click reverses.
      descending = sorted === column ? !descending : head.dataset.type === "number";
      sorted = column;
      const order = rows.slice().sort(function (a, b) {
        const x = key(a, column), y = key(b, column);
        const c = x < y ? -1 : x > y ? 1 : 0;
        return (descending ? -c : c) || a.dataset.i - b.dataset.i;
      });
      heads.forEach(function (h) { h.removeAttribute("aria-sort"); });
      head.setAttribute("aria-sort", descending ? "descending" : "ascending");
      // One row at a time: a call given every row as an argument fails past some 100,000.
      const moved = document.createDocumentFragment();
      order.forEach(function (row) { moved.appendChild(row); });
      body.appendChild(moved);
    });
  });
  const filter = document.getElementById("filter");
  const shown = document.getElementById("shown");
  filter.addEventListener("input", function () {
    const text = filter.value.toLowerCase();
    let count = 0;
    rows.forEach(function (row) {
      const hit = !text || row.cells[0].textContent.toLowerCase().includes(text) ||
          row.cells[1].textContent.toLowerCase().includes(text);
      row.hidden = !hit;
      if (hit) ++count;
    });
    shown.textContent = count;
  });
})();
</script>
)";

// CP437 text as UTF-8 with the characters that HTML reads as markup escaped.
std::string escaped(std::string_view cp437Text) {
  return text::escapeHtml(cp437::toUtf8(cp437Text));
}

// A path as the system gave it, escaped as above: UTF-8 as it is (a Linux file name), other
// bytes read as the PC's characters (a DOS one).
std::string pathEscaped(std::string_view path) {
  return text::isUtf8(path) ? text::escapeHtml(path) : escaped(path);
}

// A figure as the bulletins print it, without the blank that stands before a figure not below 0.
std::string figureText(std::string_view record, SpyField field) {
  std::string text = shownText(record, field);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

void writeHtmlPage(const SpyList& list, Output& out) {
  write(out, kHead);
  std::string line = "<p><span id=\"shown\">" + std::to_string(list.count()) + "</span> of " +
                     std::to_string(list.count()) + (list.count() == 1 ? " report" : " reports") +
                     " from ";
  for (size_t f = 0; f < list.files.size(); ++f)
    line += (f == 0 ? "" : ", ") + pathEscaped(list.files[f]);
  write(out, line + ".</p>\n");
  write(out,
        "<input id=\"filter\" type=\"search\" placeholder=\"Filter by BBS or empire\" "
        "aria-label=\"Filter by BBS or empire\">\n<table id=\"spy\">\n<thead><tr>");
  for (const Column& c : kColumns)
    write(out, std::string("<th data-type=\"") + (isText(c.field) ? "text" : "number") + "\">" +
                   escaped(c.heading) + "</th>");
  write(out, "</tr></thead>\n<tbody>\n");
  const std::vector<bool> several = bbsNamesInSeveralFiles(list);
  for (size_t i = 0; i < list.count(); ++i) {
    const std::string_view record = list.record(i);
    line = "<tr>";
    for (const Column& c : kColumns) {
      if (c.field == kSpyBbsName) {
        line += "<td>" + escaped(shownText(record, kSpyBbsName)) +
                pathEscaped(fileTag(list, several, i)) + "</td>";
      } else if (isText(c.field)) {
        line += "<td>" + escaped(shownText(record, c.field)) + "</td>";
      } else {
        line += "<td class=\"n\" data-v=\"" + dataText(record, c.field) + "\">" +
                figureText(record, c.field) + "</td>";
      }
    }
    write(out, line + "</tr>\n");
  }
  write(out, "</tbody>\n</table>\n");
  write(out, kScript);
  write(out, "</body>\n</html>\n");
}

}  // namespace zospy
