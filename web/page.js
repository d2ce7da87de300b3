// The page's side of the game: where the save is kept, when the game may run, its sound, the cards, full
// screen and the phone's back button. This runs before the game's own code, and shares its scope.
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // The save file lives in a folder that the browser keeps, and is read back before the game starts.
  const saveFolder = '/save';
  Module.preRun = [].concat(Module.preRun || [], () => {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency('savegame');
    FS.syncfs(true, (error) => {
      if (error) console.warn('The saved game cannot be read:', error);
      removeRunDependency('savegame');
    });
  });

  // The game writes a draft and renames it, and then the whole folder is stored in one transaction: what
  // is kept is the old file or the new one. One change at a time is stored, and the last one always is.
  let storing = false;
  let storeAgain = false;
  Module.keepFiles = () => {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    FS.syncfs(false, (error) => {
      storing = false;
      if (error) console.warn('The game cannot be saved:', error);
      if (storeAgain) {
        storeAgain = false;
        Module.keepFiles();
      }
    });
  };

  // The game waits, and is silent, while the page is hidden, while the phone is held upright and once it is
  // over. Sound may start only after a tap: browsers allow it on the tap's end, not on its start.
  const upright = window.matchMedia('(orientation: portrait)');
  let over = false;
  let soundAllowed = false;
  const mayPlay = () => !document.hidden && !upright.matches && !over;
  const matchSound = () => {
    const sound = Module.SDL2 && Module.SDL2.audioContext;
    if (!sound) return;
    if (!mayPlay()) {
      if (sound.state === 'running') sound.suspend();
    } else if (soundAllowed && sound.state === 'suspended') {
      sound.resume();
    }
  };
  // Counted by the game, for whoever measures its speed.
  Module.framesPlayed = 0;
  // Asked by the game on each refresh of the display.
  Module.mayPlay = () => {
    matchSound();
    return mayPlay();
  };
  document.addEventListener('visibilitychange', matchSound);
  upright.addEventListener('change', matchSound);

  // Full screen on the first tap, where the browser allows it, held on its side where it can be.
  let firstTap = true;
  const goFullScreen = () => {
    const page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    page.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  };
  const onGesture = (event) => {
    soundAllowed = true;
    matchSound();
    if (over) {
      if (event.type !== 'keydown') window.location.reload();
      return;
    }
    if (event.type !== 'keydown' && firstTap) {
      firstTap = false;
      goFullScreen();
    }
  };
  for (const type of ['touchend', 'click', 'keydown']) document.addEventListener(type, onGesture, true);

  // The phone's back button or gesture reaches the game as its back key. The page keeps an entry of its own
  // on the history, and puts it back each time, so that going back never leaves the game.
  const ownEntry = { game: 'thistlewick' };
  history.pushState(ownEntry, '');
  window.addEventListener('popstate', () => {
    history.pushState(ownEntry, '');
    if (!over && Module._thistlewick_press_back) Module._thistlewick_press_back();
  });

  // Once the game is over a card says so, and a tap starts it again.
  Module.gameOver = () => {
    over = true;
    matchSound();
    document.body.classList.add('over');
  };

  // While the game's files come down.
  const progress = document.getElementById('progress');
  Module.setStatus = (text) => {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
    if (parts) progress.style.width = (100 * Number(parts[1])) / Number(parts[2]) + '%';
  };
  Module.onRuntimeInitialized = () => document.body.classList.add('started');
})();
