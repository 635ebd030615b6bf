// A phone for the browser tests: a mobile page with touch at device scale 3, and fingers put
// down, held and lifted through Chromium's own touch input, several at once.
import {waitForFirstPicture} from './Browser.mjs';

// The phones the page is tried on, held upright and on its side.
export const kPhones = [
  {name: 'portrait', viewport: {width: 390, height: 844}},
  {name: 'landscape', viewport: {width: 844, height: 390}},
];

export async function openPhone(browser, address, viewport) {
  const context = await browser.newContext({viewport, deviceScaleFactor: 3, isMobile: true,
                                            hasTouch: true});
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(address);
  await waitForFirstPicture(page);
  const fingers = new Fingers(await context.newCDPSession(page));
  return {page, fingers, problems};
}

// The middle of an element, on the page.
export async function middleOf(locator) {
  const box = await locator.boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// The fingers on the screen, each by its own number. Chromium is told of every finger down when
// one is put down or moves, and of the one finger lifted when it is lifted.
class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }

  points() {
    return Array.from(this.down, ([id, point]) => ({x: point.x, y: point.y, id}));
  }

  async put(id, point) {
    const type = 'touchStart';
    this.down.set(id, point);
    await this.session.send('Input.dispatchTouchEvent', {type, touchPoints: this.points()});
  }

  async move(id, point) {
    this.down.set(id, point);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchMove',
                                                         touchPoints: this.points()});
  }

  async lift(id) {
    const point = this.down.get(id);
    this.down.delete(id);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchEnd',
                                                         touchPoints: [{x: point.x, y: point.y, id}]});
  }

  async tap(point, id = 9) {
    await this.put(id, point);
    await this.lift(id);
  }
}
