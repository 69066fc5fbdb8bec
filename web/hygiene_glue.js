// Page glue for the game (linked in before the generated runtime). It passes the address's options
// to the game, keeps the save folder in the browser's persistent storage, starts sound and full
// screen on the first touch, and offers the page's view of the game as window.hygiene.
var HYGIENE_DATA_DIR = '/persistent';

Module.arguments = (function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  ['scene', 'seed'].forEach(function (name) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  });
  if (params.has('autoplay')) args.push('--autoplay');
  if (params.has('manualclock')) args.push('--manual-clock');
  return args;
})();

Module.canvas = document.getElementById('canvas');
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.warn(text); };

function hygieneCover(text) {
  var el = document.getElementById('status');
  if (!el) return;
  document.getElementById('status-text').textContent = text;
  document.getElementById('progress').hidden = true;
  el.hidden = !text;
}

// ---- Download progress -------------------------------------------------------------------------
// The bar counts the bytes of the two big files as they arrive: the WebAssembly (fetched here, so
// that its bytes can be counted while it still compiles as it streams in) and the data package
// (whose loader reports through Module.setStatus). Their full sizes are written into the page.
var hygieneProgress = { wasm: 0, data: 0, dataTotal: 0 };

function hygieneShowProgress() {
  var bar = document.getElementById('progress');
  if (!bar) return;
  var wasmTotal = Number(bar.dataset.wasm) || 1;
  var dataTotal = hygieneProgress.dataTotal || Number(bar.dataset.data) || 1;
  var done = Math.min(1, (hygieneProgress.wasm + hygieneProgress.data) / (wasmTotal + dataTotal));
  bar.firstElementChild.style.width = (100 * done).toFixed(1) + '%';
  bar.setAttribute('aria-valuenow', String(Math.round(100 * done)));
}

Module.setStatus = function (text) {
  var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
  if (!m) return;
  hygieneProgress.data = Number(m[1]);
  hygieneProgress.dataTotal = Number(m[2]);
  hygieneShowProgress();
};

Module.instantiateWasm = function (imports, receiveInstance) {
  var request = typeof hygieneFetchWasm === 'function' ? hygieneFetchWasm()
                                                       : fetch('hygiene.wasm', { credentials: 'same-origin' });
  request.then(function (response) {
    if (!response.ok) throw new Error('hygiene.wasm: HTTP ' + response.status);
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            controller.close();
            return;
          }
          hygieneProgress.wasm += chunk.value.byteLength;
          hygieneShowProgress();
          controller.enqueue(chunk.value);
        });
      },
    });
    var streamed = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
    return WebAssembly.instantiateStreaming(streamed, imports);
  }).then(function (result) {
    receiveInstance(result.instance, result.module);
  }).catch(function (err) {
    Module.onGameError('hygiene.wasm: ' + err);
  });
  return {};
};

// ---- Persistent storage ------------------------------------------------------------------------
// The save folder lives in IndexedDB. It is read before the game starts, and written back after
// every save: the save store finishes each save by renaming its temporary file over the save file,
// so a rename into the folder is the moment to sync. Syncs never overlap; one asked for while
// another runs follows it.
var hygieneSync = { running: false, again: false, count: 0, error: null, waiters: [] };

function hygieneSyncNow() {
  if (hygieneSync.running) {
    hygieneSync.again = true;
    return;
  }
  hygieneSync.running = true;
  FS.syncfs(false, function (err) {
    hygieneSync.running = false;
    if (err) {
      hygieneSync.error = String(err);
      console.warn('Saving to the browser storage failed: ' + err);
    } else {
      hygieneSync.count++;
    }
    if (hygieneSync.again) {
      hygieneSync.again = false;
      hygieneSyncNow();
      return;
    }
    hygieneSync.waiters.splice(0).forEach(function (done) { done(); });
  });
}

// ---- A copy of the save that every tab shares ----------------------------------------------------
// IndexedDB holds a save only once its sync completes, and each open tab has its own copy of the
// folder in memory. So every save is also kept at once in localStorage, which all tabs share, and
// before the game reads its save (to load it, or to merge a new save with it) the file in memory is
// replaced by that copy when the copy is newer. Newer means a higher save stamp: the time of the save
// in ms, set on the file (IndexedDB keeps it) and on the copy, and always above the stamp of the copy
// it replaces, so the stamps keep their order across tabs even when the clock goes back. Where
// localStorage throws, saving goes on without the copy.
var HYGIENE_SAVE_PATH = HYGIENE_DATA_DIR + '/save.gd';
var HYGIENE_COPY_KEY = 'hygiene.save';
// usable: false once localStorage could not be read (it is then never written); busy: the copy's own
// reads and writes of the file, which must not refresh it.
var hygieneCopy = { usable: true, busy: false };

