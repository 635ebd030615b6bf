// The game's page in a real Chromium: from the introduction through the options (by the mouse)
// to a race, with the engine note, the pause while hidden and full screen; its one line when the
// data is bad or cannot be fetched; and the game's own lines: notices while it plays on, the
// reason in the game's place when it fails.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {autopilotRace, clickAt, dataFile, dump, launchBrowser, nativeBuild, quickClickAt, servePage,
        shotPath, tapKey, waitForFirstPicture, waitForStage, webDir} from './Browser.mjs';

const kSpeakerClockHz = 1193180;

let browser;
let server;
let address;
let brokenDir;  // copies of the page with its data damaged or missing

// The broken copies of the page: each folder's name, and what is done to it.
const kBroken = {
  'damaged-data': (dir) => damage(dir, 'ringroad.data', (bytes) => bytes.fill(0, 0, 64)),
  'damaged-wasm': (dir) => damage(dir, 'ringroad.wasm', (bytes) => bytes.fill(0, 0, 8)),
  'cut-wasm': (dir) => damage(dir, 'ringroad.wasm', (bytes) => bytes.subarray(0, 300000)),
  'cut-data': (dir) => damage(dir, 'ringroad.data', (bytes) => bytes.subarray(0, 1000)),
  'no-data': (dir) => rmSync(join(dir, 'ringroad.data')),
  'no-wasm': (dir) => rmSync(join(dir, 'ringroad.wasm')),
  'no-js': (dir) => rmSync(join(dir, 'ringroad.js')),
};

// Scripts whose runs write lines on stderr: a recording of another build, cut short, its last
// line torn (three notices, exit 0); a script with a line the game does not know (exit 2); a torn recording that
// parts from its check (a notice, then the reason, exit 4).
const kGameLineScripts = {
  'cut-short.txt': 'at 0 recorded\nat 0 build 0.1 0123456789abcdef\n' +
                   'at 0 options 1 1 keyboard 1\nat 500 key space down\n' +
                   'at 600 key space up\nat 1500.5 key space down\nat 16',
  'unknown-action.txt': 'at 0 options 1 1 keyboard 1\nat 100 frobnicate\n',
  'parts.txt': 'at 0 recorded\nat 0 options 1 1 keyboard 1\n' +
               'at 1000 check 0123456789abcdef 0123456789abcdef\nat 2000 close\nat 20',
};

function damage(dir, name, change) {
  const file = join(dir, name);
  writeFileSync(file, change(readFileSync(file)));
}

before(async () => {
  brokenDir = mkdtempSync(join(tmpdir(), 'ringroad-web-test-'));
  for (const [folder, breakIt] of Object.entries(kBroken)) {
    const dir = join(brokenDir, folder);
    cpSync(webDir, dir, {recursive: true});
    breakIt(dir);
  }
  // Scripts whose dumps would leave the page's folder.
  writeFileSync(join(brokenDir, 'climbs.txt'), 'at 100 dump ../escape.json\n');
  writeFileSync(join(brokenDir, 'absolute.txt'), 'at 0 close\nat 100 shot /escape.png\n');
  mkdirSync(join(brokenDir, 'scripts'));
  for (const [name, text] of Object.entries(kGameLineScripts)) {
    writeFileSync(join(brokenDir, 'scripts', name), text);
  }
  ({server, address} = await servePage({'/broken/': brokenDir,
                                        '/scripts/': join(brokenDir, 'scripts')}));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(brokenDir, {recursive: true, force: true});
});

async function openGame(viewport = {width: 960, height: 760}) {
  const context = await browser.newContext({viewport});
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.goto(address);
  await waitForFirstPicture(page);
  return {page, problems};
}

test('the page plays from the introduction through the options to a race', async () => {
  const {page, problems} = await openGame();
  assert.equal((await dump(page)).stage, 'intro');

  // Space skips the introduction, even tapped so briefly that its press and release reach the
  // game together; the page does not scroll on the game's keys.
  await tapKey(page, 'Space');
  await waitForStage(page, 'options');
  await page.waitForTimeout(1000);  // the options screen fades in
  await quickClickAt(page, 273, 20);  // circuit 3, by a click quicker than a frame
  await clickAt(page, 214, 121);  // rivals' level 2
  const options = await dump(page);
  assert.equal(options.settings.CircuitNumber, 3);
  assert.equal(options.settings.OpponentLevel, 2);
  await page.screenshot({path: shotPath('options.png')});

  await clickAt(page, 141, 100);  // start
  await waitForStage(page, 'title');
  await page.keyboard.press('Space');
  await waitForStage(page, 'race');
  // The start lights take about 2.5 s; the car moves once they are over.
  await page.keyboard.down('ArrowUp');
  let race = await dump(page);
  for (let tries = 0; tries < 100 && race.cars[0].Speed === 0; ++tries) {
    await page.waitForTimeout(100);
    race = await dump(page);
  }
  await page.waitForTimeout(1500);
  assert.equal(race.stage, 'race');
  assert.ok(race.cars[0].Speed > 0, `speed ${race.cars[0].Speed}`);
  assert.equal(race.settings.CircuitNumber, 3);
  assert.equal(race.settings.OpponentLevel, 2);
  await page.screenshot({path: shotPath('race.png')});

  // Paused (the Pause key), the game's note stands at the pitch the speaker was last given and
  // is silent.
  await page.keyboard.press('Pause');
  await page.waitForTimeout(300);
  const paused = await dump(page);
  assert.ok(paused.speaker.on);
  const tone = await page.evaluate(() => ringroad.tone());
  assert.equal(tone.type, 'square');
  assert.equal(tone.divisor, paused.speaker.divisor);
  const expected = kSpeakerClockHz / paused.speaker.divisor;
  assert.ok(Math.abs(tone.frequency - expected) < 0.01, `${tone.frequency} Hz, not ${expected}`);
  assert.equal(tone.level, 0);
  await page.keyboard.press('Pause');
  await page.waitForTimeout(300);
  assert.ok((await page.evaluate(() => ringroad.tone())).level > 0);
  assert.ok((await dump(page)).ms > paused.ms);
  await page.keyboard.up('ArrowUp');

  assert.equal(await page.evaluate(() => [window.scrollX, window.scrollY].join()), '0,0');
  assert.deepEqual(problems, []);
  await page.context().close();
});

