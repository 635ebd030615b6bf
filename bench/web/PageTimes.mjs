// How the page runs in Chromium: the time to its first picture (also over throttled links), the
// pacing of its pictures in a race with the throttle held, the share of a core the game's wasm
// keeps busy, and the CPU the whole browser and (with --watch PID) another process, such as the
// native window, use meanwhile.
// The race is paced as the options screen starts, a picture every two FrameTicks (22 a second);
// with --every-tick the pacing box is clicked first, for a picture every FrameTick (43 a second).
//
//   node bench/web/PageTimes.mjs [--seconds N] [--every-tick] [--window] [--watch PID]
//
// Needs build/web/ (make web) and tests/web/node_modules (npm ci there); --window opens Chromium
// on $DISPLAY rather than headless.
import {readdirSync, readFileSync} from 'node:fs';
import {parseArgs} from 'node:util';

import {clickAt, dump, launchBrowser, servePage, waitForFirstPicture, waitForStage}
  from '../../tests/web/Browser.mjs';

const {values: options} = parseArgs({options: {
  seconds: {type: 'string', default: '20'},
  'every-tick': {type: 'boolean', default: false},
  window: {type: 'boolean', default: false},
  watch: {type: 'string', default: ''},
}});
const seconds = Number(options.seconds);
const kTicksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/stat

// CPU seconds so far of a process (user and system), or 0 once it is gone.
function cpuSeconds(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond;
  } catch {
    return 0;
  }
}

// This process's descendants (Chromium and its helpers).
function descendants(root) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  const found = [];
  const queue = [root];
  while (queue.length) {
    for (const child of children.get(queue.shift()) || []) {
      found.push(child);
      queue.push(child);
    }
  }
  return found;
}

const sum = (pids) => pids.reduce((total, pid) => total + cpuSeconds(pid), 0);

function percentile(sorted, share) {
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// The links a first visit is timed over: Mbit/s down and up, and the round trip's latency.
const kLinks = [
  {name: '1.6 Mbit/s', downMbit: 1.6, upMbit: 0.75, latencyMs: 150},
  {name: '9 Mbit/s', downMbit: 9, upMbit: 1.5, latencyMs: 60},
];

// The first picture of a first visit (a fresh profile: nothing cached) over each link, and the
// bytes the page fetched meanwhile as they crossed the link.
async function throttledFirstPictures(browser, address) {
  const times = {};
  for (const link of kLinks) {
    const context = await browser.newContext({viewport: {width: 960, height: 760}});
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: link.latencyMs,
      downloadThroughput: (link.downMbit * 1e6) / 8,
      uploadThroughput: (link.upMbit * 1e6) / 8,
    });
    let bytes = 0;
    session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
    await page.goto(address);
    await waitForFirstPicture(page, 120000);
    const firstPictureMs = await page.evaluate(() => ringroad.stats().firstPictureMs);
    times[link.name] = {firstPictureMs: Math.round(firstPictureMs), bytes};
    await context.close();
  }
  return times;
}

const {server, address} = await servePage();
const browser = await launchBrowser({headless: !options.window});
try {
  const throttled = await throttledFirstPictures(browser, address);
  const page = await browser.newPage({viewport: {width: 960, height: 760}});
  await page.goto(address);
  await waitForFirstPicture(page);
  const load = await page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const wasm = performance.getEntriesByType('resource')
        .find((entry) => new URL(entry.name).pathname.endsWith('/ringroad.wasm'));
    return {firstPictureMs: ringroad.stats().firstPictureMs,
            domContentLoadedMs: navigation.domContentLoadedEventEnd,
            wasmFetchedMs: wasm ? wasm.responseEnd : null};
  });

  await page.keyboard.press('Space');
  await waitForStage(page, 'options');
  await page.waitForTimeout(1000);
  if (options['every-tick']) {
    await clickAt(page, 214, 193);  // the pacing box
    await page.waitForTimeout(500);
  }
  await clickAt(page, 141, 100);  // start
  await waitForStage(page, 'title');
  await page.keyboard.press('Space');
  await waitForStage(page, 'race');
  await page.keyboard.down('ArrowUp');
  await page.waitForTimeout(3000);  // the start lights

  const browserPids = descendants(process.pid);
  const watched = options.watch ? Number(options.watch) : null;
  const start = await page.evaluate(() => [performance.now(), ringroad.stats().busyMs]);
  const startCpu = {browser: sum(browserPids), watched: watched ? cpuSeconds(watched) : 0};
  await page.waitForTimeout(seconds * 1000);
  const end = await page.evaluate(() => [performance.now(), ringroad.stats()]);
  const endCpu = {browser: sum(browserPids), watched: watched ? cpuSeconds(watched) : 0};
  const race = await dump(page);
  await page.keyboard.up('ArrowUp');

  const wallMs = end[0] - start[0];
  const times = end[1].frameTimes.filter((t) => t >= start[0] && t <= end[0]);
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
  const median = percentile(gaps, 0.5);
  const report = {
    load,
    throttled,
    race: {stage: race.stage, speed: race.cars[0].Speed, pacing: race.settings.PacingOption,
           seconds: wallMs / 1000},
    pictures: {
      perSecond: (times.length * 1000) / wallMs,
      gapMs: {median, p95: percentile(gaps, 0.95), p99: percentile(gaps, 0.99),
              max: gaps[gaps.length - 1]},
      longGaps: gaps.filter((gap) => gap > 1.5 * median).length,
    },
    wasmShareOfCore: (end[1].busyMs - start[1]) / wallMs,
    browserShareOfCore: ((endCpu.browser - startCpu.browser) * 1000) / wallMs,
  };
  if (watched) {
    report.watchedShareOfCore = ((endCpu.watched - startCpu.watched) * 1000) / wallMs;
  }
  console.log(JSON.stringify(report, null, 2));
} finally {
  await browser.close();
  server.close();
}
