#pragma once
// What a front end knows of the screen it draws on: its size in pixels, how many pixels make a
// density-independent pixel (the window's high-DPI ratio, the page's device pixel ratio), and
// the edges a notch or rounded corners keep from the player (the page's safe-area insets).
namespace frontend {

struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels
};

struct ScreenShape {
    int width = 1280, height = 720;
    float density = 1;  // pixels per dp
    ScreenInsets insets;
};

}  // namespace frontend
