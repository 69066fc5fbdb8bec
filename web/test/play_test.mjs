// The web page played by touch, on the game's own clock: the splash, the menus and each
// mini-game, the page's canvas and sound, and the pause when the page is hidden or turned
// upright. Every wait counts game frames, so no case depends on how fast the machine is.
// Screenshots go to build-web/screenshots. Run it with web/test/run.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { PAGE_DIR, PHONE, Phone, distance, launchPhone, line, timeShown } from './phone.mjs';
import { startServer } from './serve.mjs';

const MAX_DOWNLOAD = 10 * 1000 * 1000;

let served;
let userDataDir;
let phone;

before(async () => {
  served = await startServer(PAGE_DIR);
  userDataDir = mkdtempSync(join(tmpdir(), 'hygiene-chromium-'));
  phone = new Phone(await launchPhone(userDataDir), served.url, { manual: true });
});

after(async () => {
  await phone?.context.close();
  served?.server.close();
  if (userDataDir) rmSync(userDataDir, { recursive: true, force: true });
});

const canvas = () =>
  phone.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    const covers = [...document.querySelectorAll('.cover')].filter((e) => getComputedStyle(e).display !== 'none');
    return { css: [r.left, r.top, r.width, r.height], pixels: [c.width, c.height], covers: covers.length };
  });

/** Waits for the canvas at w×h CSS pixels and the game drawing into it. */
async function untilScreen(w, h) {
  // The browser resizes the canvas on its own schedule, with its resize event; the game then
  // takes the new size on its next frame.
  await phone.page.waitForFunction(
    ([pw, ph]) => {
      const c = document.getElementById('canvas');
      return Math.abs(c.width - pw) <= 1 && Math.abs(c.height - ph) <= 1;
    },
    [w * PHONE.dpr, h * PHONE.dpr],
    { polling: 50, timeout: 20000 },
  );
  await phone.until(
    `the game at ${w}×${h}`,
    // The game takes the canvas's width; upright it keeps its shape and leaves bands above and
    // below.
    ([pw, ph]) => {
      const s = window.hygiene.report().web.screen;
      return Math.abs(s[0] - pw) <= 1 && s[1] <= ph + 1;
    },
    [w * PHONE.dpr, h * PHONE.dpr],
    2,
  );
}

test('the page fills the phone screen at the device pixel ratio, sideways and upright', async (t) => {
  await phone.open();
  const files = served.stats.files;
  const download = ['/hygiene.js', '/hygiene.wasm', '/hygiene.data'].map((f) => files[f] ?? 0);
  const total = download.reduce((a, b) => a + b, 0);
  t.diagnostic(`download, compressed: ${(total / 1e6).toFixed(2)} MB (js ${download[0]}, wasm ${download[1]}, data ${download[2]} bytes)`);
  assert.ok(download.every((n) => n > 0), 'the page loads its script, its WebAssembly and its data');
  assert.ok(total <= MAX_DOWNLOAD, `the download is ${total} bytes, over ${MAX_DOWNLOAD}`);

  let c = await canvas();
  assert.deepEqual(c.css, [0, 0, PHONE.width, PHONE.height], 'the canvas covers the whole screen');
  assert.ok(Math.abs(c.pixels[0] - PHONE.width * PHONE.dpr) <= 1, `canvas width ${c.pixels[0]} px`);
  assert.ok(Math.abs(c.pixels[1] - PHONE.height * PHONE.dpr) <= 1, `canvas height ${c.pixels[1]} px`);
  assert.equal(c.covers, 0, 'nothing covers the game once it runs');
  await phone.frames(30);
  let r = await phone.report();
  assert.deepEqual(r.web.screen, c.pixels, 'the game draws at the canvas size in device pixels');
  assert.equal(r.web.device_pixel_ratio, PHONE.dpr);
  assert.equal(r.web.page_paused, false);
  assert.equal(r.final_scene, 'Splash');
  assert.ok(r.texts.includes('Korvel Estúdio'), JSON.stringify(r.texts));
  await phone.shot('01-splash');

  // Turned upright, the game pauses and shows itself in portrait, with nothing over it: a browser
  // that cannot lock the orientation leaves the player to play that way.
  await phone.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await untilScreen(PHONE.height, PHONE.width);
  c = await canvas();
  r = await phone.report();
  assert.deepEqual(c.css, [0, 0, PHONE.height, PHONE.width]);
  assert.equal(r.web.screen[0], c.pixels[0], 'the game takes the upright canvas width');
  assert.ok(r.web.screen[1] <= c.pixels[1], `the game fits the upright canvas: ${r.web.screen}`);
  assert.equal(c.covers, 0, 'no message stands in front of the game');
  assert.equal(r.web.page_paused, true, 'turning upright pauses the game');
  await phone.shot('02-portrait');
  await phone.page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  await untilScreen(PHONE.width, PHONE.height);
  r = await phone.report();
  assert.deepEqual(r.web.screen, (await canvas()).pixels);
  assert.equal(r.web.page_paused, false, 'turned back sideways, the game goes on');
});

