// Runs inside trundlo.js before the game starts: the data folder is mounted on IndexedDB and
// read back, so the game opens the save, preferences and operator files a previous visit left.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('trundlo-storage');
  FS.syncfs(true, function(err) {
    // Without storage (a private window, a full disk) the game still plays; saves last the visit.
    if (err) console.error('TRUNDLO: the browser storage could not be read: ' + err);
    removeRunDependency('trundlo-storage');
  });
});
