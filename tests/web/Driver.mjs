// A player at the page's keys: drives the player's car round by the cursor keys and E, looking
// at the road ahead as the page's test aid tells it, as the computer drivers do.

const kCentreLine = -500;

const asSigned16 = (value) => ((value + 32768) & 0xFFFF) - 32768;

// The line the car takes: the centre, or beside the car just ahead.
function line(cars) {
  const self = cars[0];
  let ahead = 0;
  let nearest = 0xFFFF;
  cars.forEach((car, index) => {
    const gap = (car.TrackPos - 1 - self.TrackPos) & 0xFFFF;
    if (gap <= nearest) {
      nearest = gap;
      ahead = index;
    }
  });
  const other = cars[ahead];
  let wanted = other.Lateral;
  if (Math.abs(self.Lateral - other.Lateral) <= 600) {
    wanted = other.Lateral < kCentreLine ? -800 : -200;
  }
  return ((other.TrackPos - self.TrackPos) & 0x3FFF) >= 256 ? kCentreLine : wanted;
}

// The steering key to hold: 'ArrowLeft', 'ArrowRight' or none.
function steering(state, road) {
  const self = state.cars[0];
  let wish = 512 * asSigned16(road.bend + line(state.cars) - self.Lateral);
  if ((self.Lateral >= -250 && wish < 0) || (self.Lateral < -750 && wish >= 0)) {
    wish = 0;
  }
  const target = wish + road.drift;
  const amount = asSigned16(road.steer - 100) * 16 * Math.min(self.Speed, 64);
  if (amount > 0 && target < 0) {
    return 'ArrowLeft';
  }
  if (amount < 0 && target > 0) {
    return 'ArrowRight';
  }
  if (amount >= 0 && target >= 0) {
    return amount >= target ? null : 'ArrowRight';
  }
  if (amount === 0) {
    return 'ArrowRight';
  }
  if (target < 0) {
    return amount <= target ? null : 'ArrowLeft';
  }
  return 'ArrowLeft';
}

class Keys {
  constructor(page) {
    this.page = page;
    this.held = new Set();
  }
  async hold(key, down) {
    if (down !== this.held.has(key)) {
      await (down ? this.page.keyboard.down(key) : this.page.keyboard.up(key));
      down ? this.held.add(key) : this.held.delete(key);
    }
  }
  async releaseAll() {
    for (const key of [...this.held]) {
      await this.hold(key, false);
    }
  }
}

// Drives from the lights until the player's car has done `laps` laps; the keys are let go at
// the end. Returns the last state seen.
export async function driveLaps(page, laps, {timeoutMs = 120000} = {}) {
  const keys = new Keys(page);
  const until = Date.now() + timeoutMs;
  for (;;) {
    const {state, road} = JSON.parse(await page.evaluate(() => ringroad.requestDump(true)));
    const self = state.cars[0];
    if (state.stage !== 'race' || self.Lap > laps || Date.now() > until) {
      await keys.releaseAll();
      return state;
    }
    const steer = steering(state, road);
    await keys.hold('ArrowLeft', steer === 'ArrowLeft');
    await keys.hold('ArrowRight', steer === 'ArrowRight');
    // As the computer drivers do: full throttle below a threshold or on the straight; above it
    // in a bend, off the throttle and then on the brake.
    const threshold = 85 + 3 * state.settings.OpponentLevel;
    const easy = road.bend === 0 || self.Speed < threshold;
    await keys.hold('ArrowUp', easy);
    await keys.hold('ArrowDown', !easy && self.Speed >= threshold + 15);
    const perGear = self.Speed / (self.Gear + 1);
    await keys.hold('KeyE', perGear > 45 && self.Gear < 4 && !keys.held.has('KeyE'));
    await page.waitForTimeout(15);
  }
}
