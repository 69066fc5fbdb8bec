// What the browser tests share: Debian's Chromium started as a phone held sideways with a touch
// screen, and a Phone that plays the page by real touch events and reads the game's own report
// (window.hygiene.report(), the desktop --report).
//
// Time: a Phone opened with `manual: true` steps the game itself on the game's own clock
// (?manualclock: sixty frames to the game second, run only when the test asks), so every touch
// lands on a known frame however fast the machine is. Without it the game runs on the browser's
// animation frames as a player's page does, and the Phone waits on what the game shows, counting
// game time rather than wall time.
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from './serve.mjs';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const PAGE_DIR = join(ROOT, 'build-web/page');
export const SHOTS = join(ROOT, 'build-web/screenshots');
export const MEASUREMENTS = join(ROOT, 'build-web/measurements.json');
export const NPM_DIR = process.env.HYGIENE_WEB_NPM || join(ROOT, 'build-web/npm');
export const npmRequire = createRequire(join(NPM_DIR, 'package.json'));
const { chromium } = npmRequire('playwright-core');

// A 6-inch Android phone held sideways.
export const PHONE = { width: 915, height: 412, dpr: 2.625 };
const PHONE_UA =
  'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/150.0.0.0 Mobile Safari/537.36';

/** Chromium: HYGIENE_CHROMIUM when set, else `chromium` from PATH. */
export function findChromium() {
  if (process.env.HYGIENE_CHROMIUM) return process.env.HYGIENE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium is not on PATH (apt-get install chromium, or set HYGIENE_CHROMIUM)');
}

/** Chromium's switches: nothing of its own on the network; no sandbox only as root, which it refuses. */
export function chromiumArgs() {
  const args = [
    '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
  ];
  if (runsAsRoot()) args.push('--no-sandbox');
  return args;
}

export const runsAsRoot = () => typeof process.getuid === 'function' && process.getuid() === 0;

/**
 * Starts Chromium on the profile folder `userDataDir` (kept: start it again on the same folder
 * to see what a browser restart keeps) as the phone. Resolves to {context, page, cdp, errors}.
 */
export async function launchPhone(userDataDir) {
  mkdirSync(SHOTS, { recursive: true });
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !runsAsRoot(),
    args: chromiumArgs(),
    viewport: { width: PHONE.width, height: PHONE.height },
    screen: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.dpr,
    isMobile: true,
    hasTouch: true,
    userAgent: PHONE_UA,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors };
}

/** Adds `figures` under `key` to build-web/measurements.json. */
export function record(key, figures) {
  let all = {};
  try {
    all = JSON.parse(readFileSync(MEASUREMENTS, 'utf8'));
  } catch {
    // the first figures of this run
  }
  all[key] = figures;
  writeFileSync(MEASUREMENTS, `${JSON.stringify(all, null, 2)}\n`);
}

export const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

export function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => ({
    x: from.x + ((to.x - from.x) * i) / steps,
    y: from.y + ((to.y - from.y) * i) / steps,
  }));
}

/** The round clock's seconds in the visible texts ("12 s"), -1 when none shows. */
export function timeShown(texts) {
  const clock = texts.map((t) => /(\d+) s\b/.exec(t)).find(Boolean);
  return clock ? Number(clock[1]) : -1;
}

export class Phone {
  /** `browser` is what launchPhone gave; `url` the served page's folder. */
  constructor(browser, url, { manual = false } = {}) {
    Object.assign(this, browser);
    this.url = url;
    this.manual = manual;
  }

