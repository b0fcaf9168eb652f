// A caller on a web terminal: xterm.js in chromium, joined to the door by a small WebSocket
// bridge, as the web front ends of BBSs join browsers to doors. The door connects back to the
// bridge's TCP port (-CONNECT), or with "stdio" its standard input and output are the line;
// every byte goes through unchanged both ways.
//
// Reads a plan as JSON on standard input: {"command": [...], "cwd": "...", "stdio": false,
// "steps": [...]}, the door's command line without -CONNECT (added here unless stdio) and what
// the caller does, each step one of
//   {"wait": TEXT}                 until xterm.js's screen shows TEXT (5 s at the most)
//   {"gone": TEXT}                 until it no longer does
//   {"press": KEY}                 a key pressed in the page (playwright's names: "s", "ArrowUp",
//                                  "Escape", "Enter"), through xterm.js's own keyboard handling
//   {"type": TEXT}                 keys typed
//   {"settle": MS}                 until the door has sent nothing for MS milliseconds
//   {"snapshot": NAME}             the screen's 25 rows as xterm.js's buffer holds them
//   {"close": true}                the browser tab closed; then the door must end
// Prints JSON: the snapshots, how the door was joined ("connect" or "stdio"), the bytes the
// door sent (base64), whether the door ended within a second of the tab's closing, and its exit
// code.
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const {spawn} = require('child_process');
const {WebSocketServer} = require('ws');
const {launch} = require('./chromium');

const XTERM = path.dirname(require.resolve('@xterm/xterm/package.json'));
const PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8">
<link rel="stylesheet" href="/xterm.css"><script src="/xterm.js"></script></head>
<body><div id="screen"></div><script>
const term = new Terminal({ cols: 80, rows: 25, scrollback: 0 });
term.open(document.getElementById('screen'));
const socket = new WebSocket('ws://' + location.host + '/line');
socket.binaryType = 'arraybuffer';
socket.onmessage = (e) => term.write(new Uint8Array(e.data));
term.onData((d) => socket.send(new TextEncoder().encode(d)));
term.onBinary((d) => socket.send(Uint8Array.from(d, (c) => c.charCodeAt(0))));
window.term = term;
term.focus();
</script></body></html>`;

function rows() {
  const buffer = window.term.buffer.active;
  const out = [];
  for (let y = 0; y < window.term.rows; y++) {
    out.push(buffer.getLine(buffer.viewportY + y).translateToString(false));
  }
  return out;
}

function readStdin() {
  return new Promise((resolve) => {
    let text = '';
    process.stdin.on('data', (d) => {
      text += d;
    });
    process.stdin.on('end', () => resolve(JSON.parse(text)));
  });
}

(async () => {
  const plan = await readStdin();
  const fromDoor = [];
  let lastByteAt = Date.now();
  let door = null;
  let doorExit = null;
  const doorEnded = new Promise((resolve) => {
    doorExit = resolve;
  });
  // line: how the door was joined to the bridge, "connect" or "stdio".
  const result = {snapshots: {}, line: null, endedWithinASecond: null, exitCode: null};

  // The door's side: the port it connects back to.
  const doorSide = net.createServer();
  await new Promise((r) => doorSide.listen(0, '127.0.0.1', r));
  const doorLine = new Promise((resolve) => doorSide.once('connection', resolve));

  // The browser's side: the page, xterm.js, and the WebSocket of the caller's line.
  const web = http.createServer((req, res) => {
    const files = {
      '/xterm.js': ['lib/xterm.js', 'text/javascript'],
      '/xterm.css': ['css/xterm.css', 'text/css']
    };
    if (files[req.url]) {
      res.writeHead(200, {'Content-Type': files[req.url][1]});
      res.end(fs.readFileSync(path.join(XTERM, files[req.url][0])));
    } else {
      res.writeHead(200, {'Content-Type': 'text/html'});
      res.end(PAGE);
    }
  });
  const wss = new WebSocketServer({server: web, path: '/line'});
  await new Promise((r) => web.listen(0, '127.0.0.1', r));
  wss.on('connection', async (ws) => {
    const args = plan.command.slice(1);
    if (!plan.stdio) args.push('-CONNECT', String(doorSide.address().port));
    door = spawn(plan.command[0], args,
                 {cwd: plan.cwd, stdio: plan.stdio ? ['pipe', 'pipe', 'ignore'] : 'ignore'});
    door.on('exit', (code) => doorExit({code, at: Date.now()}));
    // What the door reads and what it writes: its pipes, or the one connection it made.
    const toDoor = plan.stdio ? door.stdin : await doorLine;
    const fromDoorLine = plan.stdio ? door.stdout : toDoor;
    result.line = plan.stdio ? 'stdio' : 'connect';
    fromDoorLine.on('data', (d) => {
      fromDoor.push(d);
      lastByteAt = Date.now();
      ws.send(d);
    });
    fromDoorLine.on('close', () => ws.close());
    fromDoorLine.on('error', () => ws.close());
    toDoor.on('error', () => ws.close());
    ws.on('message', (d) => toDoor.write(d));
    // The tab closed: the door's input ends, or its connection closes.
    ws.on('close', () => (plan.stdio ? toDoor.end() : toDoor.destroy()));
  });

  const browser = await launch();
  const page = await browser.newPage();
  await page.goto('http://127.0.0.1:' + web.address().port + '/');
  const screenText = async () => (await page.evaluate(rows)).join('\n');
  for (const step of plan.steps) {
    if (step.wait !== undefined) {
      const deadline = Date.now() + 5000;
      while (!(await screenText()).includes(step.wait)) {
        if (Date.now() > deadline) {
          throw new Error('not on the screen: ' + step.wait + '\n' + (await screenText()));
        }
        await new Promise((r) => setTimeout(r, 20));
      }
    } else if (step.gone !== undefined) {
      const deadline = Date.now() + 5000;
      while ((await screenText()).includes(step.gone)) {
        if (Date.now() > deadline) {
          throw new Error('still on the screen: ' + step.gone + '\n' + (await screenText()));
        }
        await new Promise((r) => setTimeout(r, 20));
      }
    } else if (step.press !== undefined) {
      await page.keyboard.press(step.press);
    } else if (step.type !== undefined) {
      await page.keyboard.type(step.type);
    } else if (step.settle !== undefined) {
      do {
        await new Promise((r) => setTimeout(r, step.settle / 4));
      } while (Date.now() - lastByteAt < step.settle);
      // What arrived is drawn once xterm.js has taken it.
      await page.evaluate(() => new Promise((r) => window.term.write('', r)));
    } else if (step.snapshot !== undefined) {
      result.snapshots[step.snapshot] = await page.evaluate(rows);
    } else if (step.close) {
      const closedAt = Date.now();
      await page.close();
      const ended =
          await Promise.race([doorEnded, new Promise((r) => setTimeout(() => r(null), 1000))]);
      result.endedWithinASecond = ended !== null && ended.at - closedAt <= 1000;
      const late = ended ||
          (await Promise.race([doorEnded, new Promise((r) => setTimeout(() => r(null), 5000))]));
      result.exitCode = late ? late.code : null;
    }
  }
  await browser.close();
  if (door && door.exitCode === null && door.signalCode === null) door.kill('SIGKILL');
  result.fromDoor = Buffer.concat(fromDoor).toString('base64');
  web.close();
  doorSide.close();
  process.stdout.write(JSON.stringify(result));
  process.exit(0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
