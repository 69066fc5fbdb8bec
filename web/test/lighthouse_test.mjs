// An outside judge of the page: a Lighthouse audit with its mobile settings (a mid-range phone on
// slow 4G, simulated), run on Debian's Chromium against the page served locally. The report goes
// to build-web/lighthouse.html (and .json). Best practices must score 90 or more; the performance
// score depends on the machine's speed, so it is recorded and printed, not held to a mark.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { PAGE_DIR, ROOT, chromiumArgs, findChromium, npmRequire, record } from './phone.mjs';
import { startServer } from './serve.mjs';

const importNpm = (name) => import(pathToFileURL(npmRequire.resolve(name)).href);
const { default: lighthouse } = await importNpm('lighthouse');
const chromeLauncher = await importNpm('chrome-launcher');

let served;
let chrome;

before(async () => {
  served = await startServer(PAGE_DIR);
  chrome = await chromeLauncher.launch({
    chromePath: findChromium(),
    chromeFlags: ['--headless=new', ...chromiumArgs()],
    logLevel: 'silent',
  });
});

after(async () => {
  await chrome?.kill();
  served?.server.close();
});

test('Lighthouse, mobile: best practices 90 or more; performance recorded', async (t) => {
  const result = await lighthouse(`${served.url}index.html`, {
    port: chrome.port,
    output: ['html', 'json'],
    onlyCategories: ['performance', 'best-practices'],
    logLevel: 'error',
  });
  const [html, json] = result.report;
  writeFileSync(join(ROOT, 'build-web/lighthouse.html'), html);
  writeFileSync(join(ROOT, 'build-web/lighthouse.json'), json);
  const { categories, audits } = result.lhr;
  const score = (c) => Math.round(categories[c].score * 100);
  const figures = {
    performance: score('performance'),
    best_practices: score('best-practices'),
    first_contentful_paint_s: audits['first-contentful-paint'].numericValue / 1000,
    largest_contentful_paint_s: audits['largest-contentful-paint'].numericValue / 1000,
    total_blocking_time_ms: audits['total-blocking-time'].numericValue,
    cumulative_layout_shift: audits['cumulative-layout-shift'].numericValue,
  };
  t.diagnostic(`Lighthouse ${result.lhr.lighthouseVersion}: ${JSON.stringify(figures)}`);
  record('lighthouse', figures);
  const failing = Object.values(audits)
    .filter((a) => a.score !== null && a.score < 1 && result.lhr.categories['best-practices'].auditRefs.some((r) => r.id === a.id))
    .map((a) => a.id);
  assert.ok(figures.best_practices >= 90, `best practices ${figures.best_practices}; failing: ${failing.join(', ')}`);
});
