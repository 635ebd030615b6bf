// Steering by tilting the device, chosen with the page's Tilt button: turned like a wheel past
// kOnDegrees the device holds Left or Right as the buttons do, and lets go below kOffDegrees.
(function () {
  'use strict';

  const kOnDegrees = 12;
  const kOffDegrees = 6;
  const button = document.getElementById('tilt');
  let on = false;
  let held = null;  // the key the tilt holds now

  function hold(code) {
    if (code === held) {
      return;
    }
    if (held) {
      ringroadPage.sendKey(held, false);
    }
    held = code;
    if (held) {
      ringroadPage.sendKey(held, true);
    }
  }

  // The turn of the device as a wheel, in degrees, right positive: the roll about the screen's
  // own upright axis, whichever way up the screen is.
  function turn(event) {
    const angle = screen.orientation ? screen.orientation.angle : (window.orientation || 0);
    switch ((angle + 360) % 360) {
      case 90:
        return event.beta;
      case 180:
        return -event.gamma;
      case 270:
        return -event.beta;
      default:
        return event.gamma;
    }
  }

  function onOrientation(event) {
    const degrees = turn(event);
    if (degrees === null || degrees === undefined) {
      return;
    }
    const magnitude = Math.abs(degrees);
    if (magnitude >= kOnDegrees) {
      hold(degrees > 0 ? 'ArrowRight' : 'ArrowLeft');
    } else if (magnitude < kOffDegrees) {
      hold(null);
    }
  }

  function choose(wanted) {
    on = wanted;
    button.setAttribute('aria-pressed', on ? 'true' : 'false');
    if (on) {
      window.addEventListener('deviceorientation', onOrientation);
    } else {
      window.removeEventListener('deviceorientation', onOrientation);
      hold(null);
    }
  }

  function toggle() {
    // Some browsers show the device's tilt to a page only once the player allows it.
    const ask = window.DeviceOrientationEvent && DeviceOrientationEvent.requestPermission;
    if (!on && ask) {
      ask.call(DeviceOrientationEvent).then((answer) => choose(answer === 'granted'),
                                            () => choose(false));
    } else {
      choose(!on);
    }
  }

  // A finger's lift toggles it, even while another finger holds the throttle (a browser makes
  // no click of such a tap); a click toggles it only when it comes without a pointer.
  let pressedBy = null;
  button.addEventListener('pointerdown', (event) => {
    pressedBy = event.pointerId;
  });
  button.addEventListener('pointerup', (event) => {
    if (event.pointerId === pressedBy) {
      toggle();
    }
    pressedBy = null;
  });
  button.addEventListener('pointercancel', () => {
    pressedBy = null;
  });
  button.addEventListener('click', (event) => {
    if (event.detail === 0) {
      toggle();
    }
  });
  window.addEventListener('blur', () => hold(null));
})();
