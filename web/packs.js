// Brings the game's files in packs, one after another, into the folder in which the game looks for them. The
// splash's pack comes before the game starts and the menus' as soon as the splash shows; the others come when
// the game asks, the pack that she is heading for first. packs/index.json says what each pack holds.
var thistlewickPacks = (function () {
  var assets = "/assets/";
  var packs = [];       // from the index, in their order
  var byName = {};
  var queue = [];       // names of the packs asked for and not yet on their way
  var fetching = null;  // the name of the one on its way
  var shown = {};       // by room: the bytes that had come when its first picture showed

  function state(name) { return byName[name]; }

  function write(pack, body) {
    var offset = 0;
    pack.files.forEach(function (entry) {
      var path = assets + entry[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, body.subarray(offset, offset + entry[1]));
      offset += entry[1];
    });
  }

  // The game learns the names of its sounds from their folder, so a track whose pack is still on its way is there
  // as an empty file until the pack fills it. No room plays it before then.
  function layOutTracks() {
    packs.forEach(function (pack) {
      pack.files.forEach(function (entry) {
        var path = assets + entry[0];
        if (entry[0].indexOf("audio/") !== 0 || FS.analyzePath(path).exists) return;
        FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
        FS.writeFile(path, new Uint8Array(0));
      });
    });
  }

  function unpack(pack, bytes) {
    if (!pack.gzip) return Promise.resolve(bytes);
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(stream).arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  }

  function fetchPack(pack) {
    return fetch(pack.url).then(function (response) {
      if (!response.ok) throw new Error(pack.url + ": " + response.status);
      var reader = response.body.getReader();
      var body = new Uint8Array(pack.bytes);
      function more() {
        return reader.read().then(function (chunk) {
          if (chunk.done) return body;
          body.set(chunk.value, pack.received);
          pack.received += chunk.value.length;
          return more();
        });
      }
      return more();
    }).then(function (bytes) {
      return unpack(pack, bytes);
    }).then(function (body) {
      write(pack, body);
      pack.here = true;
    });
  }

  // One pack at a time, so that the one she needs first comes soonest. A pack that fails, as when the network is
  // gone, is tried again after a while.
  function next() {
    if (fetching) return;
    queue = queue.filter(function (name) { return !state(name).here; });
    if (queue.length === 0) return;
    var pack = state(queue.shift());
    pack.received = 0;
    fetching = pack.name;
    fetchPack(pack).then(function () {
      fetching = null;
      next();
    }, function (error) {
      console.warn("thistlewick: " + error.message);
      fetching = null;
      queue.unshift(pack.name);
      setTimeout(next, 2000);
    });
  }

  // Puts these at the head of the line, in this order, behind the one on its way.
  function ask(names) {
    var wanted = names.filter(function (name) {
      return state(name) && !state(name).here && name !== fetching;
    });
    queue = wanted.concat(queue.filter(function (name) { return wanted.indexOf(name) < 0; }));
    next();
  }

  // Everything that has come down so far: the page, the program and the packs, also those still on their way.
  function bytesDown() {
    var total = 0;
    var entries = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));
    entries.forEach(function (entry) {
      if (entry.name.indexOf("/packs/") >= 0 && entry.name.indexOf("index.json") < 0) return;
      total += entry.transferSize || entry.encodedBodySize || 0;
    });
    packs.forEach(function (pack) { total += pack.received; });
    return total;
  }

  return {
    // Fetches the index and the splash's pack, then calls back.
    start: function (ready) {
      fetch("packs/index.json", {cache: "no-cache"}).then(function (response) {
        return response.json();
      }).then(function (index) {
        packs = index.packs;
        packs.forEach(function (pack) {
          pack.received = 0;
          pack.here = false;
          byName[pack.name] = pack;
        });
        return fetchPack(packs[0]);
      }).then(function () {
        layOutTracks();
        ready();
      }, function (error) {
        console.error("thistlewick: the game's files could not be fetched: " + error.message);
      });
    },
    // Received bytes, or the whole pack's bytes; a pack counts as whole only once its files are in place.
    bytes: function (name, whole) {
      var pack = state(name);
      if (!pack) return 0;
      if (whole) return pack.bytes;
      return pack.here ? pack.bytes : Math.min(pack.received, pack.bytes - 1);
    },
    hurry: ask,
    // The menus' pack follows once the splash shows, so that it does not slow the program's own download.
    roomShown: function (room) {
      if (!(room in shown)) {
        shown[room] = bytesDown();
        // The page keeps the site only once the title shows, so that what that costs comes after the budget.
        if (room === 2) window.dispatchEvent(new Event("thistlewick-title"));
      }
      if (packs.length > 1) ask([packs[1].name]);
    },
    // The figures of the download: bytes down when the splash (room 0) and the title (room 2) first showed,
    // and so far in all.
    figures: function () {
      return {shown: shown, all: bytesDown(), packs: packs.map(function (pack) {
        return {name: pack.name, bytes: pack.bytes, here: pack.here};
      })};
    },
  };
})();

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  addRunDependency("the splash's pack");
  thistlewickPacks.start(function () { removeRunDependency("the splash's pack"); });
});
