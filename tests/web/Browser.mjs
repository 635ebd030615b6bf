// What the browser tests share: where the builds are, the page's server, a fresh Chromium, and
// the page's mouse on the picture's pixels.
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {startServer} from '../../platform/web/Serve.mjs';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.RINGROAD_WEB_DIR || join(repo, 'build/web');
export const nodeBuild = process.env.RINGROAD_NODE_BUILD || join(repo, 'build/wasm/ringroad-node.js');
export const nativeBuild = process.env.RINGROAD_NATIVE_BUILD || join(repo, 'build/release/ringroad');
export const dataFile = process.env.RINGROAD_DATA || join(repo, 'build/release/Data.Dat');
// Screenshots of the page are kept here for people to look at; every run writes them anew.
export const shotsDir = join(repo, 'build/web-test');

// Chromium: RINGROAD_CHROMIUM, else the first `chromium` on PATH.
function chromiumPath() {
  if (process.env.RINGROAD_CHROMIUM) {
    return process.env.RINGROAD_CHROMIUM;
  }
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = join(folder, 'chromium');
    if (folder && existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error('no chromium on PATH (or set RINGROAD_CHROMIUM)');
}

// A Chromium with a fresh profile of its own (Playwright makes and removes it), kept off the
// network; headless unless told to open a window (on $DISPLAY).
function launchOptions(headless) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
  }
  return {executablePath: chromiumPath(), headless, args};
}

export function launchBrowser({headless = true} = {}) {
  return chromium.launch(launchOptions(headless));
}

// A Chromium on a profile kept in `folder`, as a player's own browser is (Chromium installs a
// page as an app only from such a profile, never from an incognito one); one browser context.
export function launchProfile(folder, {headless = true} = {}) {
  return chromium.launchPersistentContext(folder, launchOptions(headless));
}

// Serves the page's folder at / and `extra` folders at their prefixes.
// For a file whose tests use the page as built: serves it and opens a browser before its tests,
// closes both after them. The session's browser and address are there once the tests run.
export function pageForTests() {
  const session = {browser: null, address: ''};
  let server;
  before(async () => {
    ({server, address: session.address} = await servePage());
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    server?.close();
  });
  return session;
}

export function servePage(extra = {}) {
  return startServer(Object.assign({'/': webDir}, extra));
}

// A script of the autopilot's race on circuit 1 at full speed: the introduction skipped, the
// options screen's start box clicked, the title skipped, the autopilot on from the lights, Esc
// at `escMs` (leaving the race, or once home showing the result), then the lines `rest`.
export function autopilotRace(escMs, rest) {
  return `at 0 options 1 1 keyboard 1
at 500 key space down
at 600 key space up
at 5000 mouse 280 100 left
at 5200 mouse 280 100 none
at 7000 key space down
at 7100 key space up
at 9000 autopilot on
at ${escMs} key esc down
at ${escMs + 100} key esc up
` + rest;
}

export function shotPath(name) {
  mkdirSync(shotsDir, {recursive: true});
  return join(shotsDir, name);
}

// Where on the page the picture's pixel (x 0..319, y 0..199) lies: the middle of it on the
// canvas. A click there lands on what the picture shows there (the options screen's hit point
// comes under the pointer).
export async function pagePoint(page, x, y) {
  const rect = await page.locator('#picture').boundingBox();
  return {x: rect.x + (x + 0.5) * rect.width / 320, y: rect.y + (y + 0.5) * rect.height / 200};
}

export async function clickAt(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await page.waitForTimeout(250);
  await page.mouse.up();
  await page.waitForTimeout(250);
}

// The quickest click there is: the left button goes down and up within one task of the page, so
// both reach the game in the same turn; then a quarter second for the game to act on it.
export async function quickClickAt(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.mouse.move(point.x, point.y);
  await page.evaluate(({x, y}) => {
    for (const type of ['mousedown', 'mouseup']) {
      window.dispatchEvent(new MouseEvent(type, {clientX: x, clientY: y, button: 0, bubbles: true}));
    }
  }, point);
  await page.waitForTimeout(250);
}

// The shortest tap there is: the key goes down and up within one task of the page, so both
// reach the game in the same turn.
export async function tapKey(page, code) {
  await page.evaluate((key) => {
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, {code: key, bubbles: true, cancelable: true}));
    }
  }, code);
}

// Waits until the page has painted the game's first picture (its script is loaded by then).
export async function waitForFirstPicture(page, timeout = 30000) {
  await page.waitForFunction(() => window.ringroad && ringroad.stats().firstPictureMs !== null,
                             null, {timeout});
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => ringroad.requestDump()));
}

// Waits until the game's state dump shows `stage` (the page's loader brings the game in first).
export async function waitForStage(page, stage, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  await page.waitForFunction(() => window.ringroad !== undefined, null, {timeout: timeoutMs});
  for (;;) {
    const state = await dump(page);
    if (state.stage === stage) {
      return state;
    }
    if (Date.now() > until) {
      throw new Error(`the game is at "${state.stage}", not "${stage}"`);
    }
    await page.waitForTimeout(100);
  }
}

export function run(file, args, cwd) {
  return execFileSync(file, args, {cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
}
