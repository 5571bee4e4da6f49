#pragma once
// `?bench=trees&k=K`: the page draws the renderer's benchmark scene (app/bench/TreesScene.h)
// instead of the game, at 1280x720 device pixels, and times each frame to the end of the GPU's
// work (a one-pixel read after it). After its warm-up it writes window.trundloBench: "frames"
// (ms each), "triangles", "draws", "renderer" (the GL driver's name) and "copies".
namespace web {

// Starts the animation-frame loop (`multisampling` as WebGlCanvas::Open takes it); false when the
// browser has no WebGL 2.
bool RunTreesBench(int copies, int multisampling);

}  // namespace web
