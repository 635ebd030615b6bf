// The page as an installed app: Chromium finds it installable, its worker keeps the game so that
// a reload with no network starts a race, and a new build on the server replaces the old files
// whole after a reload.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {clickAt, dump, launchBrowser, launchProfile, repo, servePage, waitForFirstPicture,
        waitForStage, webDir} from './Browser.mjs';

let browser;
let server;
let address;
let pageDir;  // a copy of the page that the test builds anew

before(async () => {
  pageDir = mkdtempSync(join(tmpdir(), 'ringroad-offline-test-'));
  cpSync(webDir, pageDir, {recursive: true});
  ({server, address} = await servePage({'/app/': pageDir}));
  address += 'app/';
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(pageDir, {recursive: true, force: true});
});

// A new build of the copy: its script changed, the page and the worker stamped again by the
// build's own step.
function buildAnew(marker) {
  appendFileSync(join(pageDir, 'ringroad.js'), `\nwindow.ringroadTestBuild = '${marker}';\n`);
  execFileSync('cmake', [`-DSOURCE_DIR=${join(repo, 'platform/web')}`, `-DWEB_DIR=${pageDir}`,
                         '-P', join(repo, 'platform/web/StampPage.cmake')]);
}

function pngSize(bytes) {
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Waits until `holds` (an async function, run in the page) is true.
async function waitInPage(page, holds, arg, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  while (!(await page.evaluate(holds, arg))) {
    assert.ok(Date.now() < until, `still not so: ${holds}`);
    await page.waitForTimeout(100);
  }
}

// The worker has kept the build's files and controls the page.
async function controlled(page) {
  await waitInPage(page, async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
  });
}

async function startRace(page) {
  await page.keyboard.press('Space');
  await waitForStage(page, 'options');
  await page.waitForTimeout(1000);
  await clickAt(page, 141, 100);  // start
  await waitForStage(page, 'title');
  await page.keyboard.press('Space');
  await waitForStage(page, 'race');
  await page.keyboard.down('ArrowUp');
  let car = (await dump(page)).cars[0];
  for (let tries = 0; tries < 60 && car.Speed === 0; ++tries) {
    await page.waitForTimeout(100);
    car = (await dump(page)).cars[0];
  }
  await page.keyboard.up('ArrowUp');
  return car;
}

async function checkInstallable(context) {
  const page = await context.newPage();
  await page.goto(address);
  await waitForFirstPicture(page);
  await controlled(page);

  const manifest = JSON.parse(readFileSync(join(pageDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Ringroad');
  assert.equal(manifest.short_name, 'Ringroad');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
  assert.equal(manifest.orientation, 'landscape');
  assert.ok(manifest.theme_color && manifest.background_color && manifest.start_url);
  for (const icon of manifest.icons) {
    const [width, height] = pngSize(readFileSync(join(pageDir, icon.src)));
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));

  const session = await context.newCDPSession(page);
  const {errors} = await session.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
}

test('Chromium finds the page installable: manifest, icons and a worker in control', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'ringroad-profile-'));
  const context = await launchProfile(profile);
  try {
    await checkInstallable(context);
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
});

test('after one visit a reload with no network plays, and a new build replaces the old whole',
     async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(address);
  await waitForFirstPicture(page);
  await controlled(page);

  await context.setOffline(true);
  await page.reload();
  await waitForFirstPicture(page);
  assert.ok((await startRace(page)).Speed > 0);

  // A new build on the server: one reload runs it, and the worker keeps it in place of the old.
  await context.setOffline(false);
  buildAnew('second');
  const build = readFileSync(join(pageDir, 'index.html'), 'utf8')
                    .match(/name="ringroad-build" content="(\w+)"/)[1];
  await page.reload();
  await waitForFirstPicture(page);
  assert.equal(await page.evaluate(() => window.ringroadTestBuild), 'second');
  await waitInPage(page, async (expected) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'ringroad-' + expected;
  }, build);

  await context.setOffline(true);
  await page.reload();
  await waitForFirstPicture(page);
  assert.equal(await page.evaluate(() => window.ringroadTestBuild), 'second');
  await context.close();
});
