// Two tablets of one school in a race.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {openBrowser, openClassmatesPage} from './harness.js';
import {LEO, SAM, openMenu, openSignIn, signInAfresh} from './menus.js';

/** Gets through the race's minute quickly, and still lets messages pass. */
const STRIDE_SECONDS = 1;

async function openLobby(page, pupil) {
  const player = await openSignIn(page);
  await signInAfresh(player, pupil);
  await openMenu(player, 'Addition');
  await player.tap('Multiplayer');
  await player.waitFor('No rooms are open');
  return player;
}

async function startRace(player, isHost) {
  if (isHost) await player.tap('Make a room');
  await player.tap(isHost ? 'Create' : 'Room');
  await player.waitFor('Waiting on players... 2/8');
  await player.tap('I\'m ready!');
  if (isHost) await player.tap('Start');
}

async function namesInStandings(player) {
  return (await player.texts()).filter(({path}) => path.endsWith('/Standing/Name')).map(({text}) => text).sort();
}

test('two pupils meet in a room and race to the same standings', async (t) => {
  const page = await openBrowser(t);
  const players = [await openLobby(page, SAM), await openLobby(await openClassmatesPage(page), LEO)];
  const allSettled = async () => (await Promise.all(players.map((each) => each.sees('Final places')))).every(Boolean);
  // A game that stood still would be dropped from the room, so each runs on until both have finished.
  await Promise.all(players.map(async (player) => {
    await startRace(player, player === players[0]);
    await player.playUntil(async () => await allSettled() || player.skip(STRIDE_SECONDS), 'the race never ended');
  }));
  for (const player of players) assert.deepEqual(await namesInStandings(player), ['Leo', 'Sam']);
});
