// The player's records in the page, driven by keys in a real Chromium: a lap that sets a record
// is kept in the browser with its recording, which downloads under the window's name and passes
// the native `--verify` with the times the page showed; a slower lap leaves the stored records
// as they were; storage that is full, refused or damaged is one line and the game plays on, a
// damaged value kept aside under a key of its own.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {basename, dirname, join} from 'node:path';
import {test} from 'node:test';

import {clickAt, dataFile, nativeBuild, pageForTests, run, servePage, shotPath, tapKey,
        waitForFirstPicture, waitForStage} from './Browser.mjs';
import {driveLaps} from './Driver.mjs';

const session = pageForTests();

const kKey = 'ringroad.records';
const kLapRecording = 'circuit2-level1-pacing1-lap.txt';
// A lap record no driver here comes near: 800 steps, 0:18.53.
const kFastRecord = JSON.stringify({
  version: 1,
  records: [{circuit: 2, level: 1, pacing: 1, lap_steps: 800, lap_recording: kLapRecording}],
  recordings: {[kLapRecording]: 'at 0 recorded\n'},
});

// A page whose storage holds `stored` as it opens; `refuse` makes the browser's storage throw
// that error on reading ('SecurityError', as with storage turned off) or on writing
// ('QuotaExceededError', as when full).
async function openPage({stored = {}, refuse = null} = {}) {
  const context = await session.browser.newContext({viewport: {width: 960, height: 760},
                                                    acceptDownloads: true});
  await context.addInitScript(([items, refusal]) => {
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(items)) {
        localStorage.setItem(key, value);
      }
    }
    if (refusal) {
      const method = refusal === 'SecurityError' ? 'getItem' : 'setItem';
      Storage.prototype[method] = () => {
        throw new DOMException('the test refuses', refusal);
      };
    }
  }, [stored, refuse]);
  const page = await context.newPage();
  await page.goto(session.address);
  await waitForFirstPicture(page);
  return page;
}

// From the introduction to the lights of a race on circuit 2 at 43 pictures a second, by keys
// and clicks as a player starts one.
async function startRace(page) {
  await tapKey(page, 'Space');
  await waitForStage(page, 'options');
  await page.waitForTimeout(1000);  // the options screen fades in
  await clickAt(page, 202, 21);  // circuit 2
  await clickAt(page, 214, 193);  // 43 FPS
  await clickAt(page, 141, 100);  // start
  await waitForStage(page, 'title');
  await page.keyboard.press('Space');
  await waitForStage(page, 'race');
}

// One lap driven by keys, then the race given up: its summary on the result screen.
async function driveALapAndGiveUp(page, shots = false) {
  await startRace(page);
  const state = await driveLaps(page, 1);
  assert.equal(state.cars[0].Lap, 2, 'the lap is done');
  if (shots) {
    await page.keyboard.press('Tab');
    await page.waitForTimeout(500);
    await page.screenshot({path: shotPath('records-lap-board.png')});
  }
  await page.keyboard.press('Escape');
  await waitForStage(page, 'result');
  await page.waitForTimeout(1500);
  if (shots) {
    await page.screenshot({path: shotPath('records-summary.png')});
  }
}

const recordsLine = (page) => page.locator('#recordsline');

// The recordings the Records panel offers: what each proves and its file, downloaded.
async function offeredRecordings(page, work) {
  await page.click('#records-button');
  const links = page.locator('#record-list a');
  const offers = [];
  for (let i = 0; i < await links.count(); ++i) {
    const [download] = await Promise.all([page.waitForEvent('download'), links.nth(i).click()]);
    const file = join(work, download.suggestedFilename());
    await download.saveAs(file);
    offers.push({what: await page.locator('#record-list li').nth(i).innerText(),
                 name: download.suggestedFilename(), file});
  }
  return offers;
}

// The lap times the page's replay of `file` gives at its end. A recording kept at a race's end
// stops there, cut short without its close: the page says so under the picture, and the replay
// ends as it should, with exit code 0.
async function replayedLaps(file) {
  const recording = readFileSync(file, 'utf8');
  const lastMs = Math.max(...recording.match(/^at [\d.]+/gm).map((line) => Number(line.slice(3))));
  writeFileSync(file + '.replay', `${recording}at ${Math.ceil(lastMs) + 1} laps laps.txt\n`);
  const {server, address} = await servePage({'/run/': dirname(file)});
  const page = await session.browser.newPage();
  try {
    await page.goto(`${address}?script=run/${basename(file)}.replay&fast`);
    await page.waitForFunction(() => ringroad.exitCode() !== null, null, {timeout: 30000});
    assert.equal(await page.evaluate(() => ringroad.exitCode()), 0);
    assert.match(await page.locator('#gameline').innerText(), /cut short without its close/);
    assert.equal(await page.locator('#problem').isVisible(), false);
    return Buffer.from(await page.evaluate(() => Array.from(ringroad.readFile('laps.txt'))))
      .toString();
  } finally {
    await page.close();
    server.close();
  }
}