// Headless Chromium keeps every tab visible, so the page is told it is hidden the way the browser
// tells it: its visibility state and the visibilitychange event.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden ? 'hidden' : 'visible');
}

test('the clock stands still while the page is hidden', async () => {
  const {page} = await openGame();
  await page.waitForTimeout(500);
  await setHidden(page, true);
  await page.waitForTimeout(300);
  const hidden = await dump(page);
  await page.waitForTimeout(1500);
  const later = await dump(page);
  assert.equal(later.ms, hidden.ms);
  assert.equal(later.frameTick, hidden.frameTick);
  assert.equal(await page.title(), 'Ringroad (paused)');
  await setHidden(page, false);
  await page.waitForTimeout(500);
  assert.ok((await dump(page)).ms > hidden.ms + 300);
  assert.equal(await page.title(), 'Ringroad');
  await page.context().close();
});

test('F11 and the button show the picture full screen at 4:3', async () => {
  const {page} = await openGame({width: 800, height: 600});
  const before = await page.locator('#picture').boundingBox();
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.waitForTimeout(300);
  const full = await page.locator('#picture').boundingBox();
  const screenSize = await page.evaluate(() => [innerWidth, innerHeight]);
  assert.ok(full.height > before.height, `${full.height} after ${before.height}`);
  assert.ok(Math.abs(full.width / full.height - 4 / 3) < 0.01);
  assert.ok(Math.abs(full.height - screenSize[1]) <= 1 || Math.abs(full.width - screenSize[0]) <= 1);
  assert.equal(await page.locator('#bar').isVisible(), false);
  await page.screenshot({path: shotPath('fullscreen.png')});
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.context().close();
});

