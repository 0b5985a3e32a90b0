// The game's data folder, kept in the browser's IndexedDB.

const FOLDER = '/vorby';
/** Time for a page that is being reloaded to let go of the folder. */
const CLAIM_MILLISECONDS = 1000;

const synchronise = (fs, fromBrowser) =>
  new Promise((resolve, reject) => fs.syncfs(fromBrowser, (failure) => failure ? reject(failure) : resolve()));

/** The game ends each write with a rename, so those and removals are all its changes. */
function storeAfterEachChange(fs) {
  let storing = Promise.resolve();
  let queued = false;
  const store = () => {
    queued = false;
    return synchronise(fs, false).catch((failure) => console.warn('Could not store the game\'s data', failure));
  };
  for (const name of ['rename', 'unlink']) {
    const change = fs[name];
    fs[name] = (...paths) => {
      change(...paths);
      if (!queued) storing = storing.then(store);
      queued = true;
    };
  }
}

/**
 * Waits until no other tab has the folder, and keeps it for as long as this page lives: each tab stores its whole copy,
 * so two would undo each other's unsent results. Browsers have such locks only for https and for this device's own pages.
 */
export async function claimDataFolder(onWaiting) {
  const warning = setTimeout(onWaiting, CLAIM_MILLISECONDS);
  await new Promise((claimed) => {
    const keep = () => new Promise(() => claimed());
    navigator.locks ? navigator.locks.request(FOLDER, keep).catch(claimed) : claimed();
  });
  clearTimeout(warning);
}

/** Gives the folder's path, or "" in a browser that lets the page keep nothing. */
export async function openDataFolder(fs) {
  try {
    fs.mkdir(FOLDER);
    fs.mount(fs.filesystems.IDBFS, {}, FOLDER);
    await synchronise(fs, true);
  } catch (failure) {
    console.warn('Nothing will be remembered on this device', failure);
    return '';
  }
  storeAfterEachChange(fs);
  return FOLDER;
}
