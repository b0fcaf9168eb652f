// Debian's chromium started headless through playwright-core, as every browser test starts it.
const { chromium } = require('playwright-core');

// Nothing of the browser's own reaches out to the network; playwright passes --no-sandbox
// itself, which chromium needs when it runs as root.
const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

async function launch() {
  return chromium.launch({ executablePath: process.env.CHROMIUM || 'chromium', args: FLAGS,
    headless: true });
}

module.exports = { launch };
