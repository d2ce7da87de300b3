// The page of the benchmark of frames: index.html?levels=19,39 plays those levels, and gathers what each measured
// in window.levelsMeasured. window.benchmarkDone says when all have been played.
(function () {
  'use strict';
  Module.canvas = document.getElementById('canvas');
  Module.arguments = (new URLSearchParams(window.location.search).get('levels') || '').split(',').filter(Boolean);
  window.levelsMeasured = [];
  window.benchmarkDone = false;
  Module.levelMeasured = (level) => window.levelsMeasured.push(level);
  // The frame loop asks these of the page, as in the game.
  Module.mayPlay = () => !document.hidden;
  Module.gameOver = () => { window.benchmarkDone = true; };
  Module.keepFiles = () => {};
})();
