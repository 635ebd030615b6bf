// The Windows build under wine: its command line and exit codes as on Linux, a whole headless
// game whose dumps and screenshots are the native build's byte for byte, and its data found
// beside the exe whatever the current folder.
import assert from 'node:assert/strict';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {before, test} from 'node:test';

import {dataFile, repo, runNative, runWindows, startWine, windowsGame, workFolder}
  from './Wine.mjs';

before(startWine);

const at = (ms, action) => `at ${ms} ${action}\n`;
// What a Windows program prints to a console or pipe ends its lines in CRLF, as it should;
// the files it writes do not.
const consoleText = (text) => text.replaceAll('\r\n', '\n');

test('--help, --version and the exit codes are the native ones', () => {
  const work = workFolder('exit');
  try {
    const help = runWindows(['--help'], work);
    assert.equal(help.status, 0, help.stderr);
    assert.match(help.stdout, /^Usage: ringroad/m);
    assert.match(help.stdout, /--print-config/);
    assert.equal(consoleText(runWindows(['--version'], work).stdout),
                 runNative(['--version'], work).stdout);

    writeFileSync(join(work, 'long.txt'), at(500, 'key space down'));
    const cases = [
      {args: ['--bogus'], status: 2},
      {args: ['--headless'], status: 2},
      {args: ['--headless', '--script', 'missing.txt', '--data', dataFile], status: 2},
      {args: ['--headless', '--script', 'long.txt', '--data', 'missing.dat'], status: 1},
      {args: ['--headless', '--script', 'long.txt', '--data', dataFile, '--max-ms', '3000'],
       status: 3},
    ];
    for (const {args, status} of cases) {
      const windows = runWindows(args, work);
      const native = runNative(args, work);
      assert.equal(native.status, status, `native ${args.join(' ')}: ${native.stderr}`);
      assert.equal(windows.status, status, `windows ${args.join(' ')}: ${windows.stderr}`);
      assert.equal(windows.stderr.trim().split('\n').length, 1, windows.stderr);
    }
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
});

// A double click opens no console (the exe is a windowed program: its PE header's subsystem is
// 2, not 3) while run from a console, --help still answers there (above); the exe carries the
// manifest that makes its code page UTF-8, its version information and its icon.
test('the exe is a windowed program with its manifest, version information and icon', () => {
  const exe = readFileSync(windowsGame);
  const peHeader = exe.readUInt32LE(0x3c);
  assert.equal(exe.toString('latin1', peHeader, peHeader + 4), 'PE\0\0');
  const optionalHeader = peHeader + 24;
  assert.equal(exe.readUInt16LE(optionalHeader), 0x20b, 'not a 64-bit exe');
  assert.equal(exe.readUInt16LE(optionalHeader + 68), 2, 'not a windowed program');
  assert.ok(exe.includes('<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>'));
  const version = runNative(['--version'], repo).stdout.trim().split(' ')[1];
  assert.ok(exe.includes(Buffer.from(`ProductVersion\0${version}\0`, 'utf16le')), version);
  // Every image of the .ico that ringroad-data drew (the last entry of its directory is the
  // 256-pixel one) is in the exe's resources.
  const icon = readFileSync(join(dirname(windowsGame), 'generated/ringroad.ico'));
  const last = 6 + 16 * (icon.readUInt16LE(4) - 1);
  const largest = icon.subarray(icon.readUInt32LE(last + 12),
                                icon.readUInt32LE(last + 12) + icon.readUInt32LE(last + 8));
  assert.ok(largest.length > 1000 && exe.includes(largest), 'no icon in the exe');
});

// A whole game: the introduction, circuit 3 and level 2 chosen, a race driven to its end by the
// autopilot, the result screen, the options again and quit; a dump and a picture along the way.
function wholeGame() {
  let script = at(500, 'key space down') + at(600, 'key space up') + at(1500, 'shot intro.png') +
    at(2000, 'mouse 600 20 left') + at(2100, 'mouse 600 20 none') +
    at(2500, 'mouse 480 120 left') + at(2600, 'mouse 480 120 none') +
    at(3000, 'shot options.png') + at(3000, 'dump options.json') +
    at(5000, 'mouse 280 100 left') + at(5200, 'mouse 280 100 none') +
    at(7000, 'key space down') + at(7100, 'key space up') + at(9000, 'autopilot on');
  for (let ms = 10000; ms < 300000; ms += 30000) {
    script += at(ms, `shot race-${ms}.png`) + at(ms, `dump race-${ms}.json`);
  }
  // Once the race may have ended: Space leaves the result screen, then a click on quit. A dump
  // and a picture just before each click catch a result screen the click would leave.
  for (let ms = 300000; ms < 1200000; ms += 10000) {
    script += at(ms, 'dump result.json') + at(ms, 'shot result.png') +
      at(ms + 2999, `dump end-${ms}.json`) + at(ms + 2999, `shot end-${ms}.png`) +
      at(ms + 1, 'key space down') + at(ms + 100, 'key space up') +
      at(ms + 3000, 'mouse 100 100 left') + at(ms + 3200, 'mouse 100 100 none');
  }
  return script;
}

// Plays `script` natively and under wine, each in a folder of its own; returns both folders.
function playBoth(work, script, windowsArgs = ['--data', dataFile]) {
  const folders = {native: join(work, 'native'), windows: join(work, 'windows')};
  const runs = {};
  for (const [build, folder] of Object.entries(folders)) {
    mkdirSync(folder);
    writeFileSync(join(folder, 'script.txt'), script);
    const args = ['--headless', '--script', 'script.txt', '--out', '.', '--max-ms', '1300000'];
    runs[build] = build === 'native' ? runNative([...args, '--data', dataFile], folder)
                                     : runWindows([...args, ...windowsArgs], folder);
  }
  return {folders, runs};
}

function assertSameFiles(folders) {
  const names = readdirSync(folders.native).sort();
  assert.deepEqual(readdirSync(folders.windows).sort(), names);
  for (const name of names) {
    assert.ok(readFileSync(join(folders.windows, name)).equals(readFileSync(join(folders.native, name))),
              `${name} differs between the native and the Windows build`);
  }
  return names;
}

test('a whole headless game gives the native dumps and pictures byte for byte', () => {
  const work = workFolder('game');
  try {
    const {folders, runs} = playBoth(work, wholeGame());
    assert.equal(runs.native.status, 0, runs.native.stderr);
    assert.equal(runs.windows.status, 0, runs.windows.stderr);
    assert.equal(consoleText(runs.windows.stdout), runs.native.stdout);
    const names = assertSameFiles(folders);
    assert.ok(names.length > 20, names.join(' '));
    const stages = names.filter((name) => name.endsWith('.json'))
      .map((name) => JSON.parse(readFileSync(join(folders.native, name))).stage);
    assert.ok(stages.includes('race') && stages.includes('result'), stages.join(' '));
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
});

test('the game started from another folder finds the Data.Dat beside its exe', () => {
  const work = workFolder('beside');
  try {
    // Names that are not ASCII, for the exe's folder, the script and what it writes: paths are
    // UTF-8 throughout.
    const installed = join(work, 'Spiele Übersicht Δ');
    mkdirSync(installed);
    copyFileSync(windowsGame, join(installed, 'ringroad.exe'));
    copyFileSync(dataFile, join(installed, 'Data.Dat'));
    const script = at(500, 'key space down') + at(600, 'key space up') +
      at(3000, 'shot Wahl_für_ß.png') + at(3000, 'dump Stand_é.json') + at(3500, 'close');
    const folders = {native: join(work, 'native'), windows: join(work, 'windows')};
    mkdirSync(folders.native);
    mkdirSync(folders.windows);
    for (const folder of Object.values(folders)) {
      writeFileSync(join(folder, 'Übung_Δ.txt'), script);
    }
    const native = runNative(['--headless', '--script', 'Übung_Δ.txt', '--out', '.', '--data', dataFile],
                             folders.native);
    assert.equal(native.status, 0, native.stderr);
    const windows = runWindows(['--headless', '--script', 'Übung_Δ.txt', '--out', '.'], folders.windows,
                               {game: join(installed, 'ringroad.exe')});
    assert.equal(windows.status, 0, windows.stderr);
    assert.deepEqual(assertSameFiles(folders), ['Stand_é.json', 'Wahl_für_ß.png', 'Übung_Δ.txt']);
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
});
