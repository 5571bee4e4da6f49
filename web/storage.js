// Runs inside trundlo.js before the game starts: the data folder lives in memory at /data and
// is kept in IndexedDB, one record a file (the layout earlier builds wrote). One tab of an
// origin plays at a time; it reads the records back before the game starts, and each copy of
// the folder to IndexedDB is one transaction that counts as done only once it has completed.
'use strict';
var trundloStorage = (function() {
  var DB_NAME = '/data', STORE = 'FILE_DATA', DB_VERSION = 21;
  var FOLDER = '/data/';
  var LOCK = 'trundlo-game';
  // The tab whose copies the records hold: a tab whose read is older than another tab's claim
  // writes nothing more.
  var WRITER = 'trundlo:writer';
  // A second copy of the save and the preferences, read only when their own record is damaged:
  // a daily claim is never made claimable again by one bad record.
  var KEPT = 'trundlo:kept:';
  var KEPT_FILES = ['/data/GameData.json', '/data/prefs.json'];
  // The log is a diagnosis, not the player's: a refused copy leaves it in memory.
  var LOG = '/data/player.log';
  var SAVES = ['/data/GameData.json', '/data/prefs.json'];

  var tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var db = null;
  var committed = {};   // path -> {mode, contents} as IndexedDB holds it
  var stale = [];       // damaged records the next copy drops
  var token = null;     // the writer record as this tab last read or wrote it
  var running = null;   // the commit in flight: its list of callbacks
  var queued = [];      // callbacks of the commit that runs after it
  var lost = false;     // another tab plays now: nothing more is written from here
  var holding = null;   // resolves to give the game's lock to another tab
  var channel = typeof BroadcastChannel == 'function' ? new BroadcastChannel(LOCK) : null;
  var self = {tab: tab, started: false, timeoutMs: 10000};

  function say(text) { console.log('TRUNDLO: ' + text); }
  function complain(text) { console.error('TRUNDLO: ' + text); }
  function describe(e) { return e ? (e.name ? e.name + ': ' + e.message : String(e)) : 'unknown'; }

  function open(callback) {
    var request, answered = false;
    function done(error) {
      if (answered) return;
      answered = true;
      if (error) db = null;
      callback(error);
    }
    try {
      request = indexedDB.open(DB_NAME, DB_VERSION);
    } catch (e) {
      return done(e);
    }
    request.onupgradeneeded = function() {
      var store = request.result.objectStoreNames.contains(STORE)
          ? request.transaction.objectStore(STORE) : request.result.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp'))
        store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function() {
      if (answered) return request.result.close();
      db = request.result;
      done(null);
    };
    request.onerror = function(e) { e.preventDefault(); done(request.error); };
    request.onblocked = function() { done(new Error('the storage is held by an older page')); };
  }

  // What a stored record is, or why it cannot be a file of the folder.
  function check(entry) {
    if (!entry || typeof entry != 'object' || typeof entry.mode != 'number')
      return {damage: entry === null || typeof entry != 'object' ? 'a ' + typeof entry : 'no mode'};
    if (FS.isDir(entry.mode)) return {dir: true};
    if (!FS.isFile(entry.mode)) return {damage: 'neither a file nor a folder'};
    if (!(entry.contents instanceof Uint8Array))
      return {damage: (typeof entry.contents == 'object' ? 'an object' : 'a ' + typeof entry.contents) +
                      ', not bytes'};
    return {file: true};
  }

  // A damaged record's content as bytes, for its file kept aside.
  function asBytes(entry) {
    var value = entry && typeof entry == 'object' && 'contents' in entry ? entry.contents : entry;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    var text;
    try {
      text = typeof value == 'string' ? value : JSON.stringify(value);
    } catch (e) {
      text = undefined;
    }
    return new TextEncoder().encode(text === undefined ? String(value) : text);
  }

  function asideName(path, taken) {
    for (var n = 0; n < 1000; ++n) {
      var name = path + '.bad' + (n ? '.' + n : '');
      if (!taken[name]) return name;
    }
    return path + '.bad.' + Date.now();
  }

  function writeLocal(path, entry) {
    if (entry.dir) {
      FS.mkdirTree(path);
      return;
    }
    FS.writeFile(path, entry.contents);
  }

  function sameToken(a, b) {
    return (!a && !b) || (!!a && !!b && a.tab == b.tab && a.n == b.n);
  }

  // Reads every record, each on its own: a damaged one is reported and kept aside (its
  // content as a file beside it), and the rest are read. `done(error, token)`: the writer
  // token the records were read under.
  function read(done) {
    var transaction = db.transaction([STORE], 'readonly');
    var store = transaction.objectStore(STORE);
    var found = {}, kept = {}, damaged = {}, token = null;
    store.get(WRITER).onsuccess = function(e) { token = e.target.result || null; };
    store.openCursor().onsuccess = function(e) {
      var cursor = e.target.result;
      if (!cursor) return;
      var key = String(cursor.key);
      if (key.indexOf(KEPT) == 0) kept[key.slice(KEPT.length)] = cursor.value;
      else if (key.indexOf(FOLDER) == 0) {
        var what = check(cursor.value);
        if (what.damage) damaged[key] = {value: cursor.value, damage: what.damage};
        else found[key] = {dir: !!what.dir, mode: cursor.value.mode, contents: cursor.value.contents};
      }
      cursor.continue();
    };
    transaction.oncomplete = function() {
      committed = {};
      Object.keys(found).sort().forEach(function(path) {
        try {
          writeLocal(path, found[path]);
          committed[path] = found[path];
        } catch (e) {
          complain('the stored ' + path + ' could not be read: ' + describe(e));
        }
      });
      // Put right by the next copy: each kept aside is a new file, its record is dropped,
      // and the save and preferences come back from their kept copies.
      stale = Object.keys(damaged);
      stale.sort().forEach(function(path) {
        var aside = asideName(path, found);
        found[aside] = true;
        FS.writeFile(aside, asBytes(damaged[path].value));
        var copy = kept[path];
        var restored = KEPT_FILES.indexOf(path) >= 0 && copy && check(copy).file;
        if (restored) FS.writeFile(path, copy.contents);
        complain('the stored record of ' + path + ' is damaged (' + damaged[path].damage +
                 '); kept aside as ' + aside + (restored ? ', and the file read from its kept copy'
                                                         : ''));
      });
      done(null, token);
    };
    transaction.onabort = function() { done(transaction.error || new Error('aborted')); };
  }

  function localFiles() {
    var files = {}, folders = ['/data'];
    for (var guard = 0; folders.length && guard < 10000; ++guard) {
      var folder = folders.pop();
      FS.readdir(folder).forEach(function(name) {
        if (name == '.' || name == '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          files[path] = {dir: true, mode: stat.mode};
          folders.push(path);
        } else if (FS.isFile(stat.mode)) {
          files[path] = {mode: stat.mode, contents: FS.readFile(path)};
        }
      });
    }
    return files;
  }

  function same(a, b) {
    if (!a || !b || !!a.dir != !!b.dir) return false;
    if (a.dir) return true;
    if (a.contents.length != b.contents.length) return false;
    for (var i = 0; i < a.contents.length; ++i)
      if (a.contents[i] != b.contents[i]) return false;
    return true;
  }

  // The folder in memory back to what IndexedDB holds (the log stays). Returns the paths put
  // back.
  function restore() {
    var local = localFiles(), undone = [];
    Object.keys(local).forEach(function(path) {
      if (path == LOG || local[path].dir || same(local[path], committed[path])) return;
      undone.push(path);
      if (committed[path]) FS.writeFile(path, committed[path].contents);
      else FS.unlink(path);
    });
    Object.keys(committed).forEach(function(path) {
      if (!local[path] && !committed[path].dir) {
        undone.push(path);
        FS.writeFile(path, committed[path].contents);
      }
    });
    return undone;
  }

  // One copy of the folder to IndexedDB, in one transaction; `done(outcome, error)` once it
  // has completed ('stored'), failed or timed out ('failed', the folder in memory put back to
  // what is stored, `undone` naming what was put back) or found another tab playing ('taken').
  function commit(done, claim) {
    // One at a time; one asked for meanwhile copies what is there once the first has ended.
    if (running) {
      queued.push(done);
      return;
    }
    if (lost || !db) return done(lost ? 'taken' : 'failed', new Error('no storage'), []);
    var local = localFiles(), puts = {}, removed = [];
    Object.keys(local).forEach(function(path) {
      if (!same(local[path], committed[path])) puts[path] = local[path];
    });
    Object.keys(committed).forEach(function(path) { if (!local[path]) removed.push(path); });
    var waiting = running = [done];
    var finished = false, written = false, transaction = null, timer = null, next = null;
    var dropped = [];
    function end(outcome, error) {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      var undone = [];
      if (outcome == 'stored') {
        Object.keys(puts).forEach(function(path) { committed[path] = puts[path]; });
        removed.forEach(function(path) { delete committed[path]; });
        stale = stale.filter(function(path) { return dropped.indexOf(path) < 0; });
        token = next;
      } else if (outcome == 'failed') {
        // (A claim fails before the game has read anything: what the read put right stays.)
        if (!claim) undone = restore();
      } else {
        lost = true;
        if (!claim) displaced('another tab has played since this one read the save');
      }
      running = null;
      waiting.forEach(function(callback) { callback(outcome, error, undone); });
      var after = queued;
      queued = [];
      if (after.length)
        commit(function(outcome, error, undone) {
          after.forEach(function(callback) { callback(outcome, error, undone); });
        });
    }
    try {
      transaction = db.transaction([STORE], 'readwrite');
      var store = transaction.objectStore(STORE);
      // (Complete with nothing written, it stored nothing.)
      transaction.oncomplete = function() {
        end(written ? 'stored' : 'failed', new Error('the copy ended before it wrote'));
      };
      transaction.onabort = function() {
        end(lost ? 'taken' : 'failed', transaction.error || new Error('the copy was aborted'));
      };
      next = {timestamp: new Date(), tab: tab, n: (token && token.tab == tab ? token.n : 0) + 1};
      dropped = stale.slice();
      store.get(WRITER).onsuccess = function(e) {
        try {
          // Another tab wrote since this one read: what is here is older than what is stored.
          if (!sameToken(e.target.result || null, token)) {
            lost = true;
            transaction.abort();
            return;
          }
          Object.keys(puts).forEach(function(path) {
            var entry = puts[path].dir
                ? {timestamp: new Date(), mode: puts[path].mode}
                : {timestamp: new Date(), mode: puts[path].mode, contents: puts[path].contents};
            store.put(entry, path);
            if (KEPT_FILES.indexOf(path) >= 0) store.put(entry, KEPT + path);
          });
          removed.forEach(function(path) {
            store.delete(path);
            if (KEPT_FILES.indexOf(path) >= 0) store.delete(KEPT + path);
          });
          dropped.forEach(function(path) { if (!puts[path]) store.delete(path); });
          store.put(next, WRITER);
          written = true;
        } catch (error) {
          try { transaction.abort(); } catch (e) { /* already ending */ }
          end('failed', error);
        }
      };
    } catch (error) {
      if (transaction) try { transaction.abort(); } catch (e) { /* already ending */ }
      return end('failed', error);
    }
    // A copy that neither completes nor fails in time is a failed one.
    timer = setTimeout(function() {
      try { transaction.abort(); } catch (e) { /* it is completing: its outcome decides */ }
      if (!finished) end('failed', new Error('the copy did not complete in ' + self.timeoutMs + ' ms'));
    }, self.timeoutMs);
  }

  // --- one tab plays ---

  function stopGame() {
    if (self.started && Module._trundlo_hand_over) Module._trundlo_hand_over();
  }

  function showElsewhere() {
    var box = document.getElementById('elsewhere');
    if (box) box.style.display = 'flex';
    document.title = 'TRUNDLO - open in another tab';
  }

  function hideElsewhere() {
    var box = document.getElementById('elsewhere');
    if (box) box.style.display = 'none';
  }

  // Another tab took the save: this one stops where it is.
  function displaced(why) {
    if (!self.started && !holding) return;
    lost = true;
    stopGame();
    if (holding) {
      var release = holding;
      holding = null;
      release();
    }
    say(why);
    showElsewhere();
  }

  // This tab hands the save over: the game stops, the copy in flight ends and the last
  // changes are stored, then the lock goes to the tab that asked.
  function handOver() {
    if (!holding || lost) return;
    stopGame();
    commit(function() {
      displaced('the game goes on in another tab');
    });
  }

  // Reads the folder back, then claims it with a copy (which also stores what the read put
  // right): from then on a tab that read before this one writes nothing. A tab that wrote
  // between the read and the claim has the folder read again.
  function begin(started) {
    var tries = 0;
    function readAndClaim() {
      read(function(err, read) {
        if (err) {
          // Played as without storage: nothing read is written over what is stored.
          complain('the browser storage could not be read: ' + describe(err) +
                   '; saves last this visit');
          db = null;
          return started();
        }
        token = read;
        commit(function(outcome, error) {
          if (outcome == 'taken' && ++tries < 3) {
            lost = false;
            return readAndClaim();
          }
          if (outcome != 'stored') complain('the browser storage could not be claimed: ' + describe(error));
          lost = false;
          started();
        }, true);
      });
    }
    open(function(err) {
      if (err) {
        // Without storage (a private window) the game still plays; saves last the visit.
        complain('the browser storage could not be opened: ' + describe(err));
        return started();
      }
      readAndClaim();
    });
  }

  function hold(lock, started) {
    return new Promise(function(release) {
      holding = release;
      hideElsewhere();
      begin(started);
    });
  }

  // Asks the tab playing to hand over; one that does not answer (frozen in the background)
  // has the lock taken from it, and its copies are refused by the writer record.
  function takeOver(started) {
    if (channel) channel.postMessage({kind: 'hand-over', from: tab});
    var asking = new AbortController(), granted = false;
    function ask(options, why) {
      var mine = false;
      navigator.locks.request(LOCK, options, function(lock) {
        mine = granted = true;
        return hold(lock, started);
      }).catch(function(e) {
        if (mine) displaced('the game was taken over by another tab (' + describe(e) + ')');
        else if (e.name != 'AbortError') complain(why + describe(e));
      });
    }
    ask({signal: asking.signal}, 'the game lock could not be asked for: ');
    setTimeout(function() {
      if (granted) return;
      asking.abort();
      ask({steal: true}, 'the game lock could not be taken: ');
    }, 3000);
  }

  self.elect = function(started) {
    if (!navigator.locks) return begin(started);
    if (channel) channel.onmessage = function(e) {
      if (e.data && e.data.kind == 'hand-over' && e.data.from != tab) handOver();
    };
    var button = document.getElementById('play-here');
    if (button) button.onclick = function() {
      if (self.started) {
        // This page's game stopped; it reads the save again from a fresh start.
        sessionStorage.setItem('trundlo-take-over', '1');
        location.reload();
      } else {
        takeOver(started);
      }
    };
    if (sessionStorage.getItem('trundlo-take-over')) {
      sessionStorage.removeItem('trundlo-take-over');
      return takeOver(started);
    }
    navigator.locks.request(LOCK, {ifAvailable: true}, function(lock) {
      if (!lock) {
        say('the game is open in another tab');
        showElsewhere();
        return null;
      }
      return hold(lock, started);
    }).catch(function(e) { displaced('the game lock was lost: ' + describe(e)); });
  };

  // The game's copy (app/web/html5/PageStorage): the outcome goes back to it as a number.
  self.copyForGame = function() {
    commit(function(outcome, error, undone) {
      if (outcome == 'failed')
        complain('saving to the browser storage failed: ' + describe(error) +
                 (undone.length ? '; put back as stored: ' + undone.join(', ') : ''));
      var saves = undone.some(function(path) { return SAVES.indexOf(path) >= 0; });
      Module._trundlo_storage_copied(outcome == 'stored' ? 1 : outcome == 'taken' ? -2
                                                              : saves ? -1 : 0);
    });
  };
  self.commit = commit;
  self.lost = function() { return lost; };
  return self;
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/data');
  FS.mount(MEMFS, {}, '/data');
  addRunDependency('trundlo-storage');
  trundloStorage.elect(function() {
    trundloStorage.started = true;
    removeRunDependency('trundlo-storage');
  });
});