function hygieneReadCopy() {
  if (!hygieneCopy.usable) return null;
  var text;
  try {
    text = window.localStorage.getItem(HYGIENE_COPY_KEY);
  } catch (err) {
    hygieneCopy.usable = false;
    console.warn('The page storage cannot be read; saves go only to IndexedDB: ' + err);
    return null;
  }
  if (text === null) return null;
  try {
    var copy = JSON.parse(text);
    var binary = atob(copy.bytes);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return typeof copy.stamp === 'number' ? { stamp: copy.stamp, bytes: bytes } : null;
  } catch (err) {
    return null;  // damaged: no copy (the save itself is in IndexedDB), and the next save replaces it
  }
}

function hygieneFileStamp() {
  try {
    return new Date(FS.stat(HYGIENE_SAVE_PATH).mtime).getTime();
  } catch (err) {
    return null;  // no save file in the folder
  }
}

/** Replaces the save file in memory with the shared copy when the copy is newer; true if it did. */
function hygieneTakeNewerCopy() {
  var copy = hygieneReadCopy();
  if (!copy) return false;
  var stamp = hygieneFileStamp();
  if (stamp !== null && stamp >= copy.stamp) return false;
  hygieneCopy.busy = true;
  try {
    FS.writeFile(HYGIENE_SAVE_PATH, copy.bytes);
    FS.utime(HYGIENE_SAVE_PATH, copy.stamp, copy.stamp);
    return true;
  } catch (err) {
    console.warn('The newer save of another tab could not be taken: ' + err);
    return false;
  } finally {
    hygieneCopy.busy = false;
  }
}

/** Stamps the save just written and keeps its bytes as the shared copy. */
function hygieneKeepCopy() {
  var previous = hygieneReadCopy();
  if (!hygieneCopy.usable) return;
  var stamp = Math.max(Date.now(), previous ? previous.stamp + 1 : 0);
  hygieneCopy.busy = true;
  try {
    FS.utime(HYGIENE_SAVE_PATH, stamp, stamp);
    var bytes = FS.readFile(HYGIENE_SAVE_PATH);
    var binary = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    window.localStorage.setItem(HYGIENE_COPY_KEY, JSON.stringify({ stamp: stamp, bytes: btoa(binary) }));
  } catch (err) {
    // Full, or refused: the older copy stays, and its lower stamp lets this save win over it.
    console.warn('The save could not be kept in the page storage: ' + err);
  } finally {
    hygieneCopy.busy = false;
  }
}

Module.preRun = Module.preRun || [];
// When the storage could not be read, the page never writes back to it (nor to the shared copy):
// the folder in memory lacks what the storage holds, and writing it back would drop those records.
var hygieneStorageRead = false;

Module.preRun.push(function () {
  FS.mkdir(HYGIENE_DATA_DIR);
  FS.mount(IDBFS, {}, HYGIENE_DATA_DIR);
  addRunDependency('hygiene-saves');
  FS.syncfs(true, function (err) {
    if (err) {
      hygieneSync.error = String(err);
      console.warn('The saved game could not be read from the browser storage; this visit saves nothing: ' + err);
    } else {
      hygieneStorageRead = true;
    }
    // A save whose sync the last visit did not finish, or one another tab made since: into IndexedDB.
    if (hygieneTakeNewerCopy() && hygieneStorageRead) hygieneSyncNow();
    removeRunDependency('hygiene-saves');
  });
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (!hygieneStorageRead || String(to).indexOf(HYGIENE_DATA_DIR + '/') !== 0) return;
    if (to === HYGIENE_SAVE_PATH) hygieneKeepCopy();
    hygieneSyncNow();
  };
  // The game reads its save file before it loads it and before it merges a new save with it.
  var open = FS.open;
  FS.open = function (path, flags) {
    if (!hygieneCopy.busy && path === HYGIENE_SAVE_PATH && typeof flags === 'number' && (flags & 3) === 0)
      hygieneTakeNewerCopy();
    return open.apply(this, arguments);
  };
});

// ---- First touch: sound and full screen --------------------------------------------------------
// Browsers let a page start sound, take the full screen and lock the orientation only from a user
// gesture, so the first touch (or click, or key) does all three.
var hygieneTouched = false;
var hygieneRunning = false;

function hygieneStartAudio() {
  if (hygieneTouched && hygieneRunning) Module._WebStartAudio();
}

function hygieneFullScreen() {
  var root = document.documentElement;
  if (!root.requestFullscreen || document.fullscreenElement) return;
  root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
    if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
  }).catch(function () { /* a desktop browser or one that refuses: the page still fills the window */ });
}

function hygieneFirstTouch() {
  ['touchstart', 'mousedown', 'keydown'].forEach(function (type) {
    window.removeEventListener(type, hygieneFirstTouch, true);
  });
  hygieneTouched = true;
  hygieneStartAudio();
  hygieneFullScreen();
}

