// Loads the program behind a progress bar, gives it the browser's services and plays it, drawing only what changes.
import {Device} from './device.js';
import {downloadFirstFiles, downloadLaterFiles, unpack} from './files.js';
import {network} from './network.js';
import {voice} from './voice.js';

const canvas = document.getElementById('canvas');
const cover = document.getElementById('cover');
const progress = cover.querySelector('progress');

/** A failure in words that a child or a teacher can act on. */
export class Notice extends Error {}

/** Shows a message in place of the game. */
export function tell(message) {
  cover.querySelector('p').textContent = message;
  progress.hidden = true;
  cover.hidden = false;
}

function showFailure(failure) {
  const expected = failure instanceof Notice;
  if (!expected) console.error(failure);
  tell(expected ? failure.message : 'Sorry, something went wrong. Check the connection and load this page again.');
}

function checkBrowser() {
  const graphics = document.createElement('canvas').getContext('webgl2');
  if (!graphics) throw new Notice('Vorby needs WebGL 2, which this browser does not have. Please try a newer browser.');
  graphics.getExtension('WEBGL_lose_context')?.loseContext();
  if (!window.WebAssembly?.Exception) throw new Notice('This browser is too old for Vorby. Please try a newer one.');
}

function log(line) {
  const write = {error: console.error, warning: console.warn}[line.split(':')[0]] ?? console.info;
  write(line);
}

/** Browsers allow sound only from a touch, a click or a key, and may take it away again. */
function startSoundOnTouch(game) {
  for (const event of ['touchend', 'mousedown', 'keydown']) {
    addEventListener(event, () => {
      game.AL.currentCtx?.audioCtx.resume();
      voice.unlock();
    }, {capture: true});
  }
}

/** What `game.frame()` gives: the game has quit, it drew, the frames due changed nothing, or none was due yet. */
const FINISHED = 0, DRAWN = 1, UNCHANGED = 2;
/** The game's own rate, at which a still screen is stepped without asking the browser to draw. */
const FRAME_MILLISECONDS = 1000 / 60;

/**
 * While something moves the game takes a frame for each of the display's. Once a frame changes nothing it asks the
 * display for none, and a timer steps it at its own rate until something does. The browser gives a hidden tab no
 * frames, so the game stands still there.
 */
function play(game) {
  let canDraw = true;
  let still = false;
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();  // Or it would never be restored.
    canDraw = false;
    game.releaseGraphics();
  });
  canvas.addEventListener('webglcontextrestored', () => canDraw = true);

  // The tests' page holds the frames that are asked for either way; it knows this function by its name.
  requestAnimationFrame(function frame() {
    try {
      const shown = canDraw ? game.frame() : DRAWN;
      if (shown === FINISHED) return location.reload();
      cover.hidden = true;
      if (shown === DRAWN) still = false;
      if (shown === UNCHANGED) still = true;
      if (still && !document.hidden) {
        setTimeout(frame, FRAME_MILLISECONDS);
      } else {
        requestAnimationFrame(frame);
      }
    } catch (failure) {
      showFailure(failure);
    }
  });
}

/** `start` is given the loaded program, and starts a run in it. */
export async function launch(start) {
  try {
    checkBrowser();
    const [wasmBinary, pack] = await downloadFirstFiles((share) => progress.value = share);
    const device = new Device(canvas);
    const game = await createVorby({wasmBinary, canvas, network, voice, device, printErr: log});
    unpack(game.FS, pack);
    device.typeInto(game);
    await start(game);
    startSoundOnTouch(game);
    play(game);
    downloadLaterFiles(game.FS);
  } catch (failure) {
    showFailure(failure);
  }
}
