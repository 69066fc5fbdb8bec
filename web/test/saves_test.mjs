// Records the browser must not lose: two tabs of the page open at once each keep the other's record,
// and a reload right after a record (before the browser storage has it) still shows it. The game
// runs on its own clock (?manualclock); the test touches the page and reads it, and does no saving.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Phone, launchPhone, servedPage } from './phone.mjs';

const fixture = servedPage();

/** A phone on a new browser profile. */
async function startBrowser() {
  const profile = fixture.newProfile();
  const browser = await launchPhone(profile);
  fixture.open.push(browser);
  return new Phone(browser, fixture.served.url, { manual: true });
}

/** A second tab of the same browser. */
async function newTab(phone) {
  const page = await phone.context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await phone.context.newCDPSession(page);
  return new Phone({ context: phone.context, page, cdp, errors }, fixture.served.url, { manual: true });
}

async function reload(phone) {
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
}

const NONE = 'Ainda sem recorde';

test('two open tabs keep each other\'s records', async (t) => {
  const a = await startBrowser();
  const b = await newTab(a);
  await a.open();
  await b.open();

  await a.page.bringToFront();
  assert.deepEqual(await a.recordsShown(), [NONE, NONE, NONE]);
  const washing = await a.playHandWashing();

  // Tab B was opened before A's record and has not seen it.
  await b.page.bringToFront();
  assert.deepEqual(await b.recordsShown(), [NONE, NONE, NONE]);
  await b.chooseGame('SneezeButton', 'SneezeMask');
  // Left alone, the sneeze round ends when the infection spreads.
  for (let s = 0; s < 180 && (await b.report()).scores.sneeze === null; s += 5) await b.frames(300);
  const sneeze = (await b.report()).scores.sneeze?.score;
  assert.ok(Number.isInteger(sneeze), 'the sneeze round ended with a score');
  t.diagnostic(`hand washing ${washing} in tab A, sneeze ${sneeze} in tab B`);

  const both = [NONE, `Recorde: ${washing}`, `Recorde: ${sneeze}`].sort();
  for (const tab of [a, b]) {
    await tab.page.bringToFront();
    await reload(tab);
    assert.deepEqual(await tab.recordsShown(), both);
  }
  assert.deepEqual(await a.gameErrors(), []);
  assert.deepEqual([...a.errors, ...b.errors], []);
});

test('a reload at once after a record still shows it', async () => {
  const phone = await startBrowser();
  await phone.open();
  await phone.recordsShown();
  const finish = await phone.rubHandsToFinish();
  await phone.touch('touchStart', finish);
  await phone.frames(5);
  await phone.touch('touchEnd');
  // The frames up to the record and the reload run in one go, so the browser storage has no time
  // to take the save in between.
  const loaded = phone.page.waitForEvent('load');
  const washing = await phone.page.evaluate(() => {
    for (let i = 0; i < 600 && window.hygiene.report().scores.handwashing === null; i++) window.hygiene.advance(1);
    const score = window.hygiene.report().scores.handwashing?.score;
    window.location.reload();
    return score;
  });
  assert.ok(Number.isInteger(washing), 'the round ended with a score');
  await loaded;
  await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
  assert.deepEqual(await phone.recordsShown(), [NONE, NONE, `Recorde: ${washing}`]);
  assert.deepEqual(await phone.gameErrors(), []);
  assert.deepEqual(phone.errors, []);
});

test('where localStorage is refused, a record still outlives a reload', async () => {
  const phone = await startBrowser();
  await phone.context.addInitScript(() => {
    for (const name of ['getItem', 'setItem']) {
      Storage.prototype[name] = () => {
        throw new DOMException('refused', 'SecurityError');
      };
    }
  });
  await phone.open();
  await phone.recordsShown();
  const washing = await phone.playHandWashing();
  await phone.page.evaluate(() => window.hygiene.whenSaved());
  assert.equal((await phone.page.evaluate(() => window.hygiene.saveSyncs())).error, null);
  await reload(phone);
  assert.deepEqual(await phone.recordsShown(), [NONE, NONE, `Recorde: ${washing}`]);
  assert.deepEqual(await phone.gameErrors(), []);
  assert.deepEqual(phone.errors, []);
});
