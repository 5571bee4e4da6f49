#pragma once
// The advert test panel: a button for every kind of advert request, asked of the facade
// without any placement check, and a label saying whether the facade runs in test mode.
namespace engine {
class Node;
}

namespace content {

// Builds the panel, inactive, under `canvas`; returns it so a screen can open it.
engine::Node* BuildAdTestPanel(engine::Node* canvas);

}  // namespace content
