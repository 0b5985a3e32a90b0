// The home edition in a browser: no sign-in, and what a family unlocks is still there after a reload.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {Player, openBrowser} from './harness.js';

const HOME_MENU = 'HomeApp/Levels/HomeMenu';
const PLANETS = 'HomeApp/Levels/HomeAdventureMenu';
const INTRO_SECONDS = 6;
const MOST_TURNS = 20;

async function startAtHome(page) {
  await page.goto('/?edition=home');
  const player = await Player.of(page);
  await player.skip(INTRO_SECONDS);
  await player.waitForScene(HOME_MENU);
  return player;
}

/** Turns the carousel or the list of games until `found` holds. */
async function turnUntil(player, found) {
  for (let turns = 0; !await found(); ++turns) {
    assert.ok(turns < MOST_TURNS, 'it is on no page');
    await player.tap('Next');
    await player.skip(0.5);
  }
}

/** The gems counter, which shows nothing at none. */
async function gems(player) {
  return Number((await player.texts()).find(({path}) => path.endsWith('/Gems'))?.text ?? 0);
}

/** Whether the button of that name is on the screen. */
async function offers(player, button) {
  return (await player.texts()).some(({path}) => path.includes(`/${button}/`));
}

async function openMjolnir(player) {
  await player.tap('Planets');
  await player.waitForScene(PLANETS);
  await turnUntil(player, async () => await player.read('PlanetName') === 'Heim');
  await player.tap('Choose this planet');
  await turnUntil(player, () => player.sees('Mjolnir'));
  await player.tap('Mjolnir');
}

test('the home edition starts with no sign-in and keeps an unlocked game after a reload', async (t) => {
  const page = await openBrowser(t);
  let player = await startAtHome(page);
  assert.equal(await player.sees('Welcome!'), undefined, 'nobody signs in');
  assert.equal(await gems(player), 5);
  await player.shot('home-menu');
  await openMjolnir(player);
  await player.tap('Unlock 2');
  await player.playUntil(() => offers(player, 'Play 2'));
  assert.equal(await gems(player), 0, 'all five gems are spent');
  await player.shot('home-planet');

  player = await startAtHome(page);
  assert.equal(await gems(player), 0, 'all five gems are spent');
  await openMjolnir(player);
  await player.playUntil(() => offers(player, 'Play 2'));
  assert.ok(await offers(player, 'Not enough gems 3'), 'the next level waits on gems that the family no longer has');
});
