// The site that children get, which has no probe.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {openBrowser} from './harness.js';

const MOST_MEGABYTES = 8;

test('the game starts after a small download, and talks to the school that served it', async (t) => {
  const page = await openBrowser(t, {site: 'site'});
  const schools = page.waitForResponse('**/avaliableschools');
  await page.goto('/');
  await page.waitForSelector('#cover[hidden]', {state: 'attached'});
  const {megabytes, seconds, hasProbe} = await page.evaluate(() => ({
    megabytes: performance.getEntriesByType('resource')
                   .filter(({name}) => !name.endsWith('later.pack'))
                   .reduce((sum, {transferSize}) => sum + transferSize / 1e6, 0),
    seconds: performance.now() / 1000,
    hasProbe: 'program' in window,
  }));
  t.diagnostic(`${megabytes.toFixed(2)} MB, and ${seconds.toFixed(1)} s to the first frame`);
  assert.ok(megabytes <= MOST_MEGABYTES);
  assert.ok(!hasProbe);
  assert.ok((await schools).ok());
});

test('a browser without WebGL 2 is told so', async (t) => {
  const page = await openBrowser(t, {site: 'site', flags: ['--disable-webgl2']});
  await page.goto('/');
  await page.getByText('Vorby needs WebGL 2').waitFor();
});

test('a second tab waits for the first to close, so that neither overwrites what the other has stored', async (t) => {
  const first = await openBrowser(t, {site: 'site'});
  await first.goto('/');
  await first.waitForSelector('#cover[hidden]', {state: 'attached'});
  const second = await first.context().newPage();
  await second.goto('/');
  await second.getByText('already open in another tab').waitFor();
  await first.close();
  await second.waitForSelector('#cover[hidden]', {state: 'attached'});
});
