// Lets the browser keep the game's site, for play with no network (service-worker.js). A new version of the
// site comes down in the background and starts the next time that the game does.
if ("serviceWorker" in navigator) {
  // Only once the title shows, so that keeping the site never delays the first picture nor adds to what comes
  // down before the splash and the title. Each start asks whether there is a new version.
  window.addEventListener("thistlewick-title", () => {
    navigator.serviceWorker.register("service-worker.js").then((registration) => registration.update()).catch(() => {});
  });
}
