// Opens web pages of ours in chromium and prints, as JSON, what each shows: every character
// cell of its <pre> (character, text colour, background, blinking), the size of the cells, the
// fonts that loaded, any request the page made, and the pixels of the screen area.
// Usage: node page_cells.js PAGE.HTM... (a page named pixels:PAGE.HTM also gives its pixels)
const { launch } = require('./chromium');

// What the page shows, read in the page: the animations held at their start, so that blinking
// text reads in its shown phase.
function readPage() {
  for (const a of document.getAnimations()) { a.pause(); a.currentTime = 0; }
  const pre = document.querySelector('pre');
  const preStyle = getComputedStyle(pre);
  const rows = [[]];
  const walk = (node, style) => {
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        const bg = style.backgroundColor === 'rgba(0, 0, 0, 0)' ? preStyle.backgroundColor
          : style.backgroundColor;
        for (const ch of child.data) {
          if (ch === '\n') rows.push([]);
          else rows[rows.length - 1].push([ch, style.color, bg, style.animationName !== 'none']);
        }
      } else {
        walk(child, getComputedStyle(child));
      }
    }
  };
  walk(pre, preStyle);
  if (rows[rows.length - 1].length === 0) rows.pop();
  const box = pre.getBoundingClientRect();
  const span = pre.querySelector('span');
  return {
    rows,
    width: box.width,
    height: box.height,
    lineHeight: preStyle.lineHeight,
    spanHeight: span ? span.getBoundingClientRect().height : null,
    fonts: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family),
    box: { x: box.x, y: box.y, width: box.width, height: box.height },
  };
}

// The pixels of a PNG as rows of [r, g, b], decoded by the browser itself.
async function pixelsOf(page, png) {
  return page.evaluate(async (data) => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data: rgba } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const rows = [];
    for (let y = 0; y < bitmap.height; y++) {
      const row = [];
      for (let x = 0; x < bitmap.width; x++) {
        const i = (y * bitmap.width + x) * 4;
        row.push((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      }
      rows.push(row);
    }
    return rows;
  }, png.toString('base64'));
}

(async () => {
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 800, height: 600 },
    deviceScaleFactor: 1 });
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const results = [];
  for (const argument of process.argv.slice(2)) {
    const withPixels = argument.startsWith('pixels:');
    const file = withPixels ? argument.slice('pixels:'.length) : argument;
    requests.length = 0;
    await page.goto('file://' + file);
    await page.evaluate(() => document.fonts.ready);
    const shown = await page.evaluate(readPage);
    if (withPixels) {
      const png = await page.locator('pre').screenshot({ animations: 'disabled' });
      const scratch = await context.newPage();
      shown.pixels = await pixelsOf(scratch, png);
      await scratch.close();
    }
    shown.requests = requests.filter((url) => url !== 'file://' + file);
    results.push(shown);
  }
  await browser.close();
  process.stdout.write(JSON.stringify(results));
})().catch((e) => { console.error(e); process.exit(1); });
