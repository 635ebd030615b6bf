// One script, three builds: the native headless game, the node build of the headless back end
// and the page's replay give the same dumps and screenshots, byte for byte, at the same emulated
// times, and the same closing notice.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {autopilotRace, dataFile, launchBrowser, nativeBuild, nodeBuild, run, servePage}
  from './Browser.mjs';

// From the introduction through the options (circuit 3, level 2) into a race, the throttle held
// and let go, then the window closed.
const kScript = `
at 500 key space down
at 600 key space up
at 2000 mouse 600 20 left
at 2100 mouse 600 20 none
at 2500 mouse 480 120 left
at 2600 mouse 480 120 none
at 3000 shot options.png
at 3000 dump options.json
at 5000 mouse 280 100 left
at 5200 mouse 280 100 none
at 7000 key space down
at 7100 key space up
at 9500 key up down
at 12000 shot race.png
at 12000 dump race.json
at 14000 key up up
at 14500 shot coasting.png
at 14500 dump coasting.json
at 15000 close
`;
const kOutputs = ['options.png', 'options.json', 'race.png', 'race.json', 'coasting.png',
                  'coasting.json'];

// Plays `script` natively, under node and in the page; returns each build's closing notice and
// `outputs`, by build.
async function playEverywhere(script, outputNames) {
  const work = mkdtempSync(join(tmpdir(), 'ringroad-web-identity-'));
  let browser;
  let server;
  try {
    const outputs = {};
    for (const build of ['native', 'node']) {
      const dir = join(work, build);
      mkdirSync(dir);
      writeFileSync(join(dir, 'script.txt'), script);
      const args = ['--headless', '--script', 'script.txt', '--data', dataFile];
      const notice = build === 'native' ? run(nativeBuild, args, dir)
                                        : run(process.execPath, [nodeBuild, ...args], dir);
      outputs[build] = {notice};
      for (const name of outputNames) {
        outputs[build][name] = readFileSync(join(dir, name));
      }
    }

    const served = await servePage({'/run/': join(work, 'native')});
    server = served.server;
    browser = await launchBrowser();
    const page = await browser.newPage();
    await page.goto(served.address + '?script=run/script.txt&fast');
    await page.waitForFunction(() => ringroad.state() === 'finished', null, {timeout: 60000});
    outputs.page = {notice: await page.locator('#notice').textContent()};
    for (const name of outputNames) {
      const bytes = await page.evaluate((path) => Array.from(ringroad.readFile(path)), name);
      outputs.page[name] = Buffer.from(bytes);
    }
    return outputs;
  } finally {
    await browser?.close();
    server?.close();
    rmSync(work, {recursive: true, force: true});
  }
}

function assertAlike(outputs, outputNames) {
  assert.ok(outputs.native.notice.length > 0);
  for (const build of ['node', 'page']) {
    assert.equal(outputs[build].notice, outputs.native.notice, `${build}: closing notice`);
    for (const name of outputNames) {
      assert.ok(outputs[build][name].equals(outputs.native[name]), `${build}: ${name} differs`);
    }
  }
}

test('the native game, the node build and the page play a script alike', async () => {
  const outputs = await playEverywhere(kScript, kOutputs);
  const race = JSON.parse(outputs.native['race.json']);
  assert.equal(race.stage, 'race');
  assert.equal(race.ms, 12000);
  assert.ok(race.cars[0].Speed > 0);
  assert.equal(race.settings.CircuitNumber, 3);
  assertAlike(outputs, kOutputs);
});

// A recording's head sets the options screen's starting choices, in every build.
const kRecordingHead = `at 0 recorded
at 0 options 5 3 keyboard 1
at 500 key space down
at 600 key space up
at 3000 shot options.png
at 3000 dump options.json
at 3500 close
`;

test('a recording starts the options screen at its own choices in every build', async () => {
  const names = ['options.png', 'options.json'];
  const outputs = await playEverywhere(kRecordingHead, names);
  const options = JSON.parse(outputs.native['options.json']);
  assert.equal(options.stage, 'options');
  assert.equal(options.settings.CircuitNumber, 5);
  assertAlike(outputs, names);
});

// The autopilot's whole race at full speed, left by Esc once home: the same lap times from the
// same inputs in every build.
const kAutopilotRace = autopilotRace(292000, `at 294000 laps laps.txt
at 294000 shot summary.png
at 295000 close
`);

test('the native game, the node build and the page time a race alike', async () => {
  const names = ['laps.txt', 'summary.png'];
  const outputs = await playEverywhere(kAutopilotRace, names);
  const laps = outputs.native['laps.txt'].toString();
  assert.match(laps, /^race \d:\d\d\.\d\d$/m);
  assert.equal(laps.match(/^lap \d \d:\d\d\.\d\d$/gm).length, 9);
  assertAlike(outputs, names);
});
