// The page on a phone, upright and on its side: the touch controls beside or below the picture
// and never over it, the help line within the screen, and a race played by fingers alone, from
// a tap on the introduction to Give up.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {dump, pagePoint, pageForTests, shotPath, waitForStage} from './Browser.mjs';
import {kPhones, middleOf, openPhone} from './Touch.mjs';

const session = pageForTests();

const kButtons = ['Left', 'Right', 'Throttle', 'Brake', 'Gear up', 'Gear down', 'Give up',
                  'Own view', 'Tilt to steer'];

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

function inside(box, viewport) {
  return box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 &&
      box.y + box.height <= viewport.height + 0.5;
}

// Waits until the player's car in the state dump satisfies `holds`.
async function waitForCar(page, holds, what, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const state = await dump(page);
    if (holds(state.cars[0])) {
      return state.cars[0];
    }
    if (Date.now() > until) {
      throw new Error(`${what}: the car is at ${JSON.stringify(state.cars[0])}`);
    }
    await page.waitForTimeout(100);
  }
}

for (const phone of kPhones) {
  test(`a race by touch alone, ${phone.name}`, async () => {
    const {page, fingers, problems} = await openPhone(session.browser, session.address, phone.viewport);
    const button = (name) => page.getByRole('button', {name, exact: true});

    // Every control is a named button, thumb-sized, on the screen and clear of the picture.
    const picture = await page.locator('#picture').boundingBox();
    for (const name of kButtons) {
      const box = await button(name).boundingBox();
      assert.ok(box, `no ${name} button`);
      assert.ok(inside(box, phone.viewport), `${name} is off the screen`);
      assert.ok(!overlaps(box, picture), `${name} covers the picture`);
      assert.ok(box.width >= 44 && box.height >= 44, `${name} is ${box.width}x${box.height}`);
    }
    // The help line speaks of touch and wraps within the screen.
    const help = page.locator('#help');
    assert.match(await help.innerText(), /buttons/);
    assert.ok(inside(await help.boundingBox(), phone.viewport), 'the help line leaves the screen');
    assert.ok(await help.evaluate((element) => element.scrollWidth <= element.clientWidth));
    if (phone.name === 'portrait') {
      assert.ok(picture.width >= phone.viewport.width - 1, `picture ${picture.width} wide`);
    }

    // A tap on the picture skips the introduction; taps choose circuit 4 and START.
    await fingers.tap(await pagePoint(page, 160, 100));
    await waitForStage(page, 'options');
    await page.waitForTimeout(1000);  // the options screen fades in
    await fingers.tap(await pagePoint(page, 130, 62));
    await page.waitForTimeout(300);
    assert.equal((await dump(page)).settings.CircuitNumber, 4);
    await page.screenshot({path: shotPath(`touch-${phone.name}-options.png`)});
    await fingers.tap(await pagePoint(page, 141, 100));
    await waitForStage(page, 'title');
    await fingers.tap(await pagePoint(page, 160, 100));
    await waitForStage(page, 'race');

    // Throttle held, shifting up with Gear up, takes the car past 100.
    await fingers.put(1, await middleOf(button('Throttle')));
    await waitForCar(page, (car) => car.Speed > 0, 'the start');
    const gearUp = await middleOf(button('Gear up'));
    for (let shift = 0; shift < 6 && (await dump(page)).cars[0].Speed <= 100; ++shift) {
      await page.waitForTimeout(1200);
      await fingers.tap(gearUp, 2);
    }
    const fast = await waitForCar(page, (car) => car.Speed > 100, 'above 100');
    assert.ok(fast.Gear > 1, `gear ${fast.Gear}`);
    await page.screenshot({path: shotPath(`touch-${phone.name}-race.png`)});

    // With the throttle still held, a second finger steers: Left turns the car's sideways motion
    // one way (towards the middle of the road from its place on the grid), the finger slid onto
    // Right turns it back; each against the motion before, in lateral units per millisecond of
    // the game's clock.
    const sideways = async () => {
      const from = await dump(page);
      await page.waitForTimeout(300);
      const to = await dump(page);
      return (to.cars[0].Lateral - from.cars[0].Lateral) / Math.max(to.ms - from.ms, 1);
    };
    const straight = await sideways();
    await fingers.put(2, await middleOf(button('Left')));
    await page.waitForTimeout(700);
    const left = await sideways();
    await fingers.move(2, await middleOf(button('Right')));
    await page.waitForTimeout(700);
    const right = await sideways();
    await fingers.lift(2);
    assert.ok(left > straight && right < left, `straight ${straight}, left ${left}, right ${right}`);

    // Chosen on the page, tilting the device steers as well (upright, its roll is gamma).
    if (phone.name === 'portrait') {
      const tilt = async (gamma) => {
        await page.evaluate((value) => window.dispatchEvent(
            new DeviceOrientationEvent('deviceorientation', {alpha: 0, beta: 40, gamma: value})),
                            gamma);
        await page.waitForTimeout(900);
        return sideways();
      };
      await fingers.tap(await middleOf(button('Tilt to steer')));
      await page.waitForFunction(() => document.getElementById('tilt').ariaPressed === 'true');
      const level = await tilt(0);
      const tiltedLeft = await tilt(-30);
      const tiltedRight = await tilt(30);
      await tilt(0);
      assert.ok(tiltedLeft > level && tiltedRight < tiltedLeft,
                `level ${level}, left ${tiltedLeft}, right ${tiltedRight}`);
    }
    assert.ok((await dump(page)).cars[0].Speed > 0);
    await fingers.lift(1);

    // Give up ends the race.
    await fingers.tap(await middleOf(button('Give up')));
    const until = Date.now() + 5000;
    while ((await dump(page)).stage === 'race' && Date.now() < until) {
      await page.waitForTimeout(100);
    }
    assert.notEqual((await dump(page)).stage, 'race');
    assert.deepEqual(problems, []);
    await page.context().close();
  });
}

test('the touch controls make way for a keyboard or a pad and come back with a touch', async () => {
  const {page, fingers} = await openPhone(session.browser, session.address, kPhones[1].viewport);
  const throttle = page.getByRole('button', {name: 'Throttle'});
  await page.keyboard.press('KeyR');
  await page.waitForTimeout(300);
  assert.equal(await throttle.isVisible(), false);
  const area = await page.locator('#screen').boundingBox();
  assert.equal(area.width, kPhones[1].viewport.width);
  await fingers.tap(await pagePoint(page, 10, 190));
  await page.waitForTimeout(300);
  assert.equal(await throttle.isVisible(), true);
  // A pad whose stick is pushed: the page reads it at every turn of the game.
  await page.evaluate(() => {
    const pad = {connected: true, axes: [0.6, 0], buttons: [{pressed: false}, {pressed: false}]};
    navigator.getGamepads = () => [pad];
  });
  await page.waitForTimeout(300);
  assert.equal(await throttle.isVisible(), false);
  await page.context().close();
});
