// Today's controls in the page. A click or a tap on the options screen lands on the box the page
// shows under it, at every size of the page: the centre of every box, by the mouse and by touch,
// chooses exactly that box. Elsewhere a tap skips what Space skips. A race chosen with the
// JOYSTICK box and no pad connected says so on a line of its own, with the key that gives up
// and the KEYBOARD box; the line goes with the race.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {clickAt, dump, pagePoint, pageForTests, tapKey, waitForStage}
  from './Browser.mjs';

const session = pageForTests();

// The centre of each box on the picture, in the order clicked, and what the choices are after:
// circuit, level, keyboard control, pacing, information page.
const kBoxes = [
  ['2 circuit', 202, 21, [2, 1, 1, 0, 0]],
  ['3 circuit', 274, 21, [3, 1, 1, 0, 0]],
  ['4 circuit', 130, 63, [4, 1, 1, 0, 0]],
  ['5 circuit', 202, 63, [5, 1, 1, 0, 0]],
  ['6 circuit', 274, 63, [6, 1, 1, 0, 0]],
  ['1 circuit', 130, 21, [1, 1, 1, 0, 0]],
  ['level 2', 214, 121, [1, 2, 1, 0, 0]],
  ['level 3', 214, 132, [1, 3, 1, 0, 0]],
  ['level 1', 214, 110, [1, 1, 1, 0, 0]],
  ['JOYSTICK', 278, 145, [1, 1, 0, 0, 0]],
  ['KEYBOARD', 96, 159, [1, 1, 1, 0, 0]],
  ['43 FPS', 214, 193, [1, 1, 1, 1, 0]],
  ['43 FPS again', 214, 193, [1, 1, 1, 0, 0]],
  ['INFO', 25, 40, [1, 1, 1, 0, 1]],
  ["INFO's BACK", 215, 163, [1, 1, 1, 0, 0]],
];
const kSizes = [{width: 480, height: 400}, {width: 1280, height: 720}, {width: 700, height: 1000}];

async function openGame(viewport, hasTouch) {
  const context = await session.browser.newContext({viewport, hasTouch});
  const page = await context.newPage();
  await page.goto(session.address);
  await page.waitForFunction(() => ringroad.stats().firstPictureMs !== null);
  return {context, page};
}

async function waitForOptions(page, timeoutMs) {
  await waitForStage(page, 'options', timeoutMs);
  await page.waitForTimeout(1000);  // the options screen zooms in
}

function choices(state) {
  const s = state.settings;
  return [s.CircuitNumber, s.OpponentLevel, s.KeyboardControl, s.PacingOption, s.InfoPageShown];
}

async function press(page, how, x, y) {
  const point = await pagePoint(page, x, y);
  if (how === 'touch') {
    await page.touchscreen.tap(point.x, point.y);
  } else {
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
    await page.waitForTimeout(100);
    await page.mouse.up();
  }
  // The information page takes 0.3 s to load.
  await page.waitForTimeout(x < 60 || y > 140 ? 450 : 150);
}

for (const how of ['mouse', 'touch']) {
  test(`a ${how} on each box's centre chooses that box at three sizes of the page`, async () => {
    const {context, page} = await openGame(kSizes[0], how === 'touch');
    await tapKey(page, 'Space');
    await waitForOptions(page);
    for (const size of kSizes) {
      await page.setViewportSize(size);
      await page.waitForTimeout(200);
      for (const [box, x, y, after] of kBoxes) {
        await press(page, how, x, y);
        assert.deepEqual(choices(await dump(page)), after, `${box} at ${size.width}x${size.height}`);
      }
    }
    await press(page, how, 141, 100);  // start
    await waitForStage(page, 'title');
    await context.close();
  });
}

test('a tap skips the introduction, the title and the result screen', async () => {
  const {context, page} = await openGame(kSizes[1], true);
  await page.waitForTimeout(500);
  await press(page, 'touch', 160, 100);
  await waitForOptions(page, 3000);
  await press(page, 'touch', 141, 100);  // start: on the options screen a tap is a click
  await waitForStage(page, 'title', 3000);
  await press(page, 'touch', 160, 100);
  await waitForStage(page, 'race', 5000);
  await page.waitForTimeout(4000);  // the start lights
  await page.keyboard.press('Escape');
  await waitForStage(page, 'result', 3000);
  await page.waitForTimeout(500);
  await press(page, 'touch', 160, 100);
  await waitForStage(page, 'options', 3000);
  await context.close();
});

test('a joystick race without a pad says so on the page', async () => {
  const {context, page} = await openGame(kSizes[1], false);
  await tapKey(page, 'Space');
  await waitForOptions(page);
  await clickAt(page, 278, 145);  // JOYSTICK
  await clickAt(page, 141, 100);  // START
  await waitForStage(page, 'title');
  const line = page.locator('#padline');
  assert.equal(await line.isHidden(), true);
  await tapKey(page, 'Space');
  await waitForStage(page, 'race');
  await line.waitFor({state: 'visible', timeout: 8000});
  const text = await line.textContent();
  assert.match(text, /no pad/);
  assert.match(text, /Esc gives up/);
  assert.match(text, /KEYBOARD/);
  await page.keyboard.press('Escape');
  await waitForStage(page, 'result');
  await line.waitFor({state: 'hidden', timeout: 3000});
  await context.close();
});
