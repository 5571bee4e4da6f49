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
  },
};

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
