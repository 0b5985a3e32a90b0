// One level, in a frame of a host page on the same site: level.html?scene=PATH.
import {Notice, launch} from './launch.js';

/** The answer comes between frames, however soon the host page gives it. */
function callHostPage(name) {
  queueMicrotask(() => window.parent[name]?.());
}

launch((game) => {
  const scene = new URLSearchParams(location.search).get('scene') ?? '';
  const dataPath = new URL('.', import.meta.url).href.replace(/\/$/, '');
  window.sendToGame = game.send;
  if (!game.startLevel(scene, dataPath, callHostPage)) throw new Notice('There is no such level.');
});
