#pragma once
// What the page shows of the game for people and scripts outside it: window.trundlo holds
// the scene, the frames drawn, the save record and preferences as the game holds them, the
// storage copies and the autoplay's result; the page's title names the scene.
#include <string>

namespace web {

struct PageStatus {
    std::string scene;
    int sceneIndex = -1;
    long frames = 0;
    double firstFrameMs = -1;  // since the page began loading
    double firstMenuFrameMs = -1;
    bool webgl2 = false;
    bool focused = true;  // the game has the player: the page is shown and has the focus
    int storageCopies = 0, storageFailures = 0;
    bool storageSettled = true;
    std::string autoplay;  // "", "running", "passed", "failed"
    std::string autoplayOutput;
    int pixelWidth = 0, pixelHeight = 0;
    float tilt = 0;        // the steering's tilt source
    bool driving = false;  // a level runs and is not paused (the page keeps the screen on)
};

// Writes it into the page, with the game's save record and preferences as they are now.
void ShowStatusOnPage(const PageStatus& status);
// Milliseconds since the page began loading.
double PageTimeMs();

}  // namespace web
