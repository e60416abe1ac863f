// The site in Debian's chromium at a landscape phone (915x412, 2.6 device
// pixels per CSS px, touch, mobile), a tablet (1280x800) and an upright phone:
// first frame drawn, the hand route by autoplay, a real touch drag, settings
// kept over a reload, a reload without network, a new build replacing the
// offline copy, a bad query value, the language from the query and the browser.
//   node browser-checks.mjs SITE_DIR [SHOTS_DIR]
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { GamePage, launch, sleep, startServer } from './lib.mjs';
import { distinctColours, readPng } from './png.mjs';

const [site, shots = join(site || '.', '..', 'web-shots')] = process.argv.slice(2);
if (!site) {
  console.error('usage: node browser-checks.mjs SITE_DIR [SHOTS_DIR]');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });
// WEB_CHECKS=REGEX runs only the checks whose names match (the others count as skipped).
const only = process.env.WEB_CHECKS ? new RegExp(process.env.WEB_CHECKS) : null;
let passed = 0, failed = 0, skipped = 0;
async function check(name, body) {
  if (only && !only.test(name)) {
    skipped++;
    return;
  }
  const started = Date.now();
  try {
    await body();
    passed++;
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function expect(cond, what) { if (!cond) throw new Error(what); }

async function shot(g, file) {
  const png = await g.page.screenshot({ path: join(shots, file) });
  return readPng(png);
}

// Drawn, and a picture rather than one colour.
async function expectDrawn(g, file, least = 40) {
  const png = await shot(g, file);
  const colours = distinctColours(png);
  expect(colours >= least, `${file}: only ${colours} colours; the frame looks blank`);
  return png;
}

async function landscape(browser, profile) {
  let server = await startServer(site);
  const g = await GamePage.open(browser, profile, server.url);
  const dpr = g.context._options?.deviceScaleFactor;
  try {
    await check(`${profile}: first frame is drawn, sharp at the device's pixel ratio`, async () => {
      await g.load('');
      await sleep(500);
      const png = await expectDrawn(g, `${profile}-first-frame.png`);
      const { width } = await g.page.evaluate(() => ({ width: document.getElementById('canvas').width }));
      const css = g.page.viewportSize().width;
      expect(!dpr || Math.abs(width - css * dpr) <= 2, `canvas is ${width} px wide for ${css} CSS px at ratio ${dpr}`);
      expect(png.width >= css, 'screenshot smaller than the viewport');
      expect(g.errors().length === 0, 'error lines: ' + g.errors().join(' | '));
    });

    await check(`${profile}: a malformed query value is one error line and the game starts`, async () => {
      await g.load('?seed=abc&ads=off');
      await sleep(300);
      const errors = g.errors();
      expect(errors.length === 1 && /seed/.test(errors[0]), 'error lines: ' + JSON.stringify(errors));
    });

    await check(`${profile}: ?autoplay=hand runs to the loading screen with no error line`, async () => {
      await g.load('?autoplay=hand&fixed-dt=0.1');
      const code = await g.waitFor('the route to end', () => g.page.evaluate(() => lsPage.exitCode !== null && { code: lsPage.exitCode }), 240000)
        .catch((e) => { throw new Error(e.message + '; last lines: ' + g.console.slice(-3).map((m) => m.text).join(' | ')); });
      expect(code.code === 0, 'exit code ' + code.code);
      const lines = g.logLines();
      expect(lines.length > 50 && lines[lines.length - 1][1] === 'LoadingScene',
        'last log line not in the loading screen: ' + (lines[lines.length - 1] || []).join(' '));
      expect(g.errors().length === 0, 'error lines: ' + g.errors().join(' | '));
      await expectDrawn(g, `${profile}-autoplay-end.png`);
    });

    await check(`${profile}: a real touch drag moves the first tool`, async () => {
      await g.load('?scene=HandScene&ads=off');
      const steps = ['ContinueBtn1', 'ToolBtn0', 'SprintBtn', 'ToolBtn2', 'BlueBeltTool'];
      for (let i = 0; i + 1 < steps.length; i++) await g.tapUntil(steps[i], steps[i + 1]);
      const from = await g.settled('BlueBeltTool', 1500);
      const by = { x: -0.12 * g.page.viewportSize().width, y: -0.08 * g.page.viewportSize().height };
      await g.touch('touchStart', [from]);
      for (let i = 1; i <= 10; i++) {
        await g.touch('touchMove', [{ x: from.x + (by.x * i) / 10, y: from.y + (by.y * i) / 10 }]);
        await sleep(30);
      }
      await sleep(300);
      const held = await g.probe('BlueBeltTool');
      // A second finger, down and moving while the first is held, changes nothing.
      const first = { x: from.x + by.x, y: from.y + by.y, id: 0 };
      await g.touch('touchStart', [first, { x: 30, y: 30, id: 1 }]);
      for (let i = 1; i <= 5; i++) {
        await g.touch('touchMove', [first, { x: 30 + 40 * i, y: 30 + 20 * i, id: 1 }]);
        await sleep(30);
      }
      await sleep(200);
      const twoFingers = await g.probe('BlueBeltTool');
      await shot(g, `${profile}-dragging.png`);
      await g.touch('touchEnd', []);
      const moved = Math.hypot(held.x - from.x, held.y - from.y), wanted = Math.hypot(by.x, by.y);
      expect(moved > 0.8 * wanted && moved < 1.2 * wanted, `tool moved ${moved.toFixed(1)} px for a ${wanted.toFixed(1)} px drag`);
      expect(Math.hypot(twoFingers.x - held.x, twoFingers.y - held.y) < 2, 'a second finger moved the tool');
      expect(g.errors().length === 0, 'error lines: ' + g.errors().join(' | '));
    });

    await check(`${profile}: sound switched off stays off after a reload`, async () => {
      await g.load('?scene=MainMenu&ads=off');
      const audio = () => g.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      const before = await audio();
      await g.tap('SettingsBtn');
      // The first touch lets sound out (the browser held it back until then).
      await g.waitFor(`sound to start on the first touch (was ${before})`, async () => (await audio()) === 'running', 5000);
      await g.tap('SoundButton');
      await g.waitFor('the Volume setting', async () => (await g.setting('Volume')) === 1, 5000);
      await sleep(500);  // the write to IndexedDB follows the frame
      await g.load('', { reload: true });
      expect((await g.setting('Volume')) === 1, 'Volume is ' + (await g.setting('Volume')) + ' after the reload');
      await g.tap('SettingsBtn');
      await sleep(600);
      await shot(g, `${profile}-sound-off-after-reload.png`);
      expect(g.errors().length === 0, 'error lines: ' + g.errors().join(' | '));
    });

    await check(`${profile}: a hidden page pauses the game and goes silent, and comes back`, async () => {
      const hide = (hidden) => g.page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      const state = () => g.page.evaluate(() => ({ frames: lsPage.frames.length, audio: Module.SDL2.audioContext.state }));
      await hide(true);
      await sleep(300);
      const a = await state();
      await sleep(700);
      const b = await state();
      expect(b.frames === a.frames, `${b.frames - a.frames} frames ran while hidden`);
      expect(b.audio === 'suspended', 'audio is ' + b.audio + ' while hidden');
      await hide(false);
      await sleep(700);
      const c = await state();
      expect(c.frames > b.frames, 'no frames after showing again');
      expect(c.audio === 'running', 'audio is ' + c.audio + ' after showing again');
    });

    await check(`${profile}: with the network cut, a reload starts the game`, async () => {
      await g.page.evaluate(() => navigator.serviceWorker.ready);
      await g.waitFor('the offline copy', () => g.page.evaluate(async () => {
        if (!navigator.serviceWorker.controller) return false;
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 15;
      }), 20000);
      await server.stop();
      await g.context.setOffline(true);
      await g.load('?ads=off', { reload: false });
      await sleep(500);
      await expectDrawn(g, `${profile}-offline.png`);
      expect(g.errors().length === 0, 'error lines: ' + g.errors().join(' | '));
      await g.context.setOffline(false);
    });

    // Once is enough: the service worker does not depend on the viewport.
    if (profile === 'phone') await check(`${profile}: a new build replaces the old offline copy on the next visit`, async () => {
      const port = new URL(server.url).port;
      const next = mkdtempSync(join(tmpdir(), 'ls-next-site-'));
      try {
        cpSync(site, next, { recursive: true });
        const { version } = JSON.parse(readFileSync(join(next, 'files.json'), 'utf8'));
        for (const f of ['sw.js', 'files.json'])
          writeFileSync(join(next, f), readFileSync(join(next, f), 'utf8').replaceAll(version, version + 'next'));
        // The network is back; then the server has the new build.
        server = await startServer(site, Number(port));
        await g.load('?ads=off');
        server.setSite(next);
        await g.load('?ads=off');
        // The browser's own update check runs on its schedule; the test asks for it now.
        await g.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await g.waitFor('the new cache alone', () => g.page.evaluate(async (v) => {
          const names = await caches.keys();
          return names.length === 1 && names[0] === 'little-surgeon-' + v;
        }, version + 'next'), 20000).catch(async (e) => {
          const seen = await g.page.evaluate(async () => {
            const r = await navigator.serviceWorker.getRegistration();
            return { caches: await caches.keys(), active: r && r.active && r.active.scriptURL, waiting: !!(r && r.waiting), installing: !!(r && r.installing) };
          });
          throw new Error(e.message + ': ' + JSON.stringify(seen) + ' ' + JSON.stringify(g.console.filter((m) => m.type !== 'log').map((m) => m.text)));
        });
      } finally {
        await server.stop();
        rmSync(next, { recursive: true, force: true });
      }
    });
  } finally {
    await g.context.close();
    await server.stop().catch(() => {});
  }
}

async function portrait(browser) {
  const server = await startServer(site);
  const g = await GamePage.open(browser, 'portrait', server.url);
  try {
    await check('portrait: the turn-the-device picture shows', async () => {
      await g.load('');
      const shown = await g.page.evaluate(() => {
        const turn = document.getElementById('turn'), img = turn.querySelector('img');
        const r = img.getBoundingClientRect();
        return getComputedStyle(turn).display !== 'none' && img.complete && img.naturalWidth > 0 && r.width > 100;
      });
      expect(shown, 'no turn picture');
      await expectDrawn(g, 'portrait-turn-device.png', 6);
    });

    await check('a browser without IndexedDB keeps the settings in memory, with one error line', async () => {
      const h = await GamePage.open(browser, 'phone', server.url);
      try {
        await h.page.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { get: () => undefined }); });
        await h.load('?ads=off');
        await sleep(300);
        const errors = h.errors();
        expect(errors.length === 1 && /settings/.test(errors[0]), 'error lines: ' + JSON.stringify(errors));
        expect((await h.setting('Volume')) === 0, 'no settings store');
      } finally {
        await h.context.close();
      }
    });
  } finally {
    await g.context.close();
    await server.stop();
  }
}

