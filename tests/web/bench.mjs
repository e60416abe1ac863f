// Figures of the browser build in headless Debian chromium (software GL) at
// the landscape phone viewport: first-visit transfer (gzip), first frame
// after navigation (and the native window's first frame in the same run),
// peak wasm memory over the whole game, and frame times over the hand route.
//   node bench.mjs SITE_DIR [NATIVE_BINARY]
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { GamePage, launch, sleep, startServer } from './lib.mjs';

const [site, native] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench.mjs SITE_DIR [NATIVE_BINARY]');
  process.exit(2);
}
const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};

async function firstVisit(browser, url) {
  const g = await GamePage.open(browser, 'phone', url);
  let bytes = 0;
  await g.cdp.send('Network.enable');
  g.cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  const t0 = Date.now();
  await g.load('?ads=demo');
  const firstFrame = await g.page.evaluate(() => lsPage.firstFrameAt);
  // The visit is over once the offline copy is complete.
  await g.waitFor('the offline copy', () => g.page.evaluate(async () => !!navigator.serviceWorker.controller), 30000);
  await sleep(500);
  await g.context.close();
  return { bytes, firstFrame, wall: Date.now() - t0 };
}

async function route(browser, url, query, timeoutMs) {
  const g = await GamePage.open(browser, 'phone', url);
  await g.load(query);
  await g.page.evaluate(() => {
    lsPage.intervals = [];
    let last = performance.now();
    const tick = (t) => { lsPage.intervals.push(t - last); last = t; if (lsPage.exitCode === null) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  await g.waitFor('the route', () => g.page.evaluate(() => lsPage.exitCode !== null), timeoutMs);
  const r = await g.page.evaluate(() => ({
    code: lsPage.exitCode, work: lsPage.frames, intervals: lsPage.intervals.slice(1), memory: Module.HEAP8.length,
  }));
  await g.context.close();
  return r;
}

// The desktop window's start to first frame (--quit-after 0) on a private X server.
function nativeFirstFrame(binary) {
  if (!binary || !existsSync(binary)) return null;
  const display = ':' + (140 + Math.floor(Math.random() * 50));
  const x = spawn('Xvfb', [display, '-screen', '0', '1280x720x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  try {
    spawnSync('sleep', ['1']);
    const env = { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy' };
    const times = [];
    for (let i = 0; i < 3; i++) {
      const t = process.hrtime.bigint();
      const r = spawnSync(binary, ['--quit-after', '0', '--ads', 'off', '--data-dir', '/tmp/ls-bench-data'], { env, stdio: 'ignore' });
      if (r.status === 0) times.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    return times.length ? quantile(times, 0.5) : null;
  } finally {
    x.kill();
  }
}

const server = await startServer(site);
const browser = await launch();
try {
  const visit = await firstVisit(browser, server.url);
  const nativeMs = nativeFirstFrame(native);
  const hand = await route(browser, server.url, '?autoplay=hand&ads=demo', 300000);
  const all = await route(browser, server.url, '?autoplay=all&fixed-dt=0.1&ads=demo', 600000);
  const over50 = hand.intervals.filter((t) => t > 50).length;
  console.log('== web (headless chromium, SwiftShader GL, 915x412 CSS px at 2.6)');
  console.log(`first-visit transfer (gzip)        ${mb(visit.bytes)}   target <= 6 MB`);
  console.log(`first frame after navigation       ${visit.firstFrame.toFixed(0)} ms   target <= 1500 ms`);
  console.log(`native window first frame          ${nativeMs ? nativeMs.toFixed(0) + ' ms (x' + (visit.firstFrame / nativeMs).toFixed(2) + ')' : 'skipped (no binary or no Xvfb)'}   target web <= 5x`);
  console.log(`peak wasm memory, autoplay all     ${mb(all.memory)}   target <= 64 MB (route exit ${all.code})`);
  console.log(`hand route frame work             median ${quantile(hand.work, 0.5).toFixed(1)} ms, p95 ${quantile(hand.work, 0.95).toFixed(1)} ms, max ${Math.max(...hand.work).toFixed(1)} ms (${hand.work.length} frames, exit ${hand.code})`);
  console.log(`hand route frame interval         median ${quantile(hand.intervals, 0.5).toFixed(1)} ms, max ${Math.max(...hand.intervals).toFixed(1)} ms, ${over50} over 50 ms   target none over 50 ms`);
} finally {
  await browser.close();
  await server.stop();
}
