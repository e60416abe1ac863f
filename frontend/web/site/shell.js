// The page around the game: downloads it with a loading bar, hands the game
// its canvas, console and storage, unlocks sound on the first touch, pauses
// the game while the page is hidden, and offers full screen on phones.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const stage = $('stage'), canvas = $('canvas');
  const GAME_FILES = ['little-surgeon.wasm', 'little-surgeon.data', 'little-surgeon.js'];

  const ls = {
    frames: [],          // each frame's work in ms (the benchmark reads them)
    firstFrameAt: null,  // performance.now() when the first frame was drawn
    exitCode: null,
    audioUnlocked: false,
    viewport() {
      const r = stage.getBoundingClientRect();
      return { width: Math.round(r.width), height: Math.round(r.height), ratio: window.devicePixelRatio || 1 };
    },
    firstFrame() {
      ls.firstFrameAt = performance.now();
      $('loading').hidden = true;
      registerOfflineCopy();
    },
    frameWorked(ms) { if (ls.frames.length < 200000) ls.frames.push(ms); },
    gameEnded(code) {
      ls.exitCode = code;
      (code === 0 ? console.log : console.error)('little-surgeon: the game ended with code ' + code);
      if (!new URLSearchParams(location.search).has('autoplay')) $('ended').hidden = false;
    },
  };
  window.lsPage = ls;

  // The game's --log lines (game_time, scene, level, text) go to the console;
  // error lines as console errors.
  const print = (line) => (line.split('\t')[2] === 'error' ? console.error : console.log)(line);

  // ---- download with a loading bar (bytes received of the total) ----
  let listing = null;
  const bar = document.querySelector('#loading .fill');
  async function fetchAll() {
    const res = await fetch('files.json', { cache: 'no-cache' });
    if (!res.ok) throw new Error('files.json: HTTP ' + res.status);
    listing = await res.json();
    const total = GAME_FILES.reduce((n, f) => n + (listing.files[f] || 0), 0);
    let received = 0;
    const show = () => { bar.style.width = Math.min(100, (100 * received) / Math.max(total, 1)).toFixed(1) + '%'; };
    const one = async (name) => {
      const r = await fetch(name);
      if (!r.ok) throw new Error(name + ': HTTP ' + r.status);
      const keep = r.clone();
      const reader = r.body.getReader();
      const parts = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        received += value.length;
        show();
      }
      remember(name, keep);
      return new Blob(parts);
    };
    return Promise.all(GAME_FILES.map(one));
  }
  // The big files go straight into the offline cache, so the service worker
  // need not download them again.
  const remembered = [];
  function remember(name, response) {
    // Under a service worker the files came from its cache already (and an
    // update of it must not find the old cache made again).
    if (!('caches' in window) || !listing || (navigator.serviceWorker && navigator.serviceWorker.controller)) return;
    remembered.push(caches.open('little-surgeon-' + listing.version).then((c) => c.put('./' + name, response)).catch(() => {}));
  }
  function registerOfflineCopy() {
    if (!('serviceWorker' in navigator)) return;
    // register() leaves a known worker as it is; update() asks the server for
    // a new build, which replaces the offline copy from the next visit on.
    Promise.all(remembered).then(() => navigator.serviceWorker.register('sw.js')).then((r) => r.update()).catch((e) =>
      console.warn('little-surgeon: no offline copy (' + e + ')'));
  }

  async function start() {
    $('failed').hidden = true;
    $('loading').hidden = false;
    let blobs;
    try {
      blobs = await fetchAll();
    } catch (e) {
      console.error('little-surgeon: the game could not be downloaded (' + e.message + ')');
      $('loading').hidden = true;
      $('failed').hidden = false;
      return;
    }
    const [wasm, data, script] = blobs;
    const dataBuffer = await data.arrayBuffer();
    window.Module = Object.assign(window.Module || {}, {
      canvas,
      ls: Object.assign(ls, (window.Module && window.Module.ls) || {}),
      wasmBinary: new Uint8Array(await wasm.arrayBuffer()),
      getPreloadedPackage: () => dataBuffer,
      print,
      printErr: (line) => console.error(line),
      locateFile: (path) => path,
    });
    const tag = document.createElement('script');
    tag.src = URL.createObjectURL(script);
    document.body.appendChild(tag);
  }
  $('retry').addEventListener('click', () => location.reload());
  $('again').addEventListener('click', () => location.reload());

  // ---- touch: the canvas is the game's; the browser does nothing with it ----
  const stop = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    canvas.addEventListener(type, stop, { passive: false });
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('contextmenu', stop);
  document.addEventListener('selectstart', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('gesturestart', stop);

  // ---- sound: browsers keep audio off until a touch, click or key ----
  const audio = () => (window.Module && Module.SDL2 && Module.SDL2.audioContext) || null;
  function unlock() {
    const ctx = audio();
    if (!ctx || document.hidden) return;
    ls.audioUnlocked = true;
    if (ctx.state !== 'running') ctx.resume().catch(() => {});
  }
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'])
    document.addEventListener(type, unlock, { capture: true });

  // ---- a hidden page pauses the game and goes silent ----
  document.addEventListener('visibilitychange', () => {
    const ctx = audio();
    if (document.hidden) {
      if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop();
      if (ctx) ctx.suspend().catch(() => {});
    } else {
      if (window.Module && Module.resumeMainLoop && ls.exitCode === null) Module.resumeMainLoop();
      if (ctx && ls.audioUnlocked) ctx.resume().catch(() => {});
    }
  });

  // ---- full screen, offered on touch screens ----
  const full = $('fullscreen');
  const canFull = document.fullscreenEnabled && matchMedia('(pointer: coarse)').matches;
  const showFull = () => { full.hidden = !canFull || !!document.fullscreenElement; };
  full.addEventListener('click', async () => {
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      if (screen.orientation && screen.orientation.lock) await screen.orientation.lock('landscape').catch(() => {});
    } catch (e) {
      console.warn('little-surgeon: no full screen (' + e + ')');
    }
  });
  // The button sits in the letterbox bar beside or above the 16:9 picture, so it
  // covers none of the game's own buttons (its top corners hold some).
  function placeFull() {
    const { width, height } = ls.viewport();
    const side = (width - (height * 16) / 9) / 2, top = (height - (width * 9) / 16) / 2;
    const bar = Math.max(side, top, 0);
    const size = Math.max(32, Math.min(56, bar - 8));
    Object.assign(full.style, { width: size + 'px', height: size + 'px', padding: Math.round(size * 0.14) + 'px', top: (top > side ? (bar - size) / 2 : 8) + 'px',
      right: (side >= top ? (bar - size) / 2 : 8) + 'px' });
  }
  window.addEventListener('resize', placeFull);
  document.addEventListener('fullscreenchange', () => { showFull(); placeFull(); });
  placeFull();
  showFull();

  start();
})();
