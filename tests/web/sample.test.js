// The engine's sample scene (tests/engine/sample_pilot.cpp), and through it the page's services.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {PHONE, Player, TABLET, openBrowser, until} from './harness.js';

const PARTS = [
  'Copying', 'Recovery', 'Parsing', 'Calendar', 'PNG', 'Phonics', '2D physics', '3D physics', 'Animation',
  'Run-time mesh', 'Joints', 'Animator queries', 'Sprite effects', 'Read-back', 'Timers', 'Hanging', 'Pushing',
  '3D joints', 'Cutting',
];

async function openSample(page) {
  await page.goto('/');
  const player = await Player.of(page);
  await player.open('Engine/Sample');
  return player;
}

/** A headless browser has no voices, so this one only notes what it is given. */
function installVoice() {
  window.spoken = [];
  speechSynthesis.getVoices = () => [{lang: 'en-GB'}];
  speechSynthesis.speak = ({text, lang}) => spoken.push(`${lang}: ${text}`);
}

for (const [name, device] of Object.entries({tablet: TABLET, phone: PHONE})) {
  test(`every part of the engine works on a ${name}, and preferences survive a reload`, async (t) => {
    const page = await openBrowser(t, {device});
    const player = await openSample(page);
    await player.tap('Copy');
    // Each part that works pins a star, named after it, on the card.
    for (const part of PARTS) await player.read(`${part} works`);
    await player.read('Pixels works');
    await player.shot(`sample-${name}`);

    await (await openSample(page)).waitFor('Apples made: 1');
  });
}

test('a touch starts the sound, words are spoken, and music waits for its download', async (t) => {
  const page = await openBrowser(t);
  await page.addInitScript(installVoice);
  const musicAskedFor = new Promise((resolve) => page.route('**/later.pack', resolve));
  const player = await openSample(page);
  const heardMusic = async () => (await player.heard()).includes('audio/music/Practice');

  await player.tap('Copy');
  await until(() => page.evaluate(() => program.AL.currentCtx.audioCtx.state === 'running'));
  assert.ok((await page.evaluate(() => spoken)).includes('en-gb: Another apple'));
  assert.ok(!await heardMusic());
  await (await musicAskedFor).continue();
  await player.playUntil(heardMusic);
});

test('the device\'s keyboard types and deletes, and the game hears that its tab was hidden', async (t) => {
  const page = await openBrowser(t);
  const player = await openSample(page);
  await player.tap('Type');
  await player.type('Việt12');
  await player.press('Backspace');
  await player.press('3');
  await player.waitFor('Việt13');

  await player.lookAway();
  await player.read('Hiding works');
});
