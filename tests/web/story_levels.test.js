// The browser has its own compiler, word size, graphics and packed content, so every story level is tried there too.
import {readFileSync, readdirSync} from 'node:fs';
import {test} from 'node:test';
import {openBrowser} from './harness.js';
import {SAM, openSignIn, signInAfresh} from './menus.js';

const CATALOGUES = new URL('../../content/catalogues/levels/', import.meta.url);
/** These need a topic from the menus. */
const LEARN_GAMES = 'learn.tsv';
const PLAY_SECONDS = 5;

function levelPaths() {
  return new Set(readdirSync(CATALOGUES).filter((name) => name !== LEARN_GAMES).flatMap((planet) => {
    const [header, ...rows] = readFileSync(new URL(planet, CATALOGUES), 'utf8').trim().split('\n');
    const column = header.split('\t').indexOf('levelPath');
    return rows.map((row) => row.split('\t')[column]);
  }));
}

test('every story level starts and is drawn without an error', async (t) => {
  const player = await openSignIn(await openBrowser(t));
  await signInAfresh(player, SAM);
  for (const path of levelPaths()) {
    await player.open(path);
    await player.waitForScene(path);
    await player.tap('Play');
    await player.skip(PLAY_SECONDS);
    await player.shot(path.replaceAll('/', '-'));
  }
});
