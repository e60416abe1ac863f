// Shared by the browser checks and the browser benchmark: Debian's chromium
// through playwright-core, the site on a loopback server, and a page wrapper
// that finds game objects (the game's ls_probe) and touches them with real
// CDP touch events.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const PROFILES = {
  phone: { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  portrait: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true },
};

// $CHROMIUM, else chromium (or chromium-browser) on PATH.
export function findChromium() {
  const candidates = process.env.CHROMIUM ? [process.env.CHROMIUM] : [];
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) candidates.push(join(dir, name));
  for (const c of candidates) {
    try {
      accessSync(c, constants.X_OK);
      return c;
    } catch {}
  }
  return null;
}

export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium on PATH (set CHROMIUM)');
  // The machine's network is closed: no background fetches, no component updates.
  return chromium.launch({
    executablePath,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--autoplay-policy=user-gesture-required'],
  });
}

export async function startServer(site, port = 0) {
  const server = await serve(site, '127.0.0.1', port);
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setSite: (dir) => server.setSite(dir),
    // A real network cut: the server goes and its connections with it.
    stop: () => new Promise((ok) => { for (const s of sockets) s.destroy(); server.close(() => ok()); }),
  };
}

export const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

export class GamePage {
  constructor(context, page, base) {
    this.context = context;
    this.page = page;
    this.base = base;
    this.console = [];  // { type, text }
    page.on('console', (m) => this.console.push({ type: m.type(), text: m.text() }));
    page.on('pageerror', (e) => this.console.push({ type: 'error', text: 'page error: ' + e.message }));
  }

  static async open(browser, profile, base, contextOptions = {}) {
    const context = await browser.newContext({ ...PROFILES[profile], ...contextOptions });
    const page = await context.newPage();
    const g = new GamePage(context, page, base);
    g.cdp = await context.newCDPSession(page);
    return g;
  }

  errors() { return this.console.filter((m) => m.type === 'error').map((m) => m.text); }
  logLines() { return this.console.filter((m) => m.text.split('\t').length >= 4).map((m) => m.text.split('\t')); }

  async load(query = '', { reload = false } = {}) {
    this.console.length = 0;
    if (reload) await this.page.reload();
    else await this.page.goto(this.base + query);
    await this.page.waitForFunction(() => window.lsPage && window.lsPage.firstFrameAt !== null, null, { timeout: 30000 });
  }

  // { x, y } in CSS px and whether a press there reaches the object; null when absent.
  probe(name) {
    return this.page.evaluate((n) => {
      const xy = Module._malloc(8);
      const r = Module.ccall('ls_probe', 'number', ['string', 'number'], [n, xy]);
      const out = r < 0 ? null : { x: Module.HEAPF32[xy >> 2], y: Module.HEAPF32[(xy >> 2) + 1], reachable: r === 1 };
      Module._free(xy);
      return out;
    }, name);
  }

  setting(key) { return this.page.evaluate((k) => Module.ccall('ls_setting', 'number', ['string'], [k]), key); }

  async waitFor(what, test, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await test();
      if (v) return v;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await sleep(50);
    }
  }

  // Waits until `name` can be pressed and has not moved for `stillMs` (a tween,
  // maybe after a delay, brings it in).
  async settled(name, stillMs = 100, timeoutMs = 30000) {
    let last = null, since = 0;
    return this.waitFor(name + ' to be ready', async () => {
      const p = await this.probe(name);
      const same = p && last && Math.abs(p.x - last.x) < 0.5 && Math.abs(p.y - last.y) < 0.5;
      if (!same) since = Date.now();
      last = p;
      return p && p.reachable && Date.now() - since >= stillMs ? p : null;
    }, timeoutMs);
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // Taps `name` until `next` can be pressed: on a busy machine a tap may land
  // in a frame where the button is not clickable yet.
  async tapUntil(name, next, timeoutMs = 45000) {
    const end = Date.now() + timeoutMs;
    let last = 0;
    while (Date.now() < end) {
      const p = await this.probe(next);
      if (p && p.reachable) return;
      const again = await this.probe(name);
      if (Date.now() - last > 8000 && (last === 0 || (again && again.reachable))) {
        await this.tap(name);
        last = Date.now();
      }
      await sleep(100);
    }
    throw new Error(`tapping ${name} did not bring ${next}`);
  }

  async tap(name) {
    const p = await this.settled(name);
    await this.touch('touchStart', [p]);
    await sleep(80);
    await this.touch('touchEnd', []);
    await sleep(150);
    return p;
  }
}
