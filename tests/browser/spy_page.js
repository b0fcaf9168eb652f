// Opens ZOSPY's web page in chromium and prints, as JSON, what a player sees and does there: the
// headings and rows of the table, the rows after a click on a column's head and after a second
// click, the rows left by a text typed into the search box, and any request the page made.
// Usage: node spy_page.js PAGE.HTML COLUMN FILTER [SCREENSHOT.PNG]
const { launch } = require('./chromium');

// The table as shown: its headings, and the cells of the rows not hidden.
function readTable() {
  const table = document.getElementById('spy');
  const heads = [...table.tHead.rows[0].cells].map((c) => [c.textContent,
    c.getAttribute('aria-sort')]);
  const rows = [...table.tBodies[0].rows].filter((r) => !r.hidden && r.offsetParent !== null)
    .map((r) => [...r.cells].map((c) => c.textContent));
  return { heads, rows, counter: document.getElementById('shown').textContent };
}

(async () => {
  const [file, column, filter, screenshot] = process.argv.slice(2);
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
    deviceScaleFactor: 1 });
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto('file://' + file);
  const opened = await page.evaluate(readTable);
  const head = page.locator('#spy thead th', { hasText: column }).first();
  await head.click();
  const sorted = await page.evaluate(readTable);
  await head.click();
  const reversed = await page.evaluate(readTable);
  await page.fill('#filter', filter);
  const filtered = await page.evaluate(readTable);
  if (screenshot) {
    await page.setViewportSize({ width: 1260, height: 500 });
    await page.fill('#filter', '');
    await page.locator('#spy thead th', { hasText: 'Net worth' }).first().click();
    await page.screenshot({ path: screenshot });
  }
  await browser.close();
  process.stdout.write(JSON.stringify({ opened, sorted, reversed, filtered, errors,
    requests: requests.filter((url) => url !== 'file://' + file) }));
})().catch((e) => { console.error(e); process.exit(1); });
