#pragma once
// A gameplay-like scene made of engine parts only: a chase camera behind a truck with its
// trailer on a road through buildings, checkpoints, the walker, rain, and a HUD canvas. The
// frame benchmark renders it and the renderer's tests look for its pieces in the pixels.
#include "platform/engine/Engine.h"

namespace testing_support {

struct ReferenceScene {
    engine::Node* truck = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* progressBar = nullptr;
    engine::Camera* camera = nullptr;

    static constexpr engine::Color kTruckColor{0.85f, 0.15f, 0.1f, 1};
    static constexpr engine::Color kButtonColor{0.95f, 0.75f, 0.2f, 1};
    static constexpr engine::Color kRoadColor{0.3f, 0.3f, 0.32f, 1};

    // Builds it in the world as it stands (call inside an empty world).
    static ReferenceScene Build();
    // Its tree: a trunk and two round crowns, 3,248 triangles.
    static std::shared_ptr<const engine::MeshData> TreeMesh();
};

}  // namespace testing_support
