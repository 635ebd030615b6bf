// A race chosen with the JOYSTICK box and no pad connected: the page says so on a line of its
// own, which key gives up and that KEYBOARD is the other box; the line goes with the race.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {clickAt, launchBrowser, servePage, tapKey, waitForStage} from './Browser.mjs';

let browser;
let server;
let address;

before(async () => {
  ({server, address} = await servePage());
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('a joystick race without a pad says so on the page', async () => {
  const context = await browser.newContext({viewport: {width: 960, height: 760}});
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => ringroad.stats().firstPictureMs !== null);
  await tapKey(page, 'Space');
  await waitForStage(page, 'options');
  await page.waitForTimeout(1000);  // the options screen zooms in
  await clickAt(page, 278, 145);  // JOYSTICK
  await clickAt(page, 141, 100);  // START
  await waitForStage(page, 'title');
  assert.equal(await page.locator('#padline').isHidden(), true);
  await tapKey(page, 'Space');
  await waitForStage(page, 'race');
  const line = page.locator('#padline');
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
