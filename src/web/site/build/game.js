// The whole game, talking to the school service that served this page unless settings.json names another.
import {download} from './files.js';
import {launch, tell} from './launch.js';
import {claimDataFolder, openDataFolder} from './storage.js';

launch(async (game) => {
  const settings = {live_site: location.origin, ...await (await download('../settings.json')).json()};
  // The page's own switch: ?edition=home plays the home edition, for a family with no school.
  const edition = new URLSearchParams(location.search).get('edition');
  if (edition) settings.edition = edition;
  await claimDataFolder(() => tell('Vorby is already open in another tab. Go back to it, or close it to play here.'));
  game.startGame(await openDataFolder(game.FS), JSON.stringify(settings));
});