test('a page opened upright plays at once; hidden, it pauses until it shows again', async () => {
  await phone.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await phone.open();
  assert.equal((await phone.report()).web.page_paused, false, 'opened upright, the game is not paused');
  // The page hidden (another app in front) and shown again, as the browser reports it.
  const visibility = (hidden) =>
    phone.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await visibility(true);
  assert.equal((await phone.report()).web.page_paused, true, 'the game heard the pause at once');
  await visibility(false);
  await phone.frames(2);
  assert.equal((await phone.report()).web.page_paused, false);
  await phone.page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  await untilScreen(PHONE.width, PHONE.height);
  assert.deepEqual(await phone.gameErrors(), []);
});

test('the first touch starts the sound; the splash leads to the main menu', async () => {
  await phone.open();
  let r = await phone.report();
  assert.equal(r.web.audio_open, false, 'no sound before a touch (the browsers rule)');
  await phone.tap({ x: 100, y: 100 });
  await phone.until('sound on', () => window.hygiene.report().web.audio_open === true, null, 2);
  const state = await phone.page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext.state);
  assert.equal(state, 'running');
  await phone.untilScene('MenuScene');
  await phone.frames(72);
  r = await phone.report();
  assert.deepEqual(r.scenes_visited, ['Splash', 'MenuScene']);
  for (const text of ['Hora da Higiene', 'Jogar', 'Créditos']) assert.ok(r.texts.includes(text), text);
  await phone.shot('03-main-menu');

  // Only the first finger down is the pointer: a second finger's tap on a button does nothing.
  const play = await phone.locate('PlayButton');
  const first = { x: 40, y: PHONE.height - 40, id: 1, radiusX: 5, radiusY: 5, force: 1 };
  const second = { x: play.x, y: play.y, id: 2, radiusX: 5, radiusY: 5, force: 1 };
  await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  await phone.frames(9);
  await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
  await phone.frames(9);
  await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [first] });
  await phone.frames(90);
  await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await phone.frames(18);
  assert.equal((await phone.report()).final_scene, 'MenuScene', 'a second finger pressed the button');

  await phone.tapInto('PlayButton', 'MenuScene2');
  await phone.frames(72);
  r = await phone.report();
  for (const text of ['Lavar as mãos', 'Espirro e máscara', 'Distanciamento'])
    assert.ok(r.texts.includes(text), `${text} in ${JSON.stringify(r.texts)}`);
  await phone.shot('04-choose-game');
  assert.deepEqual(await phone.gameErrors(), []);
});

