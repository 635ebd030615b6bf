// The page's loader, written into index.html by the build: fetches the game's script, its wasm
// and its data side by side under one progress bar, checks that each arrived whole, then starts
// the script. Each failure is one plain sentence on the page saying what went wrong and what to
// do. The build stamps kFiles with each file's size and the hash its address carries, so a new
// build is a new address and never mixes with the old one in a cache.
var Module = (function () {
  'use strict';

  const kFiles = @RINGROAD_FILES@;

  const problem = document.getElementById('problem');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const progressText = document.getElementById('progress-text');
  let failed = false;

  function fail(sentence) {
    if (failed) {
      return;
    }
    failed = true;
    document.getElementById('screen').hidden = true;
    loading.hidden = true;
    document.body.classList.add('words');
    problem.textContent = sentence;
    problem.hidden = false;
  }

  function address(name) {
    return name + '?v=' + kFiles[name].version;
  }

  const received = {};
  const total = Object.keys(kFiles).reduce((sum, name) => sum + kFiles[name].size, 0);

  function showProgress() {
    const done = Object.keys(received).reduce((sum, name) => sum + received[name], 0);
    progress.value = done / total;
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
    progressText.textContent = 'Loading Ringroad: ' + megabytes(done) + ' of ' +
        megabytes(total) + ' MB';
  }

  // The file's bytes, counted as they come; rejects with the sentence the player reads.
  async function fetchWhole(name) {
    const expected = kFiles[name].size;
    let response;
    try {
      response = await fetch(address(name));
    } catch (error) {
      throw new Error('Ringroad could not reach its server for ' + name +
                      ': check the connection and reload the page.');
    }
    if (response.status === 404) {
      throw new Error('The game\'s file ' + name + ' is missing on the server: the copy there is ' +
                      'incomplete; put all of build/web/ there again.');
    }
    if (!response.ok) {
      throw new Error('The server would not send ' + name + ' (' + response.status + ' ' +
                      response.statusText + '): reload the page later.');
    }
    const bytes = new Uint8Array(expected);
    let length = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const chunk = await reader.read();
        if (chunk.done) {
          break;
        }
        if (length + chunk.value.length > expected) {
          length += chunk.value.length;
          break;
        }
        bytes.set(chunk.value, length);
        length += chunk.value.length;
        received[name] = length;
        showProgress();
      }
    } catch (error) {
      throw new Error('The download of ' + name + ' broke off: check the connection and reload ' +
                      'the page.');
    }
    if (length !== expected) {
      throw new Error('The game\'s file ' + name + ' arrived with ' + length + ' of its ' +
                      expected + ' bytes: reload the page; if this stays, the copy on the server ' +
                      'is broken.');
    }
    return bytes;
  }

  const module = {
    // The game's file checks and the page script take over from here (Page.js).
    loaderFailed: fail,
    locateFile: (name) => (kFiles[name] ? address(name) : name),
  };

  if (typeof WebAssembly !== 'object' || typeof fetch !== 'function' ||
      typeof ReadableStream !== 'function') {
    fail('This browser cannot run Ringroad (it needs WebAssembly): try a newer browser.');
    return module;
  }
  showProgress();
  loading.hidden = false;
  Promise.all([fetchWhole('ringroad.js'), fetchWhole('ringroad.wasm'),
               fetchWhole('ringroad.data')])
      .then((files) => {
        module.wasmBinary = files[1];
        module.getPreloadedPackage = () => files[2].buffer;
        progressText.textContent = 'Starting Ringroad';
        const script = document.createElement('script');
        script.textContent = new TextDecoder().decode(files[0]) + '\n//# sourceURL=ringroad.js';
        document.body.appendChild(script);
        // The game's files are in the browser's cache now: the worker keeps them from there.
        if ('serviceWorker' in navigator) {
          navigator.serviceWorker.register('service-worker.js').catch(() => {});
        }
      })
      .catch((error) => fail(error.message));
  return module;
})();