test('every failure to load or start says in one sentence what is wrong, on a phone too', async () => {
  const cases = [
    ['broken/damaged-data/', /^\/Data\.Dat: /],
    ['broken/no-data/', /ringroad\.data is missing on the server/],
    ['broken/no-wasm/', /ringroad\.wasm is missing on the server/],
    ['broken/no-js/', /ringroad\.js is missing on the server/],
    ['broken/cut-wasm/', /ringroad\.wasm arrived with 300000 of its \d+ bytes: reload the page/],
    ['broken/cut-data/', /ringroad\.data arrived with 1000 of its \d+ bytes: reload the page/],
    ['broken/damaged-wasm/', /could not start: its file ringroad\.wasm is damaged .* Reload the page/],
    ['?script=no-such-script.txt', /^ringroad: cannot read script no-such-script\.txt \(404/],
    ['?script=broken/climbs.txt',
     /^ringroad: broken\/climbs\.txt:1: 'dump \.\.\/escape\.json' climbs out of its folder/],
    ['?script=broken/absolute.txt',
     /^ringroad: broken\/absolute\.txt:2: 'shot \/escape\.png' is outside the folder named/],
  ];
  const context = await browser.newContext({viewport: {width: 390, height: 844}});
  for (const [where, line] of cases) {
    const page = await context.newPage();
    await page.goto(address + where);
    const problem = page.locator('#problem');
    await problem.waitFor({state: 'visible'});
    const text = await problem.innerText();
    assert.match(text, line);
    assert.doesNotMatch(text, /ASSERTIONS|Uncaught|Aborted\(/);
    assert.equal(text.trim().split('\n').length, 1, text);
    // The sentence wraps within a narrow screen.
    assert.ok(await problem.evaluate((element) => element.scrollWidth <= element.clientWidth), where);
    assert.equal(await page.locator('#screen').isVisible(), false);
    if (where === 'broken/cut-wasm/') {
      await page.screenshot({path: shotPath('load-failure-phone.png')});
    }
    await page.close();
  }
  await context.close();
});

// The page ends each script as the native game does, by its exit code: what the game writes on
// stderr shows under the picture, as written, and the game plays on to its end; only an end
// that fails replaces the game with the reason, the last line written.
test('the game\'s lines are notices under the picture; a failing end shows its reason', async () => {
  const context = await browser.newContext({viewport: {width: 390, height: 844}});
  for (const name of Object.keys(kGameLineScripts)) {
    const native = spawnSync(nativeBuild, ['--headless', '--script', `scripts/${name}`, '--data',
                                           dataFile], {cwd: brokenDir, encoding: 'utf8'});
    const lines = native.stderr.trimEnd().split('\n');
    const failed = native.status !== 0;
    const page = await context.newPage();
    await page.goto(`${address}?script=scripts/${name}&fast`);
    await page.waitForFunction(() => window.ringroad && ringroad.exitCode() !== null, null,
                               {timeout: 30000});
    assert.equal(await page.evaluate(() => ringroad.exitCode()), native.status, name);
    const notices = failed ? lines.slice(0, -1) : lines;
    const gameLine = page.locator('#gameline');
    assert.equal(await gameLine.isVisible(), notices.length > 0, name);
    if (notices.length > 0) {
      assert.deepEqual((await gameLine.innerText()).split('\n'), notices, name);
      // Under the picture (or the problem in its place), never over it, and wrapped within a
      // phone's width.
      const above = await page.locator(failed ? '#problem' : '#picture').boundingBox();
      assert.ok((await gameLine.boundingBox()).y >= above.y + above.height, name);
      assert.ok(await gameLine.evaluate((element) => element.scrollWidth <= element.clientWidth));
      await page.screenshot({path: shotPath(`game-lines-${name.replace('.txt', '')}-phone.png`)});
    }
    assert.equal(await page.locator('#problem').isVisible(), failed, name);
    assert.equal(await page.locator('#screen').isVisible(), !failed, name);
    assert.equal(await page.locator('#loading').isVisible(), false, name);
    if (failed) {
      assert.equal(await page.locator('#problem').innerText(), lines.at(-1));
    }
    await page.close();
  }

  // A trap in the game's code, while it plays, stops it with one line.
  const page = await context.newPage();
  await page.goto(address);
  await waitForFirstPicture(page);
  await page.evaluate(() => {
    ringroad.takeEvent = () => Module.dynCall_v(1 << 30);  // no such function: the call traps
  });
  await page.locator('#problem').waitFor({state: 'visible'});
  assert.match(await page.locator('#problem').innerText(),
               /^Ringroad stopped \(.+\): reload the page to play again\.$/);
  await context.close();
});

test('the page says what it loads, and without JavaScript what to do', async () => {
  const page = await browser.newPage();
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 20, downloadThroughput: 400000, uploadThroughput: 400000});
  await page.goto(address);
  const text = page.locator('#progress-text');
  await text.waitFor({state: 'visible'});
  await page.waitForFunction(() => document.getElementById('progress').value > 0.2);
  assert.match(await text.innerText(), /^Loading Ringroad: \d\.\d of \d\.\d MB$/);
  await page.screenshot({path: shotPath('loading.png')});
  await waitForFirstPicture(page);
  assert.equal(await page.locator('#loading').isVisible(), false);
  await page.context().close();

  const noScript = await browser.newContext({javaScriptEnabled: false});
  const still = await noScript.newPage();
  await still.goto(address);
  assert.match(await still.locator('body').innerText(), /turn JavaScript on for this site and reload/);
  await noScript.close();
});

// The autopilot's race, given up soon after the lights: the lap board by the page's button,
// tapped on a touch screen, and the race's summary on the result screen.
const kBoardScript = autopilotRace(16000, 'at 40000 close\n');

// The share of the canvas's pixels in the rectangle that are dark: the board's shaded ground.
function darkShare(page, x, y, width, height) {
  return page.evaluate(([x, y, width, height]) => {
    const pixels = document.getElementById('picture').getContext('2d')
      .getImageData(x, y, width, height).data;
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      dark += Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) < 64 ? 1 : 0;
    }
    return dark / (pixels.length / 4);
  }, [x, y, width, height]);
}

test('the lap board shows over the race by its button, tapped, and the summary after it', async () => {
  writeFileSync(join(brokenDir, 'board.txt'), kBoardScript);
  const context = await browser.newContext({viewport: {width: 960, height: 760}, hasTouch: true});
  const page = await context.newPage();
  await page.goto(address + '?script=broken/board.txt');
  await waitForStage(page, 'race', 20000);
  await page.waitForTimeout(4000);  // the lights are over: the board has times to show
  // The board's place: the sky between the mirror and the horizon.
  const before = await darkShare(page, 60, 59, 150, 24);
  await page.tap('#lapboard');
  await page.waitForTimeout(500);
  const shown = await darkShare(page, 60, 59, 150, 24);
  await page.screenshot({path: shotPath('lap-board.png')});
  assert.ok(before < 0.2, `the sky before the board: ${before}`);
  assert.ok(shown > 0.5, `the board's ground: ${shown}`);
  await waitForStage(page, 'result', 20000);
  await page.waitForTimeout(1500);
  await page.screenshot({path: shotPath('race-summary.png')});
  assert.ok(await darkShare(page, 8, 34, 150, 100) > 0.5);
  await context.close();
});
