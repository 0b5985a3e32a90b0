// One level inside the sample host page.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {Player, openBrowser, until} from './harness.js';

const POINTS_PER_GEM = 12;
/** Less than the level waits before it pauses for a child who has gone away. */
const IDLE_SECONDS = 20;
const EMPTY_SKY = {x: 12, y: 15};

/** Drags each gem to a free slot of the pillar that its number calls for. Gives the number of gems. */
async function sortGems(player) {
  const texts = await player.texts();
  const signs = [0, 1, 2].map((pillar) => texts.find(({path}) => path.endsWith(`Pillar${pillar}/Card/Number`)));
  const freeSlots = signs.map(({x, y}) => [[-1.3, -2.75], [1.3, -2.75], [-1.3, -5.35], [1.3, -5.35]].map(
      ([right, up]) => ({x: x + right, y: y + up})));
  const gems = texts.filter(({path}) => path.includes('Gem(Clone)'));
  for (const gem of gems) {
    const divides = (sign) => sign.text % gem.text === 0;
    const pillar = !divides(signs[0]) ? 2 : divides(signs[2]) ? 1 : 0;
    await player.drag(gem, freeSlots[pillar].shift());
  }
  return gems.length;
}

test('the embedded level posts its score for the pupil and the level that the page named', async (t) => {
  const page = await openBrowser(t);
  await page.goto('/host.html');
  const player = await Player.of(page.frames()[1]);
  await player.tap('Play');
  await player.skip(3);
  const gems = await sortGems(player);
  await page.screenshot({path: 'build/web/shots/embedded-level.png'});
  await player.tap('Submit');

  let posted;
  page.on('response', (response) => response.url().endsWith('/score/submit') && (posted = response));
  await until(async () => {
    await player.skip(IDLE_SECONDS);
    await player.drag(EMPTY_SKY);
    return posted;
  });
  assert.ok(gems > 0);
  assert.equal(posted.request().postData(), `scoreCount=${gems * POINTS_PER_GEM}&pupil_id=25&level_id=10`);
  assert.ok(posted.ok());
});
