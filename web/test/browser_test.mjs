// The web page in a real browser: Debian's Chromium, headless, emulating a phone held sideways
// with a touch screen. It plays through the splash, the menus and each mini-game by touch only,
// reads the game's own report (window.hygiene.report(), the desktop --report) for scene changes
// and texts, and saves screenshots to build-web/screenshots. Run it with web/test/run.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from './serve.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE_DIR = join(ROOT, 'build-web/page');
const SHOTS = join(ROOT, 'build-web/screenshots');
const NPM_DIR = process.env.HYGIENE_WEB_NPM || join(ROOT, 'build-web/npm');
const { chromium } = createRequire(join(NPM_DIR, 'package.json'))('playwright-core');

// A 6-inch Android phone held sideways.
const PHONE = { width: 915, height: 412, dpr: 2.625 };
const PHONE_UA =
  'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/150.0.0.0 Mobile Safari/537.36';
const MAX_DOWNLOAD = 10 * 1000 * 1000;

let served;
let context;
let page;
let cdp;
let userDataDir;
const pageErrors = [];

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH (apt-get install ${name})`);
}

before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  served = await startServer(PAGE_DIR);
  userDataDir = mkdtempSync(join(tmpdir(), 'hygiene-chromium-'));
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
  ];
  if (asRoot) args.push('--no-sandbox'); // Chromium's sandbox refuses to start as root
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: findOnPath('chromium'),
    headless: true,
    chromiumSandbox: !asRoot,
    args,
    viewport: { width: PHONE.width, height: PHONE.height },
    screen: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.dpr,
    isMobile: true,
    hasTouch: true,
    userAgent: PHONE_UA,
  });
  page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (e) => pageErrors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') pageErrors.push(m.text());
  });
  cdp = await context.newCDPSession(page);
});

after(async () => {
  await context?.close();
  served?.server.close();
  if (userDataDir) rmSync(userDataDir, { recursive: true, force: true });
});

// ---- Page helpers -------------------------------------------------------------------------------
const report = () => page.evaluate(() => window.hygiene.report());
const locate = (name) => page.evaluate((n) => window.hygiene.locate(n), name);
const locateTagged = (tag) => page.evaluate((t) => window.hygiene.locateTagged(t), tag);
const pause = (ms) => page.waitForTimeout(ms);
const shot = (name) => page.screenshot({ path: join(SHOTS, `${name}.png`) });
const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

async function openGame() {
  await page.goto(`${served.url}index.html?seed=7`);
  await page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running', null, { timeout: 60000 });
}

async function waitFor(what, fn, arg, timeout = 20000) {
  try {
    await page.waitForFunction(fn, arg, { timeout, polling: 200 });
  } catch (e) {
    const r = await report();
    throw new Error(`${what}: not within ${timeout} ms (scene ${r.final_scene}, texts ${JSON.stringify(r.texts)})`);
  }
}

const waitScene = (name, timeout) =>
  waitFor(`scene ${name}`, (n) => window.hygiene.report().final_scene === n, name, timeout);

// Real touch events, as a finger makes them (the page sees touchstart/touchmove/touchend).
async function touch(type, p) {
  const touchPoints = type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 5, radiusY: 5, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
}

async function tap(p) {
  await touch('touchStart', p);
  await pause(90);
  await touch('touchEnd');
  await pause(90);
}

async function doubleTap(p) {
  await tap(p);
  await tap(p);
}

/** Drags a finger through `points`, one frame or so per point; `during` runs before lifting. */
async function drag(points, during) {
  await touch('touchStart', points[0]);
  await pause(120);
  for (const p of points.slice(1)) {
    await touch('touchMove', p);
    await pause(60);
  }
  if (during) await during(points[points.length - 1]);
  await touch('touchEnd');
  await pause(120);
}

function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => ({
    x: from.x + ((to.x - from.x) * i) / steps,
    y: from.y + ((to.y - from.y) * i) / steps,
  }));
}

/** Taps a named button until the game shows `scene` (a fade may still cover the first tap). */
async function tapInto(button, scene) {
  for (let attempt = 0; attempt < 4; attempt++) {
    await waitFor(`${button} on screen`, (n) => window.hygiene.locate(n) !== null, button);
    await tap(await locate(button));
    try {
      await waitScene(scene, 4000);
      return;
    } catch {
      // the tap landed during a fade; again
    }
  }
  await waitScene(scene, 1);
}

/** Taps a named button until it leaves the screen. */
async function tapAway(button) {
  for (let attempt = 0; attempt < 4; attempt++) {
    const p = await locate(button);
    if (!p) return;
    await tap(p);
    await pause(700);
  }
  assert.equal(await locate(button), null, `${button} still shows after four taps`);
}

async function gameErrors() {
  return (await report()).log.filter((l) => l.startsWith('Error:'));
}

/** From the splash to a mini-game, by touch only. */
async function intoGame(button, scene) {
  await openGame();
  await tap({ x: PHONE.width / 2, y: PHONE.height / 2 }); // the first touch: sound and full screen
  await waitScene('MenuScene');
  await tapInto('PlayButton', 'MenuScene2');
  // A mini-game opens on its tutorial pages; the button on the last one starts it.
  await waitFor(`${button} on screen`, (n) => window.hygiene.locate(n) !== null, button);
  await pause(1000); // the menu's own fade
  await tap(await locate(button));
  await waitFor('the tutorial', () => window.hygiene.locate('TutorialNextButton') !== null);
  await tapAway('TutorialNextButton');
  await waitScene(scene);
  await pause(1200); // the fade into the scene
}

function timeShown(texts) {
  const clock = texts.map((t) => /(\d+) s\b/.exec(t)).find(Boolean);
  return clock ? Number(clock[1]) : -1;
}

// ---- Tests --------------------------------------------------------------------------------------
test('the page fills the phone screen in landscape at the device pixel ratio', async (t) => {
  await openGame();
  const files = served.stats.files;
  const download = ['/hygiene.js', '/hygiene.wasm', '/hygiene.data'].map((f) => files[f] ?? 0);
  const total = download.reduce((a, b) => a + b, 0);
  t.diagnostic(`download: ${(total / 1e6).toFixed(2)} MB (js ${download[0]}, wasm ${download[1]}, data ${download[2]} bytes)`);
  assert.ok(download.every((n) => n > 0), 'the page loads its script, its WebAssembly and its data');
  assert.ok(total <= MAX_DOWNLOAD, `the download is ${total} bytes, over ${MAX_DOWNLOAD}`);

  const canvas = () =>
    page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return {
        css: [r.left, r.top, r.width, r.height],
        pixels: [c.width, c.height],
        rotateHint: getComputedStyle(document.getElementById('rotate')).display,
      };
    });
  let c = await canvas();
  assert.deepEqual(c.css, [0, 0, PHONE.width, PHONE.height], 'the canvas covers the whole screen');
  assert.ok(Math.abs(c.pixels[0] - PHONE.width * PHONE.dpr) <= 1, `canvas width ${c.pixels[0]} px`);
  assert.ok(Math.abs(c.pixels[1] - PHONE.height * PHONE.dpr) <= 1, `canvas height ${c.pixels[1]} px`);
  assert.equal(c.rotateHint, 'none');
  await pause(500);
  let r = await report();
  assert.deepEqual(r.web.screen, c.pixels, 'the game draws at the canvas size in device pixels');
  assert.equal(r.web.device_pixel_ratio, PHONE.dpr);
  assert.equal(r.final_scene, 'Splash');
  assert.ok(r.texts.includes('Korvel Estúdio'), JSON.stringify(r.texts));
  await shot('01-splash');

  // Held upright, the page asks to turn the phone; turned back, the game takes the new size.
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await pause(400);
  assert.equal((await canvas()).rotateHint, 'flex');
  await shot('02-portrait-hint');
  await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  await waitFor(
    'the game back at the landscape size',
    ([w, h]) => {
      const s = window.hygiene.report().web.screen;
      return Math.abs(s[0] - w) <= 1 && Math.abs(s[1] - h) <= 1;
    },
    [PHONE.width * PHONE.dpr, PHONE.height * PHONE.dpr],
  );
  c = await canvas();
  assert.equal(c.rotateHint, 'none');
  r = await report();
  assert.deepEqual(r.web.screen, c.pixels);
});

test('the first touch starts the sound; the splash leads to the main menu', async () => {
  await openGame();
  let r = await report();
  assert.equal(r.web.audio_open, false, 'no sound before a touch (the browsers rule)');
  await tap({ x: 100, y: 100 });
  await waitFor('sound on', () => window.hygiene.report().web.audio_open === true, null, 5000);
  const state = await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext.state);
  assert.equal(state, 'running');
  await waitScene('MenuScene');
  await pause(1200);
  r = await report();
  assert.deepEqual(r.scenes_visited, ['Splash', 'MenuScene']);
  for (const text of ['Hora da Higiene', 'Jogar', 'Créditos']) assert.ok(r.texts.includes(text), text);
  await shot('03-main-menu');

  // Only the first finger down is the pointer: a second finger's tap on a button does nothing.
  const play = await locate('PlayButton');
  const first = { x: 40, y: PHONE.height - 40, id: 1, radiusX: 5, radiusY: 5, force: 1 };
  const second = { x: play.x, y: play.y, id: 2, radiusX: 5, radiusY: 5, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  await pause(150);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
  await pause(150);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [first] });
  await pause(1500);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await pause(300);
  assert.equal((await report()).final_scene, 'MenuScene', 'a second finger pressed the button');

  await tapInto('PlayButton', 'MenuScene2');
  await pause(1200);
  r = await report();
  for (const text of ['Lavar as mãos', 'Espirro e máscara', 'Distanciamento'])
    assert.ok(r.texts.includes(text), `${text} in ${JSON.stringify(r.texts)}`);
  await shot('04-choose-game');
  assert.deepEqual(await gameErrors(), []);
});

test('hand washing: the marker follows a rubbing finger', async (t) => {
  await intoGame('HandWashingButton', 'HandWashing');
  let r = await report();
  assert.ok(r.texts.includes('Vamos lavar as mãos!'), JSON.stringify(r.texts));
  await shot('05-handwashing-info');
  await tapAway('InfoCloseButton');

  await waitFor('the first marker', () => window.hygiene.locate('Marker0') !== null, null);
  const start = await locate('Marker0');
  // Up and down through the marker in small moves, the way a finger rubs, all in one touch. The
  // first step's path is upright; the marker follows the finger's movement along it.
  const stroke = (from, dy, steps) => line(from, { x: from.x, y: from.y + dy }, steps).slice(1);
  const moves = [];
  let at = start;
  for (const dy of [-110, 220, -220, 220, -220, 220, -110]) {
    const part = stroke(at, dy, Math.abs(dy) / 5);
    moves.push(...part);
    at = part[part.length - 1];
  }
  let farthest = 0;
  await touch('touchStart', start);
  await pause(120);
  for (const [i, p] of moves.entries()) {
    await touch('touchMove', p);
    await pause(45);
    if (i % 10 === 0) {
      const now = await locate('Marker0');
      if (now) farthest = Math.max(farthest, distance(now, start));
    }
  }
  await touch('touchEnd');
  await pause(300);
  t.diagnostic(`marker moved up to ${farthest.toFixed(1)} CSS px from its start`);
  assert.ok(farthest > 10, 'the marker moved under the finger');
  await shot('06-handwashing-play');
  r = await report();
  assert.equal(r.final_scene, 'HandWashing');
  const loops = r.texts.find((s) => s.startsWith('Voltas:'));
  t.diagnostic(`${loops}; ${r.texts.find((s) => s.startsWith('Pontos:'))}`);
  assert.ok(/^Voltas: [1-9]/.test(loops ?? ''), `the rubbing finished loops: ${JSON.stringify(r.texts)}`);
  t.diagnostic(`frame time: engine ${JSON.stringify(r.frame_ms)} ms, between frames ${JSON.stringify(r.web.frame_interval_ms)} ms`);
  assert.deepEqual(await gameErrors(), []);
});

test('sneeze and mask: masks drag by touch and people take taps', async (t) => {
  await intoGame('SneezeButton', 'SneezeMask');
  await waitFor('a person', () => window.hygiene.locateTagged('People').length > 0, null, 15000);
  const mask = await locate('TrayMask1');
  assert.ok(mask, 'the tray shows a mask');
  // Carried through the open floor the mask stays under the finger; over a person it sits on them.
  const open = { x: PHONE.width / 2, y: PHONE.height - 90 };
  let offFinger = Infinity;
  let offPerson = Infinity;
  await drag(line(mask, open, 8), async (finger) => {
    await pause(150);
    const m = await locate('TrayMask1');
    offFinger = m ? distance(m, finger) : Infinity;
    const person = (await locateTagged('People'))[0];
    for (const p of line(finger, person, 8)) {
      await touch('touchMove', p);
      await pause(60);
    }
    await pause(150);
    const onPerson = await locate('TrayMask1');
    const people = await locateTagged('People');
    offPerson = onPerson ? Math.min(...people.map((q) => distance(q, onPerson))) : Infinity;
  });
  t.diagnostic(`mask ${offFinger.toFixed(1)} CSS px from the finger, then ${offPerson.toFixed(1)} px from a person`);
  assert.ok(offFinger < 25, 'the mask follows the finger');
  assert.ok(offPerson < 25, 'the mask sits on the person under the finger');
  await shot('07-sneeze-mask-dragged');

  // Tap whoever is on the screen for a while, as a player watching for sneezes would.
  for (let round = 0; round < 10; round++) {
    for (const p of await locateTagged('People')) await tap(p);
    await pause(300);
  }
  const r = await report();
  assert.equal(r.final_scene, 'SneezeMask');
  assert.ok(r.texts.some((s) => s.startsWith('Evitados:')), JSON.stringify(r.texts));
  assert.ok(timeShown(r.texts) >= 3, `the round clock runs: ${JSON.stringify(r.texts)}`);
  await shot('08-sneeze-play');
  t.diagnostic(`frame time: engine ${JSON.stringify(r.frame_ms)} ms, between frames ${JSON.stringify(r.web.frame_interval_ms)} ms`);
  assert.deepEqual(await gameErrors(), []);
});

test('distancing: a person carried by touch goes where the finger lets go', async (t) => {
  await intoGame('DistancingButton', 'Distancing');
  await waitFor('a person', () => window.hygiene.locateTagged('People').length > 0, null, 15000);
  const person = (await locateTagged('People'))[0];
  const drop = {
    x: person.x < PHONE.width / 2 ? person.x + 160 : person.x - 160,
    y: Math.min(Math.max(person.y, 140), PHONE.height - 100),
  };
  await drag(line(person, drop, 10), () => pause(150));
  const r = await report();
  const nearest = Math.min(...(await locateTagged('People')).map((p) => distance(p, drop)));
  t.diagnostic(`nearest person ${nearest.toFixed(1)} CSS px from the drop point`);
  assert.ok(nearest < 60, 'the person was carried to the drop point');
  assert.equal(r.final_scene, 'Distancing');
  assert.ok(r.texts.includes('Pontos'), JSON.stringify(r.texts));
  assert.ok(timeShown(r.texts) >= 1, `the round clock runs: ${JSON.stringify(r.texts)}`);
  await doubleTap(drop); // the mask
  await pause(500);
  await shot('09-distancing-play');

  // Left alone, the crowd closes in and the round ends with its score in the report.
  await waitFor('the end of the round', () => window.hygiene.report().texts.includes('Fim de jogo'), null, 90000);
  await pause(800);
  const end = await report();
  assert.ok(end.scores.distancing, JSON.stringify(end.scores));
  assert.ok(end.texts.includes(`Pontuação\n${end.scores.distancing.score}`), JSON.stringify(end.texts));
  await shot('10-distancing-end');
  t.diagnostic(`frame time: engine ${JSON.stringify(r.frame_ms)} ms, between frames ${JSON.stringify(r.web.frame_interval_ms)} ms`);
  assert.deepEqual(await gameErrors(), []);
});

test('every save reaches the browser storage and outlives a reload', async () => {
  await openGame();
  const syncs = () => page.evaluate(() => window.hygiene.saveSyncs());
  const first = await syncs();
  assert.equal(first.error, null);
  for (const [i, value] of [1234, 5678].entries()) {
    assert.equal(await page.evaluate((v) => window.hygiene.saveInt('webTest', v), value), true);
    await page.evaluate(() => window.hygiene.whenSaved());
    assert.equal((await syncs()).count, first.count + i + 1, 'one sync per save');
  }
  await openGame(); // a new page: its file system starts empty and is read from the storage
  assert.equal(await page.evaluate(() => window.hygiene.loadInt('webTest')), 5678);
  assert.equal((await syncs()).error, null);
});

test('no script errors on the page', () => {
  assert.deepEqual(pageErrors, []);
});
