// One level inside the sample host page.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {playGemGenerator} from './games.js';
import {Player, openBrowser} from './harness.js';

test('the embedded level posts its score for the pupil and the level that the page named', async (t) => {
  const page = await openBrowser(t);
  await page.goto('/host.html');
  const player = await Player.of(page.frames()[1]);
  let posted;
  page.on('response', (response) => response.url().endsWith('/score/submit') && (posted = response));
  const score = await playGemGenerator(player);
  await player.playUntil(() => posted, 'no score was posted');
  await player.shot('embedded-level');
  assert.equal(posted.request().postData(), `scoreCount=${score}&pupil_id=25&level_id=10`);
  assert.ok(posted.ok());
});