test('upright, where the browser keeps the portrait, touches land in the letterboxed game', async () => {
  await phone.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await phone.open();
  await phone.tap({ x: PHONE.height / 2, y: PHONE.width / 2 }); // the first touch: sound and full screen
  await phone.untilScene('MenuScene');
  await phone.frames(72); // the menu's fade
  const s = (await phone.report()).web.screen;
  assert.ok(s[1] < (await canvas()).pixels[1], `the game is letterboxed upright: ${s}`);
  // One tap each, after the fades: a touch that misses does not get another try here.
  await phone.tap(await phone.locate('PlayButton'));
  await phone.untilScene('MenuScene2', 2);
  await phone.frames(72);
  const r = await phone.report();
  for (const text of ['Lavar as mãos', 'Espirro e máscara', 'Distanciamento'])
    assert.ok(r.texts.includes(text), `${text} in ${JSON.stringify(r.texts)}`);
  await phone.shot('04b-choose-game-upright');
  await phone.chooseGame('HandWashingButton', 'HandWashing');
  await phone.untilShown('InfoCloseButton');
  await phone.tap(await phone.locate('InfoCloseButton'));
  await phone.frames(40);
  assert.equal(await phone.locate('InfoCloseButton'), null, 'the info panel closed under the finger');
  await phone.shot('05b-handwashing-upright');
  assert.equal((await phone.report()).web.page_paused, false);
  assert.deepEqual(await phone.gameErrors(), []);
  await phone.page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  await untilScreen(PHONE.width, PHONE.height);
});

test('hand washing: the marker follows a rubbing finger', async (t) => {
  await phone.intoGame('HandWashingButton', 'HandWashing');
  let r = await phone.report();
  assert.ok(r.texts.includes('Vamos lavar as mãos!'), JSON.stringify(r.texts));
  await phone.shot('05-handwashing-info');
  await phone.tapAway('InfoCloseButton');

  await phone.untilShown('Marker0');
  const start = await phone.locate('Marker0');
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
  await phone.touch('touchStart', start);
  await phone.frames(6);
  for (const [i, p] of moves.entries()) {
    await phone.touch('touchMove', p);
    await phone.frames(3);
    if (i % 10 === 0) {
      const now = await phone.locate('Marker0');
      if (now) farthest = Math.max(farthest, distance(now, start));
    }
  }
  await phone.touch('touchEnd');
  await phone.frames(18);
  t.diagnostic(`marker moved up to ${farthest.toFixed(1)} CSS px from its start`);
  assert.ok(farthest > 10, 'the marker moved under the finger');
  await phone.shot('06-handwashing-play');
  r = await phone.report();
  assert.equal(r.final_scene, 'HandWashing');
  const loops = r.texts.find((s) => s.startsWith('Voltas:'));
  t.diagnostic(`${loops}; ${r.texts.find((s) => s.startsWith('Pontos:'))}`);
  assert.ok(/^Voltas: [1-9]/.test(loops ?? ''), `the rubbing finished loops: ${JSON.stringify(r.texts)}`);
  assert.deepEqual(await phone.gameErrors(), []);
});

