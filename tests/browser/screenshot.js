// Takes pictures of web pages of ours in chromium: the screen area (<pre>) of each page whole,
// at one device pixel per CSS pixel. Prints the pictures' paths as JSON.
// Usage: node screenshot.js PAGE.HTM PICTURE.png [PAGE.HTM PICTURE.png ...]
const { launch } = require('./chromium');

(async () => {
  const browser = await launch();
  const page = await browser.newPage({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1 });
  const args = process.argv.slice(2);
  const written = [];
  for (let i = 0; i + 1 < args.length; i += 2) {
    await page.goto('file://' + args[i]);
    await page.evaluate(() => document.fonts.ready);
    await page.locator('pre').screenshot({ path: args[i + 1], animations: 'disabled' });
    written.push(args[i + 1]);
  }
  await browser.close();
  process.stdout.write(JSON.stringify(written));
})().catch((e) => { console.error(e); process.exit(1); });
