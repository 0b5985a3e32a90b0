// Plays games from their start pages to their ends, working out the answers from what is on the screen.
import assert from 'node:assert/strict';

const POINTS_PER_GEM = 12;
/** Less than a game waits before it pauses for a child who has gone away. */
const IDLE_SECONDS = 15;
const SUM = /^([\d,]+) \+ ([\d,]+) =/;
/** Where neither game has anything to touch. */
const EMPTY_CORNER = {x: 0.3, y: 9};

/** Lets the clock run out, as far as a page that has `button`. */
function waitForTheEnd(player, button) {
  return player.playUntil(async () => {
    await player.drag(EMPTY_CORNER);
    await player.skip(IDLE_SECONDS);
    return player.sees(button);
  }, 'the game never ended');
}

/** Drags each gem to a free slot of the pillar that its number calls for. Gives the number of gems. */
async function sortGems(player) {
  const texts = await player.texts();
  const signs = [0, 1, 2].map((pillar) => texts.find(({path}) => path.endsWith(`Pillar${pillar}/Card/Number`)));
  const freeSlots = signs.map(({x, y}) => [[-1.3, -2.75], [1.3, -2.75], [-1.3, -5.35], [1.3, -5.35]].map(
      ([right, up]) => ({x: x + right, y: y + up})));
  const gems = texts.filter(({path}) => path.includes('Gem(Clone)'));
  for (const gem of gems) {
    const divides = (sign) => parseInt(sign.text) % gem.text === 0;
    const pillar = !divides(signs[0]) ? 2 : divides(signs[2]) ? 1 : 0;
    await player.drag(gem, freeSlots[pillar].shift());
  }
  return gems.length;
}

/** Sorts one round of gems, with a look at another tab, which must pause the game. Gives the score. */
export async function playGemGenerator(player) {
  await player.tap('Play');
  await player.skip(3);
  await player.lookAway();
  await player.tap('Continue');
  const gems = await sortGems(player);
  assert.ok(gems > 0);
  await player.tap('Submit');
  await waitForTheEnd(player, 'Try Again');
  return gems * POINTS_PER_GEM;
}

/** Answers the sum on the screen, `mistake` too high, on the game's keypad. */
export async function answerSum(player, mistake = 0) {
  const question = await player.playUntil(async () => (await player.texts()).find(({text}) => SUM.test(text)));
  const [first, second] = question.text.match(SUM).slice(1).map(Number);
  for (const digit of String(first + second + mistake)) await player.tap(`Keypad/${digit}`);
  await player.tap('Submit');
  await player.skip(2);
}

export const finishPractice = (player) => waitForTheEnd(player, 'Finish');
