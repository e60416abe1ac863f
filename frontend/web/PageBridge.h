#pragma once
// The calls between the browser loop and the page's script (site/shell.js).
namespace fe::web::page {

// The stage the canvas fills, in CSS px, and the device pixel ratio.
void ViewportSize(int& cssWidth, int& cssHeight, double& pixelRatio);
// Writes the mounted storage back to IndexedDB (one write at a time; a write
// asked for during one runs after it).
void FlushStorage();
// The first frame is on screen: the page takes its loading picture away.
void FirstFrameShown();
// How long the last frame's work (input, tick, drawing) took, for the page's figures.
void FrameWorked(double milliseconds);
// The game ended (autoplay route done, or the player left through the exit panel).
void GameEnded(int code);

}  // namespace fe::web::page