test('a lap driven by keys is kept with its recording, which verifies natively; a slower one ' +
     'changes nothing; a full storage is one line', async () => {
  const work = mkdtempSync(join(tmpdir(), 'ringroad-web-records-'));
  try {
    const [fresh, slower, full] = await Promise.all([
      openPage(), openPage({stored: {[kKey]: kFastRecord}}),
      openPage({refuse: 'QuotaExceededError'})]);
    await Promise.all([driveALapAndGiveUp(fresh, true), driveALapAndGiveUp(slower),
                       driveALapAndGiveUp(full)]);

    // The record set: said in one line, kept in the browser, its recording offered.
    const line = await recordsLine(fresh).innerText();
    const time = line.match(/^ringroad: new record, circuit 2, level 1, pacing 1: lap (\d:\d\d\.\d\d); Records offers its recording$/);
    assert.ok(time, line);
    const offers = await offeredRecordings(fresh, work);
    await fresh.screenshot({path: shotPath('records-panel.png')});
    assert.deepEqual(offers.map((offer) => [offer.what, offer.name]),
                     [[`circuit 2, level 1, pacing 1: lap ${time[1]}: ${kLapRecording}`, kLapRecording]]);
    const recording = readFileSync(offers[0].file, 'utf8');
    const stored = JSON.parse(await fresh.evaluate((key) => localStorage.getItem(key), kKey));
    assert.equal(stored.version, 1);
    assert.equal(stored.records.length, 1);
    assert.equal(stored.records[0].lap_recording, kLapRecording);
    assert.equal(stored.recordings[kLapRecording], recording);
    // The downloaded recording replays natively with every check, to the same lap time.
    const verified = run(nativeBuild, ['--verify', offers[0].file, '--data', dataFile], work);
    assert.match(verified, /^circuit 2$/m);
    assert.match(verified, /^driver player$/m);
    assert.match(verified, new RegExp(`^lap 1 ${time[1].replace('.', '\\.')}$`, 'm'));
    assert.match(verified, /^verified$/m);
    // And replayed in the page, the same recording gives the same times.
    assert.equal(await replayedLaps(offers[0].file), verified.slice(0, verified.indexOf('verified')));

    // A slower lap leaves the stored value as it was, and says nothing.
    assert.equal(await slower.evaluate((key) => localStorage.getItem(key), kKey), kFastRecord);
    assert.equal(await recordsLine(slower).isVisible(), false);

    // A full storage: one line, the record kept for the page's life and still offered.
    assert.match(await recordsLine(full).innerText(),
                 /^ringroad: new record, circuit 2, level 1, pacing 1: lap \d:\d\d\.\d\d, but the browser would not keep it \(QuotaExceededError: the test refuses\): it lasts until the page is closed; Records offers its recording$/);
    const kept = await offeredRecordings(full, work);
    assert.equal(kept.length, 1);
    assert.match(run(nativeBuild, ['--verify', kept[0].file, '--data', dataFile], work),
                 /^verified$/m);
    for (const page of [fresh, slower, full]) {
      assert.equal(await page.locator('#problem').isVisible(), false);
      await page.keyboard.press('Space');
      await waitForStage(page, 'options');
      await page.context().close();
    }
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
});

test('a damaged stored value is kept aside in one line, and refused storage too is one line; ' +
     'the game plays on', async () => {
  const cases = [
    {stored: {[kKey]: '{"version": 1, "records": [', [`${kKey}.damaged`]: 'an older one'},
     line: `ringroad: the browser's ${kKey}: not the records' JSON; kept as ${kKey}.damaged-2, ` +
           'new records begin',
     after: {[kKey]: null, [`${kKey}.damaged`]: 'an older one',
             [`${kKey}.damaged-2`]: '{"version": 1, "records": ['}},
    {stored: {[kKey]: kFastRecord.replace('"circuit":2', '"circuit":9')},
     line: `ringroad: the browser's ${kKey}: record 1: 'circuit' is a whole number 1..6; kept as ` +
           `${kKey}.damaged, new records begin`,
     after: {[kKey]: null, [`${kKey}.damaged`]: kFastRecord.replace('"circuit":2', '"circuit":9')}},
    {refuse: 'SecurityError',
     line: 'ringroad: the browser keeps nothing for this page (SecurityError: the test refuses): ' +
           'records last until the page is closed',
     after: {}},
  ];
  for (const c of cases) {
    const page = await openPage(c);
    const line = recordsLine(page);
    await line.waitFor({state: 'visible'});
    assert.equal(await line.innerText(), c.line);
    const kept = await page.evaluate((keys) => keys.map((key) => localStorage.getItem(key)),
                                     Object.keys(c.after));
    assert.deepEqual(kept, Object.values(c.after));
    assert.equal(await page.locator('#problem').isVisible(), false);
    await tapKey(page, 'Space');
    await waitForStage(page, 'options');
    await page.context().close();
  }
});
