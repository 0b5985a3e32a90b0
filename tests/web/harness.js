// Plays the browser build in headless Chromium with a finger, as the pilot plays the desktop's. See docs/browser.md.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {createInterface} from 'node:readline';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const BUILD = fileURLToPath(new URL('../../build', import.meta.url));
const SCHOOL = process.env.VORBY_SCHOOL ?? `${BUILD}/release/vorby-school`;
export const SOFTWARE_GRAPHICS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
const STAGE = {width: 32, height: 18};
const PATIENCE_MILLISECONDS = 90000;
const POLL_MILLISECONDS = 40;
/** The game's time that passes after each touch and each look. */
const MOMENT_SECONDS = 0.1;

export const TABLET = {viewport: {width: 1024, height: 768}, hasTouch: true, isMobile: true};
export const PHONE = {viewport: {width: 667, height: 375}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};

/** A fresh demonstration school that serves the site. Gives its address. */
async function startSchool(test, site) {
  const school = spawn(
      SCHOOL, ['serve', '--demonstration', '--database', ':memory:', '--port', '0', '--static', `${BUILD}/web/${site}`],
      {stdio: ['ignore', 'pipe', 'ignore']});
  test.after(() => school.kill());
  await once(school, 'spawn');
  for await (const line of createInterface(school.stdout)) return line.split(' ').at(-1);
  throw new Error('the school service did not start');
}

/**
 * Runs in the page. Once the game has started, it gets a frame only from `playFrame`, so a slow machine uses up none
 * of a game's time and draws only what the test needs.
 */
function holdFrames() {
  const request = requestAnimationFrame.bind(window);
  const wait = setTimeout.bind(window);
  const started = () => document.querySelector('#cover[hidden]');
  let held;
  window.requestAnimationFrame = (frame) => started() ? held = frame : request(frame);
  // A still screen's frames come from a timer instead, and are held the same way: the page's loop is named "frame".
  window.setTimeout = (callback, ...rest) =>
      started() && callback.name === 'frame' ? held = callback : wait(callback, ...rest);
  window.playFrame = () => new Promise((done) => request(() => done(held())));
}

const describe = (message) => `${message.text()} (${message.location().url})`;

/** For each page of `openBrowser`, how to open another like it. */
const pageMakers = new WeakMap();

/**
 * Opens a browser on a school of its own, both for the length of the test. The test fails if anything reaches the
 * console as an error. The site "test_site" has the probe and waits for a Player; "site" is what children get.
 * With `school`, the address of a service that serves one of them, the browser goes there instead.
 */
export async function openBrowser(
    test, {device = TABLET, site = 'test_site', flags = SOFTWARE_GRAPHICS, school = undefined} = {}) {
  const baseURL = school ?? await startSchool(test, site);
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: flags});
  const errors = [];
  test.after(async () => {
    await browser.close();
    assert.deepEqual(errors, [], 'the console has errors');
  });

  async function newDevice() {
    const context = await browser.newContext({...device, baseURL});
    context.setDefaultTimeout(PATIENCE_MILLISECONDS);
    if (site === 'test_site') await context.addInitScript(holdFrames);
    context.on('console', (message) => message.type() === 'error' && errors.push(describe(message)));
    context.on('weberror', (failure) => errors.push(failure.error().stack));
    return context.newPage();
  }
  const page = await newDevice();
  pageMakers.set(page, newDevice);
  return page;
}

/** A page on another device, at the same school. */
export const openClassmatesPage = (page) => pageMakers.get(page)();

/** Gives the first truthy answer of `ask`. */
export async function until(ask, describeFailure = () => `waited in vain for ${ask}`) {
  for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; await sleep(POLL_MILLISECONDS)) {
    const answer = await ask();
    if (answer) return answer;
  }
  throw new Error(await describeFailure());
}

/** The game in a page or in one of its frames. Places are {x, y} on the stage. */
export class Player {
  #frame;
  #touchScreen;

  /** Waits until the game has started there. */
  static async of(pageOrFrame) {
    const player = new Player();
    player.#frame = pageOrFrame.mainFrame?.() ?? pageOrFrame;
    const page = player.#frame.page();
    player.#touchScreen = await page.context().newCDPSession(page);
    await player.#frame.waitForSelector('#cover[hidden]', {state: 'attached'});
    return player;
  }

