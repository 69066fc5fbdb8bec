// How the page does on a slow phone: Chromium's slow-4G network and a CPU four times slower. It
// measures the time to the first game frame from a first visit, and the engine's work per frame
// in every scene while the built-in players play (one thread, as the page runs). Speed depends on
// the machine, so these are measurements, not pass marks: they go to the test's output and to
// build-web/measurements.json. The test fails only when nothing could be measured.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { PAGE_DIR, Phone, launchPhone, record } from './phone.mjs';
import { startServer } from './serve.mjs';

// Chromium's "Slow 4G" with the packet-level delay Lighthouse's mobile run uses.
const SLOW_4G = { offline: false, latency: 562.5, downloadThroughput: (1474.56 * 1000) / 8, uploadThroughput: (675 * 1000) / 8 };
const CPU_SLOWDOWN = 4;
// Scene, address options, frames to measure (the splash moves on by itself after a few seconds).
const SCENES = [
  ['Splash', '', 30],
  ['MenuScene', '', 180],
  ['MenuScene2', '', 180],
  ['HandWashing', 'autoplay', 180],
  ['SneezeMask', 'autoplay', 180],
  ['Distancing', 'autoplay', 180],
];

let served;
let profile;
let phone;

before(async () => {
  served = await startServer(PAGE_DIR);
  profile = mkdtempSync(join(tmpdir(), 'hygiene-chromium-'));
  phone = new Phone(await launchPhone(profile), served.url);
  await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
});

after(async () => {
  await phone?.context.close();
  served?.server.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

test('first visit on a slow phone: time to the first game frame', async (t) => {
  await phone.cdp.send('Network.enable');
  await phone.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await phone.cdp.send('Network.emulateNetworkConditions', SLOW_4G);
  try {
    await phone.page.goto(`${served.url}index.html?seed=7`);
    await phone.page.waitForFunction(() => window.hygiene && window.hygiene.firstFrameMs !== null, null, {
      timeout: 300000,
      polling: 100,
    });
  } finally {
    await phone.cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await phone.cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  }
  const firstFrameMs = await phone.page.evaluate(() => window.hygiene.firstFrameMs);
  const compressed = served.stats.bytesSent;
  t.diagnostic(`first frame after ${(firstFrameMs / 1000).toFixed(2)} s (slow 4G, CPU ×${CPU_SLOWDOWN}); ${compressed} bytes sent: ${JSON.stringify(served.stats.files)}`);
  record('first_frame', { seconds: firstFrameMs / 1000, bytes_sent: compressed, network: SLOW_4G, cpu_slowdown: CPU_SLOWDOWN });
  assert.ok(firstFrameMs > 0);
});

test('frame work per scene on a slow phone, while the built-in players play', async (t) => {
  const figures = {};
  for (const [scene, players, frames] of SCENES) {
    await phone.open([`scene=${scene}`, players].filter(Boolean).join('&'));
    await phone.frames(frames);
    const r = await phone.report();
    const f = r.web.scene_frame_ms;
    assert.equal(f.scene, scene, `the players stayed in ${scene}`);
    figures[scene] = { median_ms: f.median, p99_ms: f.p99, frames: f.frames };
    t.diagnostic(`${scene}: median ${f.median.toFixed(2)} ms, p99 ${f.p99.toFixed(2)} ms over ${f.frames} frames`);
    assert.deepEqual(await phone.gameErrors(), []);
  }
  record('frame_work', { cpu_slowdown: CPU_SLOWDOWN, scenes: figures });
});
