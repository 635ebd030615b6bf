// The page's side of the browser back end (written for emscripten's own minifier, which
// knows neither destructuring nor spreading): input queued for the game, the picture on the
// canvas, the engine note, the page's words, and what a test may ask of the page. The game's
// side (Page.cpp) takes the queue and calls in here from its waits and polls.
var ringroadPage = (function () {
  'use strict';

  // Event kinds, as Page.h numbers them.
  const KeyDown = 1, KeyUp = 2, MouseMove = 3, MouseButton = 4, Focus = 5, Hidden = 6,
    Resize = 7, DumpRequest = 8, LapBoard = 9;
  const kVolume = 0.15;      // the square wave's peak; the desktop's default volume
  const kRampSeconds = 0.004;  // every change of the note glides this long: no clicks
  const kHighestShare = 0.43;  // notes above this share of the sample rate are not played

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('picture');
  const context2d = canvas.getContext('2d', {alpha: false});
  const image = context2d.createImageData(320, 200);
  const events = [];
  let wake = null;  // ends the game's current wait early
  let pictureWaiting = false;
  let dumpsWanted = [];

  const stats = {
    firstPictureMs: null,  // page time of the first picture painted
    frameTimes: [],        // page time of every new picture painted (the last 2000)
    busyMs: 0,             // time the game ran between its waits
    lastResume: null,
  };

  function push(event) {
    events.push(event);
    if (wake) {
      wake();
    }
  }

  function screenPoint(event) {
    const rect = screen.getBoundingClientRect();
    return [Math.round(event.clientX - rect.left), Math.round(event.clientY - rect.top),
            Math.round(rect.width), Math.round(rect.height)];
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // --- The engine note: a square-wave oscillator into a gain, made on the first key or click,
  // since browsers start sound only then.
  let audio = null;
  let tone = {on: false, frequency: 0, divisor: 0};

  function startAudio() {
    if (audio) {
      if (audio.context.state === 'suspended') {
        audio.context.resume().catch(() => {});
      }
      return;
    }
    try {
      const context = new AudioContext();
      const oscillator = context.createOscillator();
      oscillator.type = 'square';
      const gain = context.createGain();
      gain.gain.value = 0;
      oscillator.connect(gain).connect(context.destination);
      oscillator.start();
      audio = {context, oscillator, gain};
      applyTone();
    } catch (error) {
      console.warn('ringroad: no sound (' + error + ')');
    }
  }

  function applyTone() {
    if (!audio) {
      return;
    }
    const now = audio.context.currentTime;
    const audible = tone.on && tone.frequency < kHighestShare * audio.context.sampleRate;
    const level = audio.gain.gain;
    level.cancelScheduledValues(now);
    level.setValueAtTime(level.value, now);
    level.linearRampToValueAtTime(audible ? kVolume : 0, now + kRampSeconds);
    if (audible) {
      const pitch = audio.oscillator.frequency;
      pitch.cancelScheduledValues(now);
      pitch.setValueAtTime(pitch.value, now);
      pitch.linearRampToValueAtTime(tone.frequency, now + kRampSeconds);
    }
  }

  // --- Input.
  window.addEventListener('keydown', (event) => {
    startAudio();
    const fullscreenKey = event.code === 'F11' || (event.code === 'Enter' && event.altKey);
    if (fullscreenKey) {
      event.preventDefault();
      if (!event.repeat) {
        toggleFullscreen();
      }
      return;
    }
    // The page's own shortcuts (with Ctrl or Meta) and the developer tools stay the browser's;
    // every other key is the game's and never scrolls the page.
    if (event.ctrlKey || event.metaKey || event.code === 'F12') {
      return;
    }
    event.preventDefault();
    // Tab is the lap board's key, the page's own like F11: it never reaches the game.
    if (event.code === 'Tab') {
      if (!event.repeat) {
        push([LapBoard, 0, 0, 0, 0, 0, 0, '']);
      }
      return;
    }
    push([KeyDown, event.repeat ? 1 : 0, 0, 0, 0, 0, 0, event.code]);
  });
  window.addEventListener('keyup', (event) => {
    if (event.code !== 'F11' && event.code !== 'Tab') {
      push([KeyUp, 0, 0, 0, 0, 0, 0, event.code]);
    }
  });
  window.addEventListener('mousemove', (event) => {
    push([MouseMove].concat(screenPoint(event), [0, 0, '']));
  });
  const buttonBits = {0: 1, 2: 2};  // left, right
  // The page's own buttons (full screen, the touch controls) are not the game's mouse.
  const onPageButton = (event) => event.target && event.target.closest &&
      event.target.closest('#bar, .controls, #records') !== null;
  const listenToButtons = (type, down) => {
    window.addEventListener(type, (event) => {
      if (onPageButton(event)) {
        return;
      }
      startAudio();
      const bit = buttonBits[event.button];
      if (bit) {
        push([MouseButton].concat(screenPoint(event), [bit, down, '']));
      }
    });
  };
  listenToButtons('mousedown', 1);
  listenToButtons('mouseup', 0);
  screen.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => push([Focus, 0, 0, 0, 0, 0, 0, '']));
  window.addEventListener('focus', () => push([Focus, 1, 0, 0, 0, 0, 0, '']));
  document.addEventListener('visibilitychange', () => {
    push([Hidden, document.visibilityState === 'hidden' ? 1 : 0, 0, 0, 0, 0, 0, '']);
  });
  const pushSize = () => push([Resize, screen.clientWidth, screen.clientHeight, 0, 0, 0, 0, '']);
  // The picture's area changes with the window, full screen, and the touch controls shown or
  // hidden beside it.
  new ResizeObserver(pushSize).observe(screen);
  // The lap board's button, for touch screens too: a tap is a click.
  document.getElementById('lapboard').addEventListener('click', (event) => {
    push([LapBoard, 0, 0, 0, 0, 0, 0, '']);
    event.currentTarget.blur();
  });
  // The records' panel: each record's recording as a file to download.
  const recordsPanel = document.getElementById('records');
  const recordsButton = document.getElementById('records-button');
  const showRecords = (shown) => {
    recordsPanel.hidden = !shown;
    recordsButton.setAttribute('aria-expanded', String(shown));
  };
  recordsButton.addEventListener('click', (event) => {
    showRecords(recordsPanel.hidden);
    event.currentTarget.blur();
  });
  document.getElementById('records-close').addEventListener('click', () => showRecords(false));
  let recordingUrls = [];
  function offerRecordings(list) {
    for (const url of recordingUrls) {
      URL.revokeObjectURL(url);
    }
    recordingUrls = [];
    const items = document.getElementById('record-list');
    items.replaceChildren();
    for (const offer of list) {
      const url = URL.createObjectURL(new Blob([offer.text], {type: 'text/plain'}));
      recordingUrls.push(url);
      const link = document.createElement('a');
      link.href = url;
      link.download = offer.name;
      link.textContent = offer.name;
      const item = document.createElement('li');
      item.append(offer.what + ': ', link);
      items.append(item);
    }
    document.getElementById('no-records').hidden = list.length > 0;
  }
  document.getElementById('fullscreen').addEventListener('click', (event) => {
    startAudio();
    toggleFullscreen();
    event.currentTarget.blur();
  });

  // --- The picture: the game hands over each new one; the next animation frame paints it.
  function paint(now) {
    if (pictureWaiting) {
      context2d.putImageData(image, 0, 0);
      pictureWaiting = false;
      if (stats.firstPictureMs === null) {
        stats.firstPictureMs = now;
      }
      stats.frameTimes.push(now);
      if (stats.frameTimes.length > 2000) {
        stats.frameTimes.shift();
      }
    }
    requestAnimationFrame(paint);
  }
  requestAnimationFrame(paint);

  function showWords(element, text) {
    screen.hidden = true;
    document.body.classList.add('words');
    element.textContent = text;
    element.hidden = false;
  }

  let state = 'loading';
  let started = false;  // the game has run: past the load
  let exitCode = null;  // the game's, once it has ended
  const problem = document.getElementById('problem');

  // What the game writes on its error stream while it plays is a notice: the latest few lines
  // under the picture, and the game plays on. Whether a line was the reason for a failure only
  // the game's end tells.
  const kLinesShown = 3;
  const gameLines = [];
  const gameLine = document.getElementById('gameline');
  function showGameLines() {
    gameLine.textContent = gameLines.join('\n');
    gameLine.hidden = gameLines.length === 0;
  }

  // The game runs: past its load (at its first wait, or its end if it never waited).
  function leaveLoading() {
    if (!started) {
      started = true;
      state = 'running';
      document.getElementById('loading').hidden = true;
    }
  }

  function showProblem(text) {
    state = 'failed';
    showWords(problem, text);
  }

  return {
    // --- For the touch controls: a key held or let go, as the keyboard sends it.
    sendKey(code, down) {
      push([down ? KeyDown : KeyUp, 0, 0, 0, 0, 0, 0, code]);
    },
    startAudio,

    // --- For the game (Page.cpp).
    takeEvent() {
      return events.shift() || null;
    },
    waitForInput(ms) {
      const start = performance.now();
      if (stats.lastResume !== null) {
        stats.busyMs += start - stats.lastResume;
      }
      leaveLoading();
      return new Promise((resolve) => {
        const done = () => {
          clearTimeout(timer);
          wake = null;
          stats.lastResume = performance.now();
          resolve();
        };
        const timer = setTimeout(done, ms);
        if (events.length) {
          clearTimeout(timer);
          setTimeout(done, 0);
        } else {
          wake = done;
        }
      });
    },
    putPicture(rgba) {
      image.data.set(rgba);
      pictureWaiting = true;
    },
    placeCanvas(x, y, width, height) {
      Object.assign(canvas.style,
                    {left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px'});
    },
    screenSize() {
      return [screen.clientWidth, screen.clientHeight];
    },
    setTone(on, frequency, divisor) {
      tone = {on, frequency, divisor};
      applyTone();
    },
    readPad() {
      const pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (const pad of pads) {
        if (pad && pad.connected) {
          const axis = (i) => {
            const value = pad.axes.length > i ? pad.axes[i] : 0;
            const magnitude = Math.min(Math.abs(value), 1);
            const kDeadZone = 0.1;  // a pad at rest reads centred
            const scaled = magnitude <= kDeadZone ? 0 :
                Math.floor((magnitude - kDeadZone) * 100 / (1 - kDeadZone));
            return value < 0 ? -scaled : scaled;
          };
          const pressed = (i) => (pad.buttons.length > i && pad.buttons[i].pressed ? 1 : 0);
          const reading = [1, axis(0), axis(1), pressed(0), pressed(1)];
          if (reading.slice(1).some((value) => value !== 0) && window.ringroadTouch) {
            ringroadTouch.padInUse();
          }
          return reading;
        }
      }
      return [0, 0, 0, 0, 0];
    },
    setPaused(paused) {
      document.title = paused ? 'Ringroad (paused)' : 'Ringroad';
    },
    sayAboutRecords(text) {
      console.warn(text);
      const line = document.getElementById('recordsline');
      line.textContent = text;
      line.hidden = false;
    },
    offerRecordings,
    setPadNotice(text) {
      const line = document.getElementById('padline');
      line.textContent = text;
      line.hidden = text === '';
    },
    showNotice(text) {
      state = 'finished';
      showWords(document.getElementById('notice'), text);
    },
    showProblem,
    // A line the game wrote on stderr (after a failure, only the console has it).
    said(text) {
      if (state === 'failed') {
        return;
      }
      gameLines.push(text);
      if (gameLines.length > kLinesShown) {
        gameLines.shift();
      }
      showGameLines();
    },
    // The game has ended (Page.cpp). With an exit code other than 0 it failed: its last line is
    // the reason, which replaces the game as the page's problem.
    ended(code) {
      exitCode = code;
      leaveLoading();
      if (state === 'failed') {
        return;
      }
      if (code === 0) {
        state = 'finished';
        return;
      }
      const reason = gameLines.pop() ||
          'Ringroad stopped (exit code ' + code + '): reload the page to play again.';
      showGameLines();
      console.error(reason);
      showProblem(reason);
    },
    deliverDump(text) {
      const waiting = dumpsWanted;
      dumpsWanted = [];
      for (const resolve of waiting) {
        resolve(text);
      }
    },

    // --- For tests and measurements.
    state: () => state,
    started: () => started,
    exitCode: () => exitCode,
    // The game's state dump; with `roadAhead`, {state, road}: the road ahead of the player's car
    // too, for a test that drives.
    requestDump(roadAhead) {
      return new Promise((resolve) => {
        dumpsWanted.push(resolve);
        push([DumpRequest, roadAhead ? 1 : 0, 0, 0, 0, 0, 0, '']);
      });
    },
    tone() {
      return {
        on: tone.on,
        divisor: tone.divisor,
        frequency: audio ? audio.oscillator.frequency.value : null,
        level: audio ? audio.gain.gain.value : null,
        type: audio ? audio.oscillator.type : null,
      };
    },
    stats: () => Object.assign({}, stats, {frameTimes: stats.frameTimes.slice()}),
    readFile: (path) => FS.readFile(path),
  };
})();
window.ringroad = ringroadPage;

// The game's error stream is the desktop game's stderr: its console, and its notices on the page.
Module.printErr = (text) => {
  console.warn(text);
  ringroadPage.said(text);
};
// The engine's own words for a stop are a developer's; the player reads what to do.
const stoppedWords = (what) => 'Ringroad stopped (' + what + '): reload the page to play again.';
Module.onAbort = (what) => {
  ringroadPage.showProblem(!ringroadPage.started() ?
      'Ringroad could not start: its file ringroad.wasm is damaged (' + what + '). Reload the ' +
          'page; if this stays, the copy on the server is broken.' :
      stoppedWords(what));
};
// A trap in the game's code stops it as an abort does: thrown where it ran, from the page's
// turn (an error) or from the return to a wait (a rejected promise). True when it was one.
function stopOnTrap(error) {
  if (!(window.WebAssembly && error instanceof WebAssembly.RuntimeError)) {
    return false;
  }
  if (ringroadPage.state() !== 'failed') {
    ringroadPage.showProblem(stoppedWords(error.message));
  }
  return true;
}
window.addEventListener('unhandledrejection', (event) => stopOnTrap(event.reason));
window.addEventListener('error', (event) => {
  if (!stopOnTrap(event.error) && ringroadPage.state() === 'loading') {
    ringroadPage.showProblem('Ringroad could not start (' + event.message + '): reload the page; ' +
                             'if this stays, try a newer browser.');
  }
});
