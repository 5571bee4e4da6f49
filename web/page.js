// The page around the game: the canvas, the console, the phone's keyboard and landscape.
'use strict';
var canvas = document.getElementById('canvas');
var textEntry = document.getElementById('text-entry');

var Module = {
  canvas: canvas,
  print: function(text) { console.log(text); },
  printErr: function(text) { console.error(text); },
  onAbort: function(what) {
    document.title = 'TRUNDLO - stopped';
    console.error('TRUNDLO stopped: ' + what);
    trundloStartFailed(String(what));
  },
  // A start that got through clears the one retry a failed one has.
  postRun: [function() { sessionStorage.removeItem('trundlo-start-retried'); }],
};

// A start that fails (a file that does not compile or load) may come from damaged kept files:
// the worker drops them, and the page loads once more from the network. Without one, or when
// that fails too, the page says what happened instead of stopping blank.
var trundloStopped = false;
function trundloStartFailed(what) {
  if (trundloStopped) return;
  trundloStopped = true;
  var retried = sessionStorage.getItem('trundlo-start-retried');
  function tell() {
    var box = document.createElement('div');
    box.id = 'stopped';
    box.setAttribute('style', 'position:fixed;inset:0;display:flex;align-items:center;' +
        'justify-content:center;text-align:center;padding:0 8vw;background:#102030;color:#fff;' +
        'font:600 4vmin sans-serif');
    box.textContent = 'TRUNDLO could not start (' + what + '). Its files kept on this device ' +
        'were removed: connect to the internet and open TRUNDLO again. Your saves are kept.';
    document.body.appendChild(box);
    document.title = 'TRUNDLO - could not start';
  }
  var worker = navigator.serviceWorker && navigator.serviceWorker.controller;
  if (!worker) return tell();
  var channel = new MessageChannel();
  channel.port1.onmessage = function() {
    if (navigator.onLine && !retried) {
      sessionStorage.setItem('trundlo-start-retried', '1');
      location.reload();
    } else {
      tell();
    }
  };
  worker.postMessage('evict', [channel.port2]);
}
// A file that fails to load before the game runs (the packed content, say) throws outside the
// runtime: it is a failed start too.
window.addEventListener('error', function(e) {
  if (!Module.calledRun) trundloStartFailed(e.message || 'a file did not load');
});
window.addEventListener('unhandledrejection', function(e) {
  if (!Module.calledRun) trundloStartFailed(String(e.reason));
});


// While a field is being typed into, a hidden text box holds the keyboard so a phone shows its
// own. It keeps one space, so a backspace always has something to delete.
function trundloTextEntry(on) {
  textEntry.value = ' ';
  if (on) textEntry.focus(); else textEntry.blur();
}
textEntry.addEventListener('input', function(e) {
  if (e.inputType === 'deleteContentBackward') Module.ccall('trundlo_erase_text', null, [], []);
  else if (e.data) Module.ccall('trundlo_type_text', null, ['string'], [e.data]);
  textEntry.value = ' ';
});

// A browser lets a page sound only once the player has touched or pressed something.
['pointerdown', 'touchend', 'keydown'].forEach(function(kind) {
  window.addEventListener(kind, function() {
    var audio = window.trundloAudio;
    if (audio && audio.context.state === 'suspended') audio.context.resume();
  }, true);
});

// A phone plays in landscape, full screen, once the player first touches the page; that touch
// also asks for the motion sensor where the browser wants leave (its tilt steers in tilt mode).
canvas.addEventListener('touchstart', function() {
  if (window.DeviceMotionEvent && DeviceMotionEvent.requestPermission)
    DeviceMotionEvent.requestPermission().catch(function() {});
  var root = document.documentElement;
  if (document.fullscreenElement || !root.requestFullscreen) return;
  root.requestFullscreen().then(function() {
    if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
  }).catch(function() {});
}, {once: true});

// A phone's Back goes through the page's history: one entry is kept ahead of the page, and each
// Back that takes it is given to the game as its back key instead of leaving the page.
history.pushState({trundlo: true}, '');
window.addEventListener('popstate', function() {
  history.pushState({trundlo: true}, '');
  if (Module.calledRun) Module.ccall('trundlo_back', null, [], []);
});
