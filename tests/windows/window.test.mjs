// The Windows build's window under wine, on an X server of the tests' own: a game recorded
// there verifies natively and one recorded natively verifies under wine, every check alike; the
// window's shape is kept in %LOCALAPPDATA%\Ringroad and the settings read from %APPDATA%\Ringroad.
import assert from 'node:assert/strict';
import {copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {dataFile, nativeGame, recordInWindow, wine, runNative, runWindows, startWine, startXvfb,
        shotsDir, wineEnvironment, windowsFolder, windowsGame, workFolder} from './Wine.mjs';

let xServer;
let work;
let appData;
let localAppData;

before(async () => {
  xServer = await startXvfb();
  startWine(xServer.display);
  work = workFolder('window');
  appData = join(windowsFolder('APPDATA'), 'Ringroad');
  localAppData = join(windowsFolder('LOCALAPPDATA'), 'Ringroad');
  rmSync(appData, {recursive: true, force: true});
  rmSync(localAppData, {recursive: true, force: true});
});

after(() => {
  xServer?.stop();
  rmSync(work, {recursive: true, force: true});
});

// The checks a replay passed: a recording has one each emulated second.
const checks = (recording) => recording.split('\n').filter((line) => / check /.test(line)).length;

function assertRecorded(recorded, recording) {
  assert.equal(recorded.status, 0, recorded.output);
  const text = readFileSync(recording, 'utf8');
  assert.ok(!text.includes('\r'), 'the recording has CR bytes');
  assert.ok(checks(text) >= 10, text);
  assert.match(text, /^at [0-9.]+ scan /m, 'no key in the recording');
  return text;
}

test('a game recorded in the Windows window verifies natively, every check alike', async () => {
  const folder = join(work, 'recorded-under-wine');
  mkdirSync(folder);
  // The game as unpacked from its zip: the exe with Data.Dat beside it.
  copyFileSync(windowsGame, join(folder, 'ringroad.exe'));
  copyFileSync(dataFile, join(folder, 'Data.Dat'));
  const recorded = await recordInWindow([wine, join(folder, 'ringroad.exe')], folder,
                                        xServer.display, 'race.txt', wineEnvironment(), shotsDir);
  assertRecorded(recorded, join(folder, 'race.txt'));
  const verified = runNative(['--verify', 'race.txt', '--data', dataFile], folder);
  assert.equal(verified.status, 0, verified.stdout + verified.stderr);
  assert.match(verified.stdout, /^verified$/m);

  // The window's shape went to %LOCALAPPDATA%\Ringroad, in binary mode.
  const shape = readFileSync(join(localAppData, 'window.toml'), 'utf8');
  assert.match(shape, /^scale = 2\n/m);
  assert.ok(!shape.includes('\r'));
});

test('a game recorded in the native window verifies under wine, every check alike', async () => {
  const folder = join(work, 'recorded-natively');
  mkdirSync(folder);
  const home = {XDG_CONFIG_HOME: join(folder, 'config'), XDG_STATE_HOME: join(folder, 'state')};
  const recorded = await recordInWindow([nativeGame, '--data', dataFile], folder, xServer.display,
                                        'race.txt', Object.assign({}, process.env, home));
  assertRecorded(recorded, join(folder, 'race.txt'));
  const verified = runWindows(['--verify', 'race.txt', '--data', dataFile], folder);
  assert.equal(verified.status, 0, verified.stdout + verified.stderr);
  assert.match(verified.stdout, /^verified\r?$/m);
  // A recording that parts from its replay says so with exit code 4.
  const altered = readFileSync(join(folder, 'race.txt'), 'utf8')
    .replace(/^(at [0-9.]+ check [0-9a-f]+) [0-9a-f]+$/m, '$1 0123456789abcdef');
  writeFileSync(join(folder, 'altered.txt'), altered);
  assert.equal(runWindows(['--verify', 'altered.txt', '--data', dataFile], folder).status, 4);
});

test('the settings come from %APPDATA%\\Ringroad\\config.toml', () => {
  mkdirSync(appData, {recursive: true});
  writeFileSync(join(appData, 'config.toml'), '[sound]\nvolume = 30\n[options]\ncircuit = 4\n');
  const printed = runWindows(['--print-config'], work);
  assert.equal(printed.status, 0, printed.stderr);
  assert.match(printed.stdout, /^volume = 30\r?$/m);
  assert.match(printed.stdout, /^circuit = 4\r?$/m);
  assert.match(printed.stdout, /%APPDATA%\\Ringroad\\config\.toml/);
  // A broken file stops the game with one line naming it and exit code 2.
  writeFileSync(join(appData, 'config.toml'), '[sound]\nvolume = 300\n');
  const broken = runWindows(['--print-config'], work);
  assert.equal(broken.status, 2);
  assert.match(broken.stderr, /config\.toml:2/);
  rmSync(appData, {recursive: true, force: true});
  assert.ok(!existsSync(appData));
});
