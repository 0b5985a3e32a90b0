// The README's steps for a class, copied as they stand into a teacher's own folder and run on loopback: the service
// makes its certificate and serves with it, a pupil signs in from the desktop game that trusts it, another from a
// browser that trusts it and plays a homework, and the teacher reads that back.
import assert from 'node:assert/strict';
import {spawn, spawnSync} from 'node:child_process';
import {createHash, X509Certificate} from 'node:crypto';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createInterface} from 'node:readline';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {answerSum, finishPractice} from './games.js';
import {SOFTWARE_GRAPHICS, openBrowser} from './harness.js';
import {openSignIn} from './menus.js';

const REPOSITORY = fileURLToPath(new URL('../..', import.meta.url));
const PILOT = process.env.VORBY_PILOT ?? `${REPOSITORY}/build/release/pilot`;
const SUMS = 3;

/** The commands of the README's "For a class", each whole. */
function classSteps() {
  const readme = readFileSync(`${REPOSITORY}/README.md`, 'utf8');
  const section = readme.split('\n## For a class\n')[1].split('\n## ')[0];
  const code = section.split('\n').filter((line) => line.startsWith('    ')).map((line) => line.slice(4)).join('\n');
  return code.replaceAll('\\\n', ' ').split('\n').map((line) => line.trim()).filter(Boolean);
}

/** The steps as they run here. Each change must find its place, or the README has changed under the test. */
function onLoopback(steps, folder) {
  const changes = [
    [/^export VORBY=.*/, `export VORBY=${REPOSITORY}`],  // wherever this repository is
    ['~/our-class', folder],
    ['--address 0.0.0.0 --port 8642', '--address 127.0.0.1 --port 0'],  // no other machine, and a free port
    ['build/web/site', 'build/web/test_site'],  // the same pages, with the probe through which a test sees the game
    // The teacher gives each pupil a password of their own in place of the example's.
    ['cp $VORBY/docs/school-example.json school.json',
     'cp $VORBY/docs/school-example.json school.json && sed -i "s/choose-\\([a-z]*\\)-a-password/\\1-rides-a-red-bike/" school.json'],
  ];
  let text = steps.join('\n');
  for (const [from, to] of changes) {
    const changed = text.replaceAll(typeof from === 'string' ? from : new RegExp(from, 'gm'), to);
    assert.notEqual(changed, text, `the README's class steps have no ${from}`);
    text = changed;
  }
  return text.split('\n');
}

/** Runs steps with bash, in order, stopping at the first failure. Gives what they printed. */
function run(steps) {
  const done = spawnSync('bash', ['-euo', 'pipefail', '-c', steps.join('\n')], {encoding: 'utf8'});
  assert.equal(done.status, 0, `${steps.join('\n')}\n${done.stdout}\n${done.stderr}`);
  return done.stdout;
}

/** Starts the service as the steps do, and gives the address that it prints first. */
async function serve(t, setUp, command) {
  const service = spawn('bash', ['-euo', 'pipefail', '-c', [...setUp, `exec ${command}`].join('\n')],
                        {stdio: ['ignore', 'pipe', 'ignore']});
  t.after(() => service.kill());
  for await (const line of createInterface(service.stdout)) return line.split(' ').at(-1);
  throw new Error('the school service did not start');
}

/** Plays a pilot script in the desktop game. */
function playOnTheDesktop(url, options, script, folder) {
  const played = spawnSync(PILOT, ['play', '--school', url, '--data', `${folder}/device`, ...options],
                           {input: script.join('\n'), encoding: 'utf8'});
  assert.equal(played.status, 0, played.stdout + played.stderr);
}

/** The certificates of a PEM file, in order. */
const certificatesOf = (pem) => pem.match(/-----BEGIN CERTIFICATE-----[^-]+-----END CERTIFICATE-----/g).map(
    (block) => new X509Certificate(block));

/** What Chromium trusts a server's key by: the SHA-256 of its public key, in base64. */
const keyHashOf = (certificate) =>
    createHash('sha256').update(certificate.publicKey.export({type: 'spki', format: 'der'})).digest('base64');

async function signInInTheBrowser(player, pupil) {
  await player.waitFor('Your privacy');
  await player.tap('Accept');
  await player.tap('School');
  await player.type('hill');
  await player.tap('Hill School');
  await player.type(pupil.username);
  await player.tap('Password');
  await player.type(pupil.password);
  await player.press('Enter');
  await player.waitFor(`Hello, ${pupil.name}!`);
  await player.tap('Collect');
}

async function playTheHomework(player) {
  await player.tap('HomeworkTab');
  await player.tap('Play');
  await player.waitFor('right answers in a row');
  await player.tap('Play');
  for (let sum = 0; sum < SUMS; ++sum) await answerSum(player);
  await finishPractice(player);
  await player.tap('Finish');
  await player.waitUntilSaved();
}

const untracked = () => spawnSync('git', ['-C', REPOSITORY, 'status', '--porcelain', '--untracked-files=all'],
                                  {encoding: 'utf8'}).stdout;

test('a teacher follows the README: the class signs in on the desktop and in a browser, and its work is read back',
     async (t) => {
       const folder = mkdtempSync(`${tmpdir()}/our-class-`);
       t.after(() => rmSync(folder, {recursive: true, force: true}));
       const before = untracked();
       const steps = onLoopback(classSteps(), folder);
       const serving = steps.findIndex((step) => step.includes('vorby-school serve'));
       const setUp = steps.filter((step) => step.startsWith('export ') || step.includes(`cd ${folder}`));
       const printed = run(steps.slice(0, serving));
       const fingerprint = printed.match(/SHA-256 fingerprint: (\S+)/)[1];
       const url = await serve(t, setUp, steps[serving]);
       assert.match(url, /^https:\/\/127\.0\.0\.1:\d+$/);

       const [ann, ben] = JSON.parse(readFileSync(`${folder}/school.json`, 'utf8')).schools[0].classes[0].pupils;
       const signIn = ['until Your privacy', 'wait 2.5', 'tap Accept', 'wait 1', 'tap School', 'type hill',
                       'tap Hill School', `type ${ann.username}`, 'tap Password', `type ${ann.password}`, 'key return',
                       `until Hello, ${ann.name}!`];
       playOnTheDesktop(url, [], ['until Not trusted yet', `until ${url}/certificate`], `${folder}/untrusting`);
       playOnTheDesktop(url, ['--trust', fingerprint], signIn, folder);

       const authority = certificatesOf(readFileSync(`${folder}/cert.pem`, 'utf8')).at(-1);
       assert.equal(authority.fingerprint256, fingerprint);
       const trusting = `--ignore-certificate-errors-spki-list=${keyHashOf(authority)}`;
       const page = await openBrowser(t, {school: url, flags: [...SOFTWARE_GRAPHICS, trusting]});
       await page.goto('/certificate');
       assert.ok((await page.textContent('body')).includes(fingerprint));
       const player = await openSignIn(page);
       await signInInTheBrowser(player, ben);
       await playTheHomework(player);

       const results = run([...setUp, ...steps.slice(serving + 1)]);
       assert.match(results, new RegExp(`${ann.name} \\(ann\\) +Adding 1 \\(addition\\) +0 +not yet`));
       const played = `${ben.name} \\(ben\\) +Adding 1 \\(addition\\) +1 +[\\d-]+ [\\d:]+ +${SUMS} of \\d+ right`;
       assert.match(results, new RegExp(played));
       assert.equal(untracked(), before, 'the steps left files in the repository');
     });
