// The way from the intro to a subject's menu.
import {Player} from './harness.js';

const INTRO_SECONDS = 6;

export const SAM = {name: 'Sam', password: 'rocket'};
export const LEO = {name: 'Leo', password: 'saturn'};

export async function openSignIn(page) {
  await page.goto('/');
  const player = await Player.of(page);
  await player.skip(INTRO_SECONDS);
  await player.waitFor('Welcome!');
  return player;
}

export async function givePassword(player, pupil) {
  await player.tap('Password');
  await player.type(pupil.password);
  await player.press('Enter');
  await player.waitFor(`Hello, ${pupil.name}!`);
}

export async function signInAfresh(player, pupil) {
  await player.waitFor('Your privacy');
  await player.tap('Accept');
  await player.tap('Remember me');
  await player.tap('School');
  await player.type('vorby');
  await player.tap('Vorby Primary School');
  await player.type(pupil.name.toLowerCase());
  await givePassword(player, pupil);
  await player.tap('Collect');
}

export async function openMenu(player, subject) {
  await player.tap(subject);
  await player.tap(`Play ${subject}`);
  await player.waitFor('Rating Game');
}
