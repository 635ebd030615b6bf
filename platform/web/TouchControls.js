// The page's touch controls: buttons beside or below the picture that hold the game's own keys
// while a finger is on them, several fingers at once. Shown on a touch device and whenever a
// touch is seen, hidden while a keyboard or pad is in use. Each button names its key in
// data-key (KeyboardEvent.code), so the game sees exactly what the keyboard would send it.
var ringroadTouch = (function () {
  'use strict';

  const controls = Array.from(document.querySelectorAll('.controls'));
  const holders = new Map();  // button -> the pointers holding it
  const pointerButtons = new Map();  // pointer -> the button it holds

  function show(on) {
    document.body.classList.toggle('touch', on);
  }

  function press(button, pointer) {
    pointerButtons.set(pointer, button);
    if (!holders.has(button)) {
      holders.set(button, new Set());
    }
    const fingers = holders.get(button);
    fingers.add(pointer);
    if (fingers.size === 1) {
      button.classList.add('held');
      ringroadPage.sendKey(button.dataset.key, true);
    }
  }

  function release(pointer) {
    const button = pointerButtons.get(pointer);
    if (!button) {
      return;
    }
    pointerButtons.delete(pointer);
    const fingers = holders.get(button);
    fingers.delete(pointer);
    if (fingers.size === 0) {
      button.classList.remove('held');
      ringroadPage.sendKey(button.dataset.key, false);
    }
  }

  function keyButton(element) {
    return element && element.closest ? element.closest('button[data-key]') : null;
  }

  for (const area of controls) {
    area.addEventListener('pointerdown', (event) => {
      const button = keyButton(event.target);
      // The controls' touches are theirs alone: no mouse click reaches the game from them (a
      // key button's touch makes no click at all; the page's other buttons keep theirs).
      event.stopPropagation();
      if (!button) {
        return;
      }
      event.preventDefault();
      ringroadPage.startAudio();
      button.setPointerCapture(event.pointerId);
      release(event.pointerId);
      press(button, event.pointerId);
    });
    // A finger slid from one button onto another (Left to Right) moves its key with it.
    area.addEventListener('pointermove', (event) => {
      if (!pointerButtons.has(event.pointerId)) {
        return;
      }
      const under = keyButton(document.elementFromPoint(event.clientX, event.clientY));
      if (under && under !== pointerButtons.get(event.pointerId)) {
        release(event.pointerId);
        press(under, event.pointerId);
      }
    });
    for (const type of ['pointerup', 'pointercancel']) {
      area.addEventListener(type, (event) => {
        event.stopPropagation();
        ringroadPage.startAudio();  // a touch's release is what lets a browser start sound
        release(event.pointerId);
      });
    }
    area.addEventListener('contextmenu', (event) => event.preventDefault());
    // A button worked without a pointer (a screen reader, a switch) taps its key.
    area.addEventListener('click', (event) => {
      const button = keyButton(event.target);
      if (button && event.detail === 0) {
        ringroadPage.sendKey(button.dataset.key, true);
        ringroadPage.sendKey(button.dataset.key, false);
      }
    });
  }

  function releaseAll() {
    for (const pointer of Array.from(pointerButtons.keys())) {
      release(pointer);
    }
  }
  window.addEventListener('blur', releaseAll);

  const touchDevice = (window.matchMedia && matchMedia('(pointer: coarse)').matches) ||
      navigator.maxTouchPoints > 0;
  show(touchDevice);
  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') {
      show(true);
    }
  }, true);
  window.addEventListener('keydown', () => {
    releaseAll();
    show(false);
  }, true);

  return {
    // A pad moved or pressed: the controls make way for it.
    padInUse() {
      releaseAll();
      show(false);
    },
  };
})();
