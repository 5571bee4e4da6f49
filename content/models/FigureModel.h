#pragma once
// People built in code on one jointed frame (hips, torso, head, arms and legs on their joints),
// each in an appearance of their own: build, skin, hair, clothes and colours. The crew in the cab,
// the menu's figures and the walker in a level are all of them.
#include <cstddef>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace models {

struct FigureAppearance {
    float height = 1;  // a share of the walker's 1.8 m
    float girth = 1;   // across the shoulders and hips
    engine::Color skin{0.92f, 0.74f, 0.6f, 1};
    engine::Color hair{0.25f, 0.16f, 0.1f, 1};
    enum class Hair { Short, Long, Cap, Bald } hairStyle = Hair::Short;
    engine::Color shirt{0.3f, 0.5f, 0.9f, 1};
    engine::Color trousers{0.2f, 0.24f, 0.35f, 1};
    bool jacket = false;  // a high-visibility vest over the shirt
};

// The crew's appearances: drivers first, then characters, told apart by index.
FigureAppearance CrewAppearance(std::size_t index);

// The figure under `figure`, its feet at the node's origin, facing +z. Its arms and legs hang
// from their shoulder and hip joints and play their parts ("figure_limb_leg_left", ...), so a
// walker above them swings them with its stride; a seated or standing figure keeps them still.
void AddFigureModel(engine::Node* figure, const FigureAppearance& appearance);

}  // namespace models
