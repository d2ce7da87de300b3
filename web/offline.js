// Lets the browser keep the game's site for play with no network (service-worker.js), and brings in a new
// version of the site only as the game starts, never while it is being played.
(() => {
  if (!("serviceWorker" in navigator)) return;
  const workers = navigator.serviceWorker;

  // A version that came down during an earlier visit waits for the next start: this is it.
  const takeWaitingVersion = async () => {
    const registration = await workers.getRegistration();
    if (!registration || !registration.waiting || !workers.controller) return;
    workers.addEventListener("controllerchange", () => window.location.reload(), {once: true});
    registration.waiting.postMessage("take over");
  };
  takeWaitingVersion();

  // Only after the page has what it needs, so that keeping the site never slows the first picture.
  window.addEventListener("load", () => workers.register("service-worker.js"));
})();
