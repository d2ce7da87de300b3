// Keeps the game's site in the browser, so that after one visit it starts and plays with no network.
//
// The build puts two constants in front of this file: VERSION, which changes whenever any file of the site
// does, and FILES, each file's path with the hash of its contents and whether it comes down at once ("core") or
// only when the player heads for it ("later", a world's pack). A new VERSION is a new worker: it keeps the new
// core in a cache of its own while the old version goes on, and takes over when no page of the game is open any
// more, so that the game starts in the new version the next time and a game in play never mixes two. Later
// files are kept under their hash, so those that did not change survive a new version.

const CORE = `thistlewick-core-${VERSION}`;
const LATER = "thistlewick-later";
const site = new URL("./", self.location).href;
const files = new Map(FILES.map(([path, hash, when]) => [new URL(path, site).href, {hash, when}]));
const laterKey = (address) => `${address}?content=${files.get(address).hash}`;

// Either the whole core comes down or the old version stays. "no-cache" asks the server again, so that no stale
// copy from the browser's own cache is taken for a file of the new version.
// The later files that the page fetched before the worker kept them are taken from the browser's own cache, which
// costs nothing on the network.
self.addEventListener("install", (event) => {
  const core = FILES.filter(([, , when]) => when === "core").map(([path]) => new Request(path, {cache: "no-cache"}));
  event.waitUntil((async () => {
    await (await caches.open(CORE)).addAll(core);
    const later = await caches.open(LATER);
    for (const [address, {when}] of files) {
      if (when !== "later" || await later.match(laterKey(address))) continue;
      const cached = await fetch(address, {cache: "only-if-cached", mode: "same-origin"}).catch(() => null);
      if (cached && cached.status === 200) await later.put(laterKey(address), cached);
    }
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("thistlewick-core-") && name !== CORE) await caches.delete(name);
    }
    const later = await caches.open(LATER);
    const wanted = new Set([...files.keys()].map(laterKey));
    for (const request of await later.keys()) {
      if (!wanted.has(request.url)) await later.delete(request);
    }
    await self.clients.claim();
  })());
});

async function fromCoreOrNetwork(request, address) {
  const kept = await caches.match(address, {cacheName: CORE});
  return kept || fetch(request);
}

async function fromLaterOrNetwork(request, address) {
  const later = await caches.open(LATER);
  const kept = await later.match(laterKey(address));
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && response.status === 200) await later.put(laterKey(address), response.clone());
  return response;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  // The site's own address opens its page.
  const address = url.href === site ? new URL("index.html", site).href : url.href;
  const file = files.get(address);
  if (!file) return;
  event.respondWith(file.when === "later" ? fromLaterOrNetwork(request, address) : fromCoreOrNetwork(request, address));
});
