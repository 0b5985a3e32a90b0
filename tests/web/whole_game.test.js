// The whole way from the intro to two finished games, and their results after a reload.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {answerSum, finishPractice, playGemGenerator} from './games.js';
import {PHONE, TABLET, openBrowser} from './harness.js';
import {SAM, givePassword, openMenu, openSignIn, signInAfresh} from './menus.js';

const TOPIC = 'Adding 3-digit numbers';
const LEVEL = 'Gem Generator';

async function returnToHub(player) {
  await player.waitFor('Rating Game');
  await player.tap('Back');
  await player.waitFor('Hello, Sam!');
}

/** Gets two sums of three right. */
async function practiseAddition(player, shot) {
  await openMenu(player, 'Addition');
  await player.tap('Practice');
  await player.tap(TOPIC);
  await player.tap('Play');
  await player.waitFor('right answers in a row');
  await player.tap('Play');
  await answerSum(player);
  await shot('addition');
  await answerSum(player);
  await answerSum(player, 1);
  await finishPractice(player);
  await shot('addition-end');
  await player.tap('Finish');
  await returnToHub(player);
}

async function selectLevel(player) {
  await openMenu(player, 'Multiplication');
  await player.tap('Story Mode');
  // The ship waits at the map's opening film, or at the level last played.
  await player.waitFor('Planet Meso');
  await player.swipeUntil(LEVEL, {x: 26, y: 9.5}, {x: 12, y: 9.5});
  await player.tap('Lvl_m10');
  await player.waitFor(`. ${LEVEL}`);
  await player.tap('Select Level');
  await player.skip(1);  // The level's card takes no tap while it grows.
}

/** The texts in the topic's row of the statistics. */
async function topicRow(player) {
  await player.tap('Addition');
  await player.tap('Stats');
  await player.waitFor('Level 1');
  const {path} = await player.swipeUntil(TOPIC, {x: 24, y: 5}, {x: 24, y: 12});
  const row = path.slice(0, path.lastIndexOf('/') + 1);
  return (await player.texts()).filter(({path}) => path.startsWith(row)).map(({text}) => text);
}

/** Runs in the page. All that the site keeps in the browser, as one text. */
async function everythingStored() {
  const result = (request) => new Promise((done) => request.onsuccess = () => done(request.result));
  const stored = [document.cookie, JSON.stringify([localStorage, sessionStorage])];
  for (const {name} of await indexedDB.databases()) {
    const database = await result(indexedDB.open(name));
    for (const store of database.objectStoreNames) {
      const files = await result(database.transaction(store).objectStore(store).getAll());
      stored.push(...files.map(({contents}) => new TextDecoder().decode(contents)));
    }
  }
  return stored.join('\n');
}

for (const [name, device] of Object.entries({tablet: TABLET, phone: PHONE})) {
  test(`on a ${name}, a practice game and a story level are still there after a reload`, async (t) => {
    const page = await openBrowser(t, {device});
    let player = await openSignIn(page);
    const shot = (screen) => player.shot(`${name}-${screen}`);
    await signInAfresh(player, SAM);
    await shot('hub');
    await practiseAddition(player, shot);
    await selectLevel(player);
    await player.tap('Play');
    await player.waitForScene('Levels/Meso/GemGenerator/Stage1');
    const score = await playGemGenerator(player);
    await player.tap('Back to menu');
    await player.waitFor('Select Level');
    await player.waitUntilSaved();

    const stored = await page.evaluate(everythingStored);
    assert.match(stored, /Vorby Primary School/);
    assert.ok(!stored.includes(SAM.password));

    player = await openSignIn(page);
    await player.waitFor('Vorby Primary School');
    await shot('sign-in');
    assert.ok(!await player.sees('*'));
    await givePassword(player, SAM);
    assert.deepEqual(await topicRow(player), [TOPIC, '67%']);
    await shot('statistics');
    await selectLevel(player);
    assert.equal(await player.read('BestScore'), String(score));
    await shot('level');
  });
}