  /** The visible labels, each with its text, its object's path and its place. */
  texts = () => this.#ask('probeTexts');
  scene = () => this.#ask('probeScene');
  /** The names of the sounds and spoken texts so far. */
  heard = () => this.#ask('probeHeard');
  /** Goes straight to a scene. */
  open = (scene) => this.#ask('probeOpen', scene);
  /** Plays that many seconds of the game at once. */
  skip = (seconds) => this.#ask('probeSkip', seconds);

  async sees(part) {
    return (await this.texts()).find(({text}) => text.includes(part));
  }

  /** The text of the visible label with that name. */
  async read(name) {
    const named = async () => (await this.texts()).find(({path}) => path.endsWith(`/${name}`));
    return (await this.playUntil(named, `there is no label ${name}`)).text;
  }

  /** Lets the game run until `ask` has a truthy answer, and gives that. */
  playUntil(ask, failure = `waited in vain for ${ask}`) {
    return until(async () => await ask() || this.skip(MOMENT_SECONDS), () => this.#describe(failure));
  }

  waitFor(part) {
    return this.playUntil(() => this.sees(part), `"${part}" never appeared`);
  }

  waitForScene(path) {
    return this.playUntil(async () => await this.scene() === path, `${path} never opened`);
  }

  waitUntilSaved() {
    return this.playUntil(async () => !await this.#ask('probeIsSaving'), 'the save never finished');
  }

  /** Swipes a list from one place to another until the text is in view. */
  swipeUntil(part, from, to) {
    // The last place is repeated, because a list glides on from a finger that is still moving.
    return this.playUntil(async () => await this.sees(part) ?? this.drag(from, to, to), `"${part}" is not in the list`);
  }

  /** Taps a label or a named object, by the pilot's rules, once it is enabled and has come to rest. */
  async tap(textOrName) {
    let before;
    const place = await this.playUntil(async () => {
      const now = await this.#ask('probePlaceToTap', textOrName);
      const resting = now && before && Math.hypot(now.x - before.x, now.y - before.y) < 0.1;
      before = now;
      return resting && now;
    }, `there is no "${textOrName}" to tap`);
    await this.drag(place);
  }

  /** Touches the first place, moves through any others and lets go. */
  async drag(first, ...others) {
    await this.#touch('touchStart', first);
    for (const place of others) await this.#touch('touchMove', place);
    await this.#touch('touchEnd');
  }

  /** As a keyboard on a screen does: into the focused field, with no key events. */
  async type(text) {
    await this.#frame.waitForSelector('#typing:focus', {state: 'attached'});
    await this.#frame.page().keyboard.insertText(text);
    await this.#settle();
  }

  /** Presses a key, such as "Enter", of the keyboard on the screen. */
  async press(key) {
    await this.#frame.page().keyboard.press(key);
    await this.#settle();
  }

  /** Goes to another tab and comes back. A headless browser hides no tab, so the page is only told of it. */
  async lookAway() {
    for (const value of [true, false]) {
      await this.#frame.evaluate((value) => {
        Object.defineProperty(document, 'hidden', {value, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      }, value);
    }
    await this.#settle();
  }

  /** Keeps a picture in build/web/shots. */
  async shot(name) {
    await this.#settle();
    await this.#frame.page().screenshot({path: `${BUILD}/web/shots/${name}.png`});
  }

  async #ask(name, ...values) {
    return JSON.parse(await this.#frame.evaluate(([name, values]) => program[name](...values), [name, values]) ?? null);
  }

  async #describe(what) {
    return `${what}; ${await this.scene()} shows: ${(await this.texts()).map(({text}) => text).join(' | ')}`;
  }

  /** Lets the game take in what has just happened. */
  async #settle() {
    await this.#frame.evaluate(() => playFrame());
    await this.skip(MOMENT_SECONDS);
  }

  async #touch(type, place) {
    await this.#touchScreen.send('Input.dispatchTouchEvent', {type, touchPoints: place ? [await this.#pixel(place)] : []});
    await this.#settle();
  }

  async #pixel({x, y}) {
    const canvas = await this.#frame.locator('#canvas').boundingBox();
    const scale = Math.min(canvas.width / STAGE.width, canvas.height / STAGE.height);
    return {
      x: canvas.x + canvas.width / 2 + (x - STAGE.width / 2) * scale,
      y: canvas.y + canvas.height / 2 - (y - STAGE.height / 2) * scale,
    };
  }
}
