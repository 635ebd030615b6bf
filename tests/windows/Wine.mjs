// What the Windows build's tests share: where the builds are, and the Windows build run under
// wine in a prefix of its own under build/, made on the first run (which takes a while).
import assert from 'node:assert/strict';
import {spawn, spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const windowsGame = process.env.RINGROAD_WINDOWS_GAME || join(repo, 'build/windows/ringroad.exe');
export const nativeGame = process.env.RINGROAD_NATIVE_BUILD || join(repo, 'build/release/ringroad');
export const dataFile = process.env.RINGROAD_DATA || join(repo, 'build/release/Data.Dat');
// The window's pictures under wine are kept here for people to look at; every run writes them anew.
export const shotsDir = join(repo, 'build/windows-test');
export const winePrefix = process.env.RINGROAD_WINEPREFIX || join(repo, 'build/wine-prefix');
// Debian's wine64 package alone: its loader and server, without the wrappers of the wine package.
export const wine = process.env.RINGROAD_WINE || '/usr/lib/wine/wine64';
const wineServer = join(dirname(wine), 'wineserver64');

// Generous: a run only fails by time when it hangs, never because the machine is slow.
const kRunTimeoutMs = 600000;

// The display every wine program of this test file is started on: none for console runs, or
// the tests' own X server (see startWine).
let wineDisplay = '';

export function wineEnvironment() {
  const environment = Object.assign({}, process.env, {
    WINEPREFIX: winePrefix, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=',
  });
  delete environment.DISPLAY;
  if (wineDisplay) {
    environment.DISPLAY = wineDisplay;
  }
  return environment;
}

// Runs `program` with `args` in `cwd`; its exit code and what it printed, out and err apart.
export function run(program, args, cwd, environment = process.env) {
  const result = spawnSync(program, args, {cwd, env: environment, encoding: 'utf8',
                                           timeout: kRunTimeoutMs});
  if (result.error) {
    throw result.error;
  }
  return {status: result.status, stdout: result.stdout, stderr: result.stderr};
}

// The Windows build under wine.
export function runWindows(args, cwd, {game = windowsGame} = {}) {
  return run(wine, [game, ...args], cwd, wineEnvironment());
}

export function runNative(args, cwd, environment = process.env) {
  return run(nativeGame, args, cwd, environment);
}

// Makes the prefix, so that the first test does not carry its cost. The prefix's server ends by
// itself once no program of the prefix runs; its desktop keeps the display of the first program
// that started it, so the window's tests wait for the console tests' server to end (run the two
// files one after the other).
export function startWine(display = '') {
  wineDisplay = display;
  mkdirSync(winePrefix, {recursive: true});
  run(wineServer, ['-w'], repo, wineEnvironment());
  run(wine, ['wineboot', '-i'], repo, wineEnvironment());
}

export function workFolder(name) {
  return mkdtempSync(join(tmpdir(), `ringroad-windows-${name}-`));
}

// The prefix's own folder for a Windows variable such as APPDATA, as a Linux path.
export function windowsFolder(variable) {
  const shown = run(wine, ['cmd', '/c', 'echo', `%${variable}%`], repo, wineEnvironment());
  const windowsPath = shown.stdout.trim();
  assert.match(windowsPath, /^C:\\/, `${variable}: ${shown.stdout}${shown.stderr}`);
  return join(winePrefix, 'drive_c', ...windowsPath.slice(3).split('\\'));
}

// An X server of the tests' own: on RINGROAD_XVFB_DISPLAY when set, else on a free display
// that it picks itself. Resolves to {display, stop}.
export function startXvfb() {
  const fixed = process.env.RINGROAD_XVFB_DISPLAY;
  const args = ['-screen', '0', '1280x1024x24', '-nolisten', 'tcp'];
  const server = fixed ? spawn('Xvfb', [`:${fixed}`, ...args], {stdio: 'ignore'})
                       : spawn('Xvfb', ['-displayfd', '1', ...args], {stdio: ['ignore', 'pipe', 'ignore']});
  const stop = () => server.kill();
  if (fixed) {
    return waitFor(() => run('xdotool', ['getdisplaygeometry'], repo,
                                   Object.assign({}, process.env, {DISPLAY: `:${fixed}`})).status === 0, 30000)
      .then(() => ({display: `:${fixed}`, stop}));
  }
  return new Promise((resolvePromise, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        resolvePromise({display: `:${text.trim()}`, stop});
      }
    });
    server.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
}

