// The whole game, talking to the school service that served this page unless settings.json names another.
import {download} from './files.js';
import {launch, tell} from './launch.js';
import {claimDataFolder, openDataFolder} from './storage.js';

launch(async (game) => {
  const settings = {live_site: location.origin, ...await (await download('../settings.json')).json()};
  // The page's own switches: ?edition=home plays the home edition, for a family with no school;
  // ?story_menu_year=3 and ?story_menu_student=true make the story menu a single year's or the school's own.
  const address = new URLSearchParams(location.search);
  for (const name of ['edition', 'story_menu_year', 'story_menu_student']) {
    const value = address.get(name);
    if (value) settings[name] = value;
  }
  await claimDataFolder(() => tell('Vorby is already open in another tab. Go back to it, or close it to play here.'));
  game.startGame(await openDataFolder(game.FS), JSON.stringify(settings));
});