  /** Opens the page with address options `query` ("scene=3&autoplay") and waits for the game. */
  async open(query = '') {
    const options = ['seed=7', this.manual ? 'manualclock' : '', query].filter(Boolean).join('&');
    await this.page.goto(`${this.url}index.html?${options}`);
    await this.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running', null, {
      timeout: 120000,
    });
  }

  report() {
    return this.page.evaluate(() => window.hygiene.report());
  }

  clock() {
    return this.page.evaluate(() => window.hygiene.clock());
  }

  locate(name) {
    return this.page.evaluate((n) => window.hygiene.locate(n), name);
  }

  locateTagged(tag) {
    return this.page.evaluate((t) => window.hygiene.locateTagged(t), tag);
  }

  shot(name) {
    return this.page.screenshot({ path: join(SHOTS, `${name}.png`) });
  }

  /** Lets `frames` game frames pass (a sixtieth of a second each on the manual clock). */
  async frames(n) {
    if (this.manual) {
      await this.page.evaluate((k) => window.hygiene.advance(k), n);
      return;
    }
    const target = (await this.clock()).frames + n;
    await this.page.waitForFunction((t) => window.hygiene.clock().frames >= t, target, {
      polling: 'raf',
      timeout: 0,
    });
  }

  /**
   * Waits until `fn(arg)` holds in the page, for at most `seconds` of game time; the failure names
   * the scene and the texts on the screen.
   */
  async until(what, fn, arg, seconds = 20) {
    const start = (await this.clock()).seconds;
    for (;;) {
      if (await this.page.evaluate(fn, arg)) return;
      const now = (await this.clock()).seconds;
      if (now - start > seconds) {
        const r = await this.report();
        throw new Error(`${what}: not within ${seconds} s of game time (scene ${r.final_scene}, texts ${JSON.stringify(r.texts)})`);
      }
      await this.frames(this.manual ? 10 : 3);
    }
  }

  untilScene(name, seconds) {
    return this.until(`scene ${name}`, (n) => window.hygiene.report().final_scene === n, name, seconds);
  }

  untilShown(name, seconds) {
    return this.until(`${name} on screen`, (n) => window.hygiene.locate(n) !== null, name, seconds);
  }

  // Real touch events, as a finger makes them (the page sees touchstart/touchmove/touchend).
  async touch(type, p, id = 1) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id, radiusX: 5, radiusY: 5, force: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async tap(p) {
    await this.touch('touchStart', p);
    await this.frames(5);
    await this.touch('touchEnd');
    await this.frames(5);
  }

  async doubleTap(p) {
    await this.tap(p);
    await this.tap(p);
  }

  /** Drags a finger through `points`, a few frames per point; `during` runs before lifting. */
  async drag(points, during) {
    await this.touch('touchStart', points[0]);
    await this.frames(6);
    for (const p of points.slice(1)) {
      await this.touch('touchMove', p);
      await this.frames(3);
    }
    if (during) await during(points[points.length - 1]);
    await this.touch('touchEnd');
    await this.frames(6);
  }

  /** Taps a named button until the game shows `scene` (a fade may still cover the first tap). */
  async tapInto(button, scene) {
    for (let attempt = 0; attempt < 4; attempt++) {
      await this.untilShown(button);
      await this.tap(await this.locate(button));
      try {
        await this.untilScene(scene, 4);
        return;
      } catch {
        // the tap landed during a fade; again
      }
    }
    await this.untilScene(scene, 0);
  }

  /** Taps a named button until it leaves the screen. */
  async tapAway(button) {
    for (let attempt = 0; attempt < 4; attempt++) {
      const p = await this.locate(button);
      if (!p) return;
      await this.tap(p);
      await this.frames(40);
    }
    if (await this.locate(button)) throw new Error(`${button} still shows after four taps`);
  }

  async gameErrors() {
    return (await this.report()).log.filter((l) => l.startsWith('Error:'));
  }

  /** From the main menu through the mini-game choice and its tutorial into the mini-game. */
  async fromMenuInto(button, scene) {
    await this.tapInto('PlayButton', 'MenuScene2');
    await this.chooseGame(button, scene);
  }

  /** From the mini-game choice through the mini-game's tutorial into it. */
  async chooseGame(button, scene) {
    // A mini-game opens on its tutorial pages; the button on the last one starts it.
    await this.untilShown(button);
    await this.frames(60); // the menu's own fade
    await this.tap(await this.locate(button));
    await this.until('the tutorial', () => window.hygiene.locate('TutorialNextButton') !== null);
    await this.tapAway('TutorialNextButton');
    await this.untilScene(scene);
    await this.frames(72); // the fade into the scene
  }

  /** The records the mini-game choice shows, as the player reads them (from the splash; it stays there). */
  async recordsShown() {
    await this.tap({ x: PHONE.width / 2, y: PHONE.height / 2 });
    await this.untilScene('MenuScene');
    await this.tapInto('PlayButton', 'MenuScene2');
    await this.frames(60);
    const texts = (await this.report()).texts;
    return texts.filter((t) => t.startsWith('Recorde: ') || t === 'Ainda sem recorde').sort();
  }

  /** From the mini-game choice, a hand-washing round rubbed to its end up to the Finish button's touch. */
  async rubHandsToFinish() {
    await this.chooseGame('HandWashingButton', 'HandWashing');
    await this.tapAway('InfoCloseButton');
    await this.untilShown('Marker0');
    const start = await this.locate('Marker0');
    const rub = [];
    for (let i = 0; i < 4; i++)
      rub.push(...line(start, { x: start.x, y: start.y - 110 }, 22), ...line({ x: start.x, y: start.y - 110 }, start, 22));
    await this.drag(rub);
    return this.locate('FinishButton');
  }

  /** From the mini-game choice, a hand-washing round to its results; its score. */
  async playHandWashing() {
    await this.tap(await this.rubHandsToFinish());
    await this.until('the results', () => window.hygiene.report().scores.handwashing !== null);
    return (await this.report()).scores.handwashing.score;
  }

  /** From the splash to a mini-game, by touch only. */
  async intoGame(button, scene) {
    await this.open();
    await this.tap({ x: PHONE.width / 2, y: PHONE.height / 2 }); // the first touch: sound and full screen
    await this.untilScene('MenuScene');
    await this.fromMenuInto(button, scene);
  }
}

/**
 * For a test file that opens browsers on profile folders of its own: the page is served before the
 * file's tests (`fixture.served`, see serve.mjs), and after them every browser in `fixture.open` is
 * closed, the server stopped and every folder made by `fixture.newProfile()` removed.
 */
export function servedPage() {
  const fixture = {
    served: null,
    open: [],
    profiles: [],
    newProfile() {
      const profile = mkdtempSync(join(tmpdir(), 'hygiene-chromium-'));
      fixture.profiles.push(profile);
      return profile;
    },
  };
  before(async () => {
    fixture.served = await startServer(PAGE_DIR);
  });
  after(async () => {
    for (const b of fixture.open) await b.context.close().catch(() => {});
    fixture.served?.server.close();
    for (const dir of fixture.profiles) rmSync(dir, { recursive: true, force: true });
  });
  return fixture;
}