const sleep = (ms) => new Promise((resolvePromise) => setTimeout(resolvePromise, ms));

async function waitFor(condition, timeoutMs) {
  for (const start = Date.now(); Date.now() - start < timeoutMs; await sleep(250)) {
    if (condition()) {
      return;
    }
  }
  throw new Error(`not so within ${timeoutMs} ms`);
}

// Plays a short game in the window of `command` (its program and arguments, to which
// --record FILE is added) on `display`, by the X server's own keyboard and mouse: the
// introduction skipped, circuit 3 and level 2 chosen, a few seconds of throttle, the race given
// up, the result left and quit clicked until the game ends. Each step is only tried again when
// the game was not ready for it yet, so a slow machine only makes it take longer. Resolves to
// the game's exit code and what it printed. With `shots`, the window's options screen and race
// are saved there as PNGs for people to look at.
export async function recordInWindow([program, ...args], cwd, display, recording, environment,
                                     shots = '') {
  const game = spawn(program, [...args, '--window-scale', '2', '--no-sound', '--record', recording],
                     {cwd, env: Object.assign({}, environment, {DISPLAY: display}),
                      stdio: ['ignore', 'pipe', 'pipe']});
  let output = '';
  game.stdout.on('data', (chunk) => { output += chunk; });
  game.stderr.on('data', (chunk) => { output += chunk; });
  const ended = new Promise((resolvePromise) => game.on('exit', (code) => resolvePromise(code)));
  let exitCode = null;
  ended.then((code) => { exitCode = code; });
  const x = (...xdotoolArgs) => run('xdotool', xdotoolArgs, cwd,
                                    Object.assign({}, process.env, {DISPLAY: display}));
  try {
    let window = '';
    await waitFor(() => {
      window = x('search', '--name', '^Ringroad').stdout.trim().split('\n')[0];
      return window !== '' || exitCode !== null;
    }, kRunTimeoutMs);
    if (window === '') {
      return {status: await ended, output};
    }
    const shoot = (name) => {
      if (shots) {
        mkdirSync(shots, {recursive: true});
        run('import', ['-window', window, join(shots, name)], cwd,
            Object.assign({}, process.env, {DISPLAY: display}));
      }
    };
    // The window is 640x480: the mouse driver's point (x, y) is at (x, 2.4 y).
    const click = async (pointX, pointY) => {
      x('mousemove', '--window', window, String(pointX), String(Math.round(pointY * 2.4)));
      await sleep(100);
      x('click', '1');
      await sleep(400);
    };
    x('mousemove', '--window', window, '320', '240');
    await sleep(2000);
    x('key', 'space');
    await sleep(3000);
    await click(600, 20);
    await click(480, 120);
    shoot('options.png');
    await click(280, 100);
    await sleep(2000);
    x('key', 'space');
    await sleep(4000);
    x('keydown', 'Up');
    await sleep(3000);
    shoot('race.png');
    x('keyup', 'Up');
    x('key', 'Escape');
    for (const start = Date.now(); exitCode === null && Date.now() - start < kRunTimeoutMs;) {
      await sleep(1500);
      x('key', 'space');
      await sleep(1500);
      await click(100, 100);
    }
  } finally {
    if (exitCode === null) {
      game.kill();
    }
  }
  return {status: await ended, output};
}
