// The whole game, talking to the school service that served this page unless settings.json names another.
import {download} from './files.js';
import {launch} from './launch.js';
import {openDataFolder} from './storage.js';

launch(async (game) => {
  const settings = {live_site: location.origin, ...await (await download('../settings.json')).json()};
  game.startGame(await openDataFolder(game.FS), JSON.stringify(settings));
});
