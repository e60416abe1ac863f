// Linked into the game's script (--pre-js): mounts the browser's persistent
// storage (IndexedDB) on /data and reads it in before main() runs, so the
// settings store opens its file there like on the desktop. A browser that
// refuses IndexedDB (private windows, blocked storage) leaves a reason for the
// game, which then keeps its settings in memory and says so in one line.
Module.ls = Module.ls || {};
Module.preRun = [].concat(Module.preRun || [], function mountStorage() {
  var ls = Module.ls;
  // emscripten's IDBFS aborts the whole program where there is no IndexedDB.
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    ls.storageProblem = 'this browser offers no IndexedDB';
    return;
  }
  try {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    ls.storageProblem = 'cannot mount IndexedDB: ' + e;
    return;
  }
  addRunDependency('ls-storage');
  var read = function (err) {
    if (err) ls.storageProblem = 'cannot read IndexedDB: ' + (err.message || err);
    removeRunDependency('ls-storage');
  };
  try {
    FS.syncfs(true, read);
  } catch (e) {
    read(e);  // no IndexedDB at all throws at once
  }
  // One write to IndexedDB at a time; a change made during one is written after it.
  var writing = false, again = false;
  ls.flushStorage = function () {
    if (ls.storageProblem) return;
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.error('little-surgeon: cannot write settings to IndexedDB: ' + err);
      if (again) { again = false; ls.flushStorage(); }
    });
  };
});
