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
  return args;
})();

Module.canvas = document.getElementById('canvas');
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.warn(text); };

function hygieneCover(text) {
  var el = document.getElementById('status');
  if (!el) return;
  el.textContent = text;
  el.hidden = !text;
}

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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(HYGIENE_DATA_DIR);
  FS.mount(IDBFS, {}, HYGIENE_DATA_DIR);
  addRunDependency('hygiene-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('The saved game could not be read from the browser storage: ' + err);
    removeRunDependency('hygiene-saves');
  });
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf(HYGIENE_DATA_DIR + '/') === 0) hygieneSyncNow();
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

// ---- The page's view of the game ----------------------------------------------------------------
var hygieneReady = {};
hygieneReady.promise = new Promise(function (resolve) { hygieneReady.resolve = resolve; });

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  hygieneRunning = true;
  hygieneCover('');
  hygieneStartAudio();
  hygieneReady.resolve();
});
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
  /** Resolves once the game runs. */
  ready: hygieneReady.promise.then(function () {
    if (window.hygiene.state === 'loading') window.hygiene.state = 'running';
  }),
  /** The run's report, as the desktop program's --report writes it (plus a "web" section). */
  report: function () { return JSON.parse(UTF8ToString(Module._WebReport())); },
  /** A named object's place on the canvas in CSS pixels from its top-left corner, or null. */
  locate: function (name) { return JSON.parse(Module.ccall('WebLocate', 'string', ['string'], [name])); },
  /** The touchable objects with a tag ("People"): a list of {name, x, y} in CSS pixels. */
  locateTagged: function (tag) { return JSON.parse(Module.ccall('WebLocateTagged', 'string', ['string'], [tag])); },
  /** Save probe: stores a number through the game's save store; true when it was written. */
  saveInt: function (key, value) { return Module.ccall('WebSaveInt', 'number', ['string', 'number'], [key, value]) === 1; },
  /** Save probe: the number stored under key in the save file, or null. */
  loadInt: function (key) { return JSON.parse(Module.ccall('WebLoadInt', 'string', ['string'], [key])); },
  /** Resolves when every save so far has reached the browser storage. */
  whenSaved: function () {
    if (!hygieneSync.running) return Promise.resolve();
    return new Promise(function (done) { hygieneSync.waiters.push(done); });
  },
  /** Completed syncs to the browser storage, and the last sync error. */
  saveSyncs: function () { return { count: hygieneSync.count, error: hygieneSync.error }; },
  soundStarted: function () { return hygieneTouched; },
};
