#pragma once
// The advert test panel: a button for every kind of advert request, asked of the facade
// without any placement check, and a label saying whether the facade runs in test mode.
// No game screen opens it; operators do (--ad-test-panel, or a scenario's ad-test-panel).
namespace engine {
class Node;
}

namespace content {

// Where the main menu puts the panel: a canvas of its own, above the menu's and the intro's.
inline constexpr const char* kAdTestPanelPath = "AdTestCanvas/AdTestPanel";
inline constexpr int kAdTestCanvasOrder = 150;

// Builds the panel, inactive, under `canvas`; returns it so a screen can open it.
engine::Node* BuildAdTestPanel(engine::Node* canvas);

// The panel opens when the main menu first comes up in this launch.
void OpenAdTestPanelAtLaunch();
// Whether it is to open now; true once per OpenAdTestPanelAtLaunch.
bool TakeAdTestPanelAtLaunch();

// Opens or closes the panel of the menu on screen; false when there is none.
bool ShowAdTestPanel(bool open);

}  // namespace content
