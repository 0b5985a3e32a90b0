// Downloads the program and the packs that scripts/pack-site makes, and unpacks those into the program's files.
import {readBody} from './network.js';

const RETRY_MILLISECONDS = 15000;

/** `name` counts from the folder of this script. */
export async function download(name) {
  const response = await fetch(new URL(name, import.meta.url));
  if (!response.ok) throw new Error(`${name} could not be downloaded (${response.status})`);
  return response;
}

/** Gives the bytes of the program and of the first pack, reporting the share that has come. */
export async function downloadFirstFiles(onProgress) {
  const sizes = await (await download('sizes.json')).json();
  const names = ['vorby.wasm', 'first.pack'];
  const total = names.reduce((sum, name) => sum + sizes[name], 0);
  let received = 0;
  const count = (bytes) => onProgress((received += bytes) / total);
  return Promise.all(names.map(async (name) => readBody(await download(name), count)));
}

/** Goes on trying in the background: the game can be played without these. */
export async function downloadLaterFiles(fs) {
  try {
    unpack(fs, await readBody(await download('later.pack')));
  } catch {
    setTimeout(downloadLaterFiles, RETRY_MILLISECONDS, fs);
  }
}

export function unpack(fs, pack) {
  let start = pack.indexOf('\n'.charCodeAt(0)) + 1;
  for (const [name, size] of JSON.parse(new TextDecoder().decode(pack.subarray(0, start)))) {
    fs.mkdirTree('/' + name.slice(0, name.lastIndexOf('/')));
    fs.writeFile('/' + name, pack.subarray(start, start + size), {canOwn: true});
    start += size;
  }
}