// The share of pixels that differ between two shots in the banner at the top
// (the scene's title), where only the language changes what is drawn.
function titleDifference(a, b) {
  let differ = 0, all = 0;
  for (let y = Math.floor(a.height * 0.04); y < a.height * 0.2; y += 2)
    for (let x = Math.floor(a.width * 0.35); x < a.width * 0.65; x += 2) {
      const p = a.pixel(x, y), q = b.pixel(x, y);
      all++;
      if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 48) differ++;
    }
  return differ / all;
}

async function languages(browser) {
  const server = await startServer(site);
  const title = async (query, locale) => {
    const g = await GamePage.open(browser, 'phone', server.url, { locale });
    try {
      await g.load('?scene=SelectionScene&ads=off' + query);
      await sleep(1500);
      return { png: await shot(g, `lang-${locale}${query.replace(/[^a-z]/g, '-')}.png`), errors: g.errors() };
    } finally {
      await g.context.close();
    }
  };
  try {
    await check('languages: ?lang=ru and a Russian browser show Russian, an unknown code one error line', async () => {
      const english = await title('', 'en-US');
      const byQuery = await title('&lang=ru', 'en-US');
      const byBrowser = await title('', 'ru-RU');
      const unknown = await title('&lang=xx', 'en-US');
      expect([english, byQuery, byBrowser].every((t) => t.errors.length === 0), 'error lines: ' + JSON.stringify([english.errors, byQuery.errors, byBrowser.errors]));
      expect(titleDifference(english.png, byQuery.png) > 0.02, '?lang=ru drew the English title');
      expect(titleDifference(byQuery.png, byBrowser.png) < 0.005, 'navigator.languages ru-RU did not draw what ?lang=ru drew');
      expect(unknown.errors.length === 1 && /xx/.test(unknown.errors[0]), 'error lines: ' + JSON.stringify(unknown.errors));
      expect(titleDifference(english.png, unknown.png) < 0.005, 'an unknown code did not fall back to English');
    });
  } finally {
    await server.stop();
  }
}

const browser = await launch();
try {
  await landscape(browser, 'phone');
  await landscape(browser, 'tablet');
  await portrait(browser);
  await languages(browser);
} finally {
  await browser.close();
}
const tail = skipped ? `, ${skipped} skipped` : '';
writeFileSync(join(shots, 'RESULT'), `${passed} passed, ${failed} failed${tail}\n`);
console.log(`web: ${passed} passed, ${failed} failed${tail}`);
process.exit(failed ? 1 : 0);
