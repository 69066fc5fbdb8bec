// The page as a player's app: records that outlive a reload, a browser restart and a start with
// no network, the manifest and service worker the browser accepts, an offline start that plays,
// and a new version that replaces the cache. The game runs on the browser's animation frames here,
// as on a phone, and the test only touches the page and reads it: nothing inside the page helps
// with the saving.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { PHONE, Phone, launchPhone, servedPage } from './phone.mjs';

const fixture = servedPage();

/** A browser on the profile folder `profile` (a new one when omitted). */
async function startBrowser(profile) {
  if (!profile) profile = fixture.newProfile();
  const phone = new Phone(await launchPhone(profile), fixture.served.url);
  phone.profile = profile;
  fixture.open.push(phone);
  return phone;
}

async function closeBrowser(phone) {
  await phone.context.close();
  fixture.open.splice(fixture.open.indexOf(phone), 1);
}

const syncs = (phone) => phone.page.evaluate(() => window.hygiene.saveSyncs());

/** Waits until the browser storage holds every save so far (more syncs than `before`). */
async function untilStored(phone, before) {
  await phone.until('the save in the browser storage', (n) => window.hygiene.saveSyncs().count > n, before, 10);
  assert.equal((await syncs(phone)).error, null);
}

test('records outlive a reload, a browser restart and a start with no network; a new record keeps the others', async (t) => {
  let phone = await startBrowser();
  await phone.open();
  assert.deepEqual(await phone.recordsShown(), ['Ainda sem recorde', 'Ainda sem recorde', 'Ainda sem recorde']);
  let stored = (await syncs(phone)).count;
  const washing = await phone.playHandWashing();
  t.diagnostic(`hand-washing total ${washing}`);
  await untilStored(phone, stored);
  await phone.shot('11-handwashing-results');

  // Reloaded as a player does: the page loads the save at start and the choice shows the record.
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
  assert.deepEqual(await phone.recordsShown(), ['Ainda sem recorde', 'Ainda sem recorde', `Recorde: ${washing}`]);

  // The browser closed and started again on the same profile.
  await closeBrowser(phone);
  phone = await startBrowser(phone.profile);
  await phone.open();
  assert.deepEqual(await phone.recordsShown(), ['Ainda sem recorde', 'Ainda sem recorde', `Recorde: ${washing}`]);

  // A sneeze round left alone ends when the infection spreads; its record joins the first.
  stored = (await syncs(phone)).count;
  await phone.chooseGame('SneezeButton', 'SneezeMask');
  await phone.until('the end of the sneeze round', () => window.hygiene.report().scores.sneeze !== null, null, 120);
  const sneeze = (await phone.report()).scores.sneeze.score;
  t.diagnostic(`sneeze total ${sneeze}`);
  await untilStored(phone, stored);
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
  const shown = await phone.recordsShown();
  await phone.shot('12-records');
  assert.deepEqual(shown, ['Ainda sem recorde', `Recorde: ${washing}`, `Recorde: ${sneeze}`].sort());

  // With no network the page starts from its cache, and the records are still there.
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  fixture.served.options.offline = true;
  await phone.context.setOffline(true);
  try {
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
    assert.deepEqual(await phone.recordsShown(), shown);
    await phone.shot('12b-records-offline');
  } finally {
    fixture.served.options.offline = false;
    await phone.context.setOffline(false);
  }
  assert.deepEqual(await phone.gameErrors(), []);
  assert.deepEqual(phone.errors, []);
});

test('installable: the browser accepts the manifest and its icons, and the service worker', async () => {
  const phone = await startBrowser();
  await phone.open();
  const manifest = await phone.cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], JSON.stringify(manifest.errors));
  const parsed = JSON.parse(manifest.data);
  const icons = parsed.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
  assert.deepEqual(icons, ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
  for (const icon of parsed.icons) {
    const response = await phone.page.request.get(new URL(icon.src, fixture.served.url).href);
    assert.equal(response.status(), 200, icon.src);
    const png = await response.body();
    // A PNG's width and height sit at bytes 16 and 20.
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  const installability = await phone.cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installability.installabilityErrors, [], JSON.stringify(installability.installabilityErrors));
});

test('after a first visit the game starts and plays with no network; a new version replaces the cache', async () => {
  const phone = await startBrowser();
  await phone.open();
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  const firstCaches = await phone.page.evaluate(() => caches.keys());
  assert.equal(firstCaches.length, 1, JSON.stringify(firstCaches));

  fixture.served.options.offline = true;
  await phone.context.setOffline(true);
  try {
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.hygiene && window.hygiene.state === 'running');
    await phone.tap({ x: PHONE.width / 2, y: PHONE.height / 2 });
    await phone.untilScene('MenuScene');
    await phone.fromMenuInto('SneezeButton', 'SneezeMask');
    await phone.until('a person', () => window.hygiene.locateTagged('People').length > 0, null, 15);
    await phone.shot('13-offline-sneeze');
    assert.deepEqual(await phone.gameErrors(), []);
  } finally {
    fixture.served.options.offline = false;
    await phone.context.setOffline(false);
  }

  // A new version of the page: its worker takes over and leaves only its own cache.
  fixture.served.options.rewrite['/sw.js'] = (text) => text.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'");
  try {
    await phone.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await phone.page.waitForFunction(
      (old) => caches.keys().then((keys) => keys.length === 1 && keys[0] === `${old}-next`),
      firstCaches[0],
      { polling: 200, timeout: 60000 },
    );
    const files = await phone.page.evaluate(async (name) => (await (await caches.open(name)).keys()).length, `${firstCaches[0]}-next`);
    assert.ok(files >= 5, `the new cache holds the page's files (${files})`);
  } finally {
    delete fixture.served.options.rewrite['/sw.js'];
  }
  assert.deepEqual(phone.errors, []);
});