['touchstart', 'mousedown', 'keydown'].forEach(function (type) {
  window.addEventListener(type, hygieneFirstTouch, true);
});

// ---- Pause ---------------------------------------------------------------------------------------
// A hidden page, or a phone turned upright while the game plays, pauses the game through its
// application pause (as a minimised desktop window does); back in view and sideways, it resumes.
// Where the browser did not lock the orientation, the game goes on in portrait once the player
// resumes it: nothing stands between the player and the game.
var hygienePortrait = window.matchMedia('(orientation: portrait)');

function hygienePageState() {
  if (!hygieneRunning) return;
  Module._WebPageState(document.hidden ? 1 : 0, hygienePortrait.matches ? 1 : 0);
}

document.addEventListener('visibilitychange', hygienePageState);
hygienePortrait.addEventListener('change', hygienePageState);

// ---- The page's view of the game ----------------------------------------------------------------
var hygieneReady = {};
hygieneReady.promise = new Promise(function (resolve) { hygieneReady.resolve = resolve; });

// The moment the first game frame is on the screen, in the page's clock (performance.now()).
function hygieneWatchFirstFrame() {
  requestAnimationFrame(function () {
    if (JSON.parse(UTF8ToString(Module._WebClock())).frames > 0) {
      window.hygiene.firstFrameMs = performance.now();
      hygieneShown();
    } else {
      hygieneWatchFirstFrame();
    }
  });
}

// The service worker keeps the page's files for the next visit, with or without a network.
function hygieneKeepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function (err) {
    console.warn('The page cannot be kept for offline play: ' + err);
  });
}

// The manifest, with the icons a browser fetches as soon as it sees it.
function hygieneLinkManifest() {
  if (document.querySelector('link[rel="manifest"]')) return;
  var link = document.createElement('link');
  link.rel = 'manifest';
  link.href = 'manifest.webmanifest';
  document.head.appendChild(link);
}

// The game shows: the manifest and the offline copy come only now, because until the first frame
// the network and the processor are the game's.
function hygieneShown() {
  hygieneLinkManifest();
  hygieneKeepOffline();
  hygieneReady.resolve();
}

// Once the first scene has loaded (web_main.cpp), the page hands itself over to the game. A page
// whose test steps the game itself draws only when the test asks, so it counts as shown at once.
Module.onGameStarted = function () {
  hygieneRunning = true;
  Module._WebPageState(document.hidden ? 1 : 0, hygienePortrait.matches ? 1 : 0, 1);
  hygieneCover('');
  hygieneStartAudio();
  if (Module.arguments.indexOf('--manual-clock') >= 0) hygieneShown();
  else hygieneWatchFirstFrame();
};
Module.onGameQuit = function () {
  window.hygiene.state = 'quit';
  hygieneCover('Obrigado por jogar! Você já pode fechar esta página.');
};
Module.onGameError = function (why) {
  window.hygiene.state = 'error';
  hygieneCover('O jogo não pôde começar neste navegador.');
  console.error(why);
};

window.hygiene = {
  state: 'loading',
  /** When the first game frame showed, in ms of performance.now(); null before. */
  firstFrameMs: null,
  /** Resolves once the game runs and its first frame shows (at once on a page with ?manualclock). */
  ready: hygieneReady.promise.then(function () {
    if (window.hygiene.state === 'loading') window.hygiene.state = 'running';
  }),
  /** The run's report, as the desktop program's --report writes it (plus a "web" section). */
  report: function () { return JSON.parse(UTF8ToString(Module._WebReport())); },
  /** A named object's place on the canvas in CSS pixels from its top-left corner, or null. */
  locate: function (name) { return JSON.parse(Module.ccall('WebLocate', 'string', ['string'], [name])); },
  /** The touchable objects with a tag ("People"): a list of {name, x, y} in CSS pixels. */
  locateTagged: function (tag) { return JSON.parse(Module.ccall('WebLocateTagged', 'string', ['string'], [tag])); },
  /** The game's own clock: {frames, seconds} run so far. */
  clock: function () { return JSON.parse(UTF8ToString(Module._WebClock())); },
  /** Runs frames of a sixtieth of a second at once; only on a page opened with ?manualclock. */
  advance: function (frames) { Module._WebAdvance(frames); },
  /** Resolves when every save so far has reached the browser storage. */
  whenSaved: function () {
    if (!hygieneSync.running) return Promise.resolve();
    return new Promise(function (done) { hygieneSync.waiters.push(done); });
  },
  /** Completed syncs to the browser storage, and the last sync error. */
  saveSyncs: function () { return { count: hygieneSync.count, error: hygieneSync.error }; },
  soundStarted: function () { return hygieneTouched; },
};