test('sneeze and mask: masks drag by touch and people take taps', async (t) => {
  await phone.intoGame('SneezeButton', 'SneezeMask');
  await phone.until('a person', () => window.hygiene.locateTagged('People').length > 0, null, 15);
  const mask = await phone.locate('TrayMask1');
  assert.ok(mask, 'the tray shows a mask');
  // Carried through the open floor the mask stays under the finger; over a person it sits on them.
  const open = { x: PHONE.width / 2, y: PHONE.height - 90 };
  let offFinger = Infinity;
  let offPerson = Infinity;
  await phone.drag(line(mask, open, 8), async (finger) => {
    await phone.frames(9);
    const m = await phone.locate('TrayMask1');
    offFinger = m ? distance(m, finger) : Infinity;
    const person = (await phone.locateTagged('People'))[0];
    for (const p of line(finger, person, 8)) {
      await phone.touch('touchMove', p);
      await phone.frames(3);
    }
    await phone.frames(9);
    const onPerson = await phone.locate('TrayMask1');
    const people = await phone.locateTagged('People');
    offPerson = onPerson ? Math.min(...people.map((q) => distance(q, onPerson))) : Infinity;
  });
  t.diagnostic(`mask ${offFinger.toFixed(1)} CSS px from the finger, then ${offPerson.toFixed(1)} px from a person`);
  assert.ok(offFinger < 25, 'the mask follows the finger');
  assert.ok(offPerson < 25, 'the mask sits on the person under the finger');
  await phone.shot('07-sneeze-mask-dragged');

  // Tap whoever is on the screen for a while, as a player watching for sneezes would.
  for (let round = 0; round < 10; round++) {
    for (const p of await phone.locateTagged('People')) await phone.tap(p);
    await phone.frames(18);
  }
  const r = await phone.report();
  assert.equal(r.final_scene, 'SneezeMask');
  assert.ok(r.texts.some((s) => s.startsWith('Evitados:')), JSON.stringify(r.texts));
  assert.ok(timeShown(r.texts) >= 3, `the round clock runs: ${JSON.stringify(r.texts)}`);
  await phone.shot('08-sneeze-play');

  // Turned upright mid-round: the game pauses, shown upright, and its clock stops; turned back,
  // the player resumes and the round plays on.
  await phone.page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await untilScreen(PHONE.height, PHONE.width);
  await phone.frames(2);
  const paused = await phone.report();
  assert.equal(paused.web.page_paused, true);
  await phone.frames(180);
  assert.equal(timeShown((await phone.report()).texts), timeShown(paused.texts), 'the clock stopped in the pause');
  await phone.shot('08b-sneeze-paused-upright');
  await phone.page.setViewportSize({ width: PHONE.width, height: PHONE.height });
  await untilScreen(PHONE.width, PHONE.height);
  assert.equal((await phone.report()).web.page_paused, false);
  await phone.tapAway('ContinueButton');
  await phone.frames(150);
  const resumed = await phone.report();
  assert.ok(timeShown(resumed.texts) > timeShown(paused.texts), `the round goes on: ${JSON.stringify(resumed.texts)}`);
  assert.deepEqual(await phone.gameErrors(), []);
});

test('distancing: a person carried by touch goes where the finger lets go', async (t) => {
  await phone.intoGame('DistancingButton', 'Distancing');
  await phone.until('a person', () => window.hygiene.locateTagged('People').length > 0, null, 15);
  const person = (await phone.locateTagged('People'))[0];
  const drop = {
    x: person.x < PHONE.width / 2 ? person.x + 160 : person.x - 160,
    y: Math.min(Math.max(person.y, 140), PHONE.height - 100),
  };
  await phone.drag(line(person, drop, 10), () => phone.frames(9));
  const nearest = Math.min(...(await phone.locateTagged('People')).map((p) => distance(p, drop)));
  t.diagnostic(`nearest person ${nearest.toFixed(1)} CSS px from the drop point`);
  assert.ok(nearest < 60, 'the person was carried to the drop point');
  const r = await phone.report();
  assert.equal(r.final_scene, 'Distancing');
  assert.ok(r.texts.includes('Pontos'), JSON.stringify(r.texts));
  await phone.doubleTap(drop); // the mask
  await phone.frames(60);
  const later = await phone.report();
  assert.ok(timeShown(later.texts) >= 1, `the round clock runs: ${JSON.stringify(later.texts)}`);
  await phone.shot('09-distancing-play');

  // Left alone, the crowd closes in and the round ends with its score in the report.
  await phone.until('the end of the round', () => window.hygiene.report().texts.includes('Fim de jogo'), null, 180);
  await phone.frames(48);
  const end = await phone.report();
  assert.ok(end.scores.distancing, JSON.stringify(end.scores));
  assert.ok(end.texts.includes(`Pontuação\n${end.scores.distancing.score}`), JSON.stringify(end.texts));
  await phone.shot('10-distancing-end');
  assert.deepEqual(await phone.gameErrors(), []);
});

test('no script errors on the page', () => {
  assert.deepEqual(phone.errors, []);
});
