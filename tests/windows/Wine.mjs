// What the Windows build's tests share: where the builds are, and the Windows build run under
// wine in a prefix of its own under build/, made on the first run (which takes a while).
import {spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const windowsGame = process.env.RINGROAD_WINDOWS_GAME || join(repo, 'build/windows/ringroad.exe');
export const nativeGame = process.env.RINGROAD_NATIVE_BUILD || join(repo, 'build/release/ringroad');
export const dataFile = process.env.RINGROAD_DATA || join(repo, 'build/release/Data.Dat');
export const winePrefix = process.env.RINGROAD_WINEPREFIX || join(repo, 'build/wine-prefix');
const wine = process.env.RINGROAD_WINE || '/usr/lib/wine/wine64';

// Generous: a run only fails by time when it hangs, never because the machine is slow.
const kRunTimeoutMs = 600000;

export function wineEnvironment(extra = {}) {
  const environment = Object.assign({}, process.env, {
    WINEPREFIX: winePrefix, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=',
  }, extra);
  if (!('DISPLAY' in extra)) {
    delete environment.DISPLAY;  // a console run needs no display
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
export function runWindows(args, cwd, {game = windowsGame, environment = {}} = {}) {
  return run(wine, [game, ...args], cwd, wineEnvironment(environment));
}

export function runNative(args, cwd) {
  return run(nativeGame, args, cwd);
}

// Makes the prefix, so that the first test does not carry its cost; stops its server at the end.
export function startWine() {
  mkdirSync(winePrefix, {recursive: true});
  run(wine, ['wineboot', '-i'], repo, wineEnvironment());
}

export function stopWine() {
  run('wineserver', ['-k'], repo, wineEnvironment());
}

export function workFolder(name) {
  return mkdtempSync(join(tmpdir(), `ringroad-windows-${name}-`));
}
