// The page as an installed app: the service worker that keeps its files for play with no
// network, and the screen kept awake while the player drives. window.trundloApp shows both.
'use strict';
var trundloApp = {worker: 'none', build: '', updateReady: false, awake: false};

(function() {
  function say(text) { console.log('TRUNDLO: ' + text); }

  // Which build's worker serves this page (a page from the network has none).
  function askBuild(worker) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function(e) { trundloApp.build = e.data; };
    worker.postMessage('build', [channel.port2]);
  }

  function follow(registration) {
    function update() {
      var worker = registration.active || registration.waiting || registration.installing;
      trundloApp.worker = worker ? worker.state : 'none';
      // A new build waits until no page of this one is open: it is the next launch's.
      if (registration.waiting && navigator.serviceWorker.controller && !trundloApp.updateReady) {
        trundloApp.updateReady = true;
        say('an update is ready; it starts on the next launch');
      }
    }
    registration.addEventListener('updatefound', function() {
      var installing = registration.installing;
      if (installing) installing.addEventListener('statechange', update);
      update();
    });
    [registration.installing, registration.waiting, registration.active].forEach(function(w) {
      if (w) w.addEventListener('statechange', update);
    });
    update();
  }

  // Registered once the page has loaded, so the first visit's download is not shared with it.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').then(follow, function(e) {
        trundloApp.worker = 'failed';
        say('the page cannot be kept for play offline here: ' + e.message);
      });
    });
    if (navigator.serviceWorker.controller) askBuild(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (navigator.serviceWorker.controller) askBuild(navigator.serviceWorker.controller);
    });
  }

  // The screen stays on while a level is driven, and goes dark as it likes when the game is
  // paused, on the menu or hidden (the browser drops the lock itself then; it is asked again
  // when the player comes back).
  var lock = null, asking = false;
  function wanted() {
    var game = window.trundlo;
    return !!(game && game.driving) && document.visibilityState === 'visible';
  }
  function keepAwake() {
    if (!navigator.wakeLock) return;
    if (wanted() && !lock && !asking) {
      asking = true;
      navigator.wakeLock.request('screen').then(function(sentinel) {
        asking = false;
        lock = sentinel;
        trundloApp.awake = true;
        sentinel.addEventListener('release', function() {
          if (lock === sentinel) lock = null;
          trundloApp.awake = !!lock;
        });
        if (!wanted()) keepAwake();
      }, function() { asking = false; });
    } else if (!wanted() && lock) {
      var held = lock;
      lock = null;
      trundloApp.awake = false;
      held.release().catch(function() {});
    }
  }
  document.addEventListener('visibilitychange', keepAwake);
  setInterval(keepAwake, 500);
})();
