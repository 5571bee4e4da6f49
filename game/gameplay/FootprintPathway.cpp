/*
 * Lights the mesh shapes directly under a node in turn: Init collects them and gives them the
 * resting colour, and each activation starts a LightUp sequence that runs until deactivation stops
 * it.
 */
#include "game/gameplay/FootprintPathway.h"

namespace trundlo {

using namespace engine;

void FootprintPathway::Init() {
    footprintRenderers.clear();
    for (Node* child : node()->children()) {
        if (auto* print = child->Get<MeshShape>()) {
            print->color = defaultColor;
            footprintRenderers.emplace_back(print);
        }
    }
}

void FootprintPathway::OnActivated() {
    animationCoroutine = StartSequence(LightUp());
}

void FootprintPathway::OnDeactivated() {
    if (animationCoroutine) StopSequence(animationCoroutine);
    animationCoroutine = {};
}

Task FootprintPathway::LightUp() {
    std::size_t i = 0;
    while (true) {
        // A trail without prints waits like one with prints, so the loop never spins.
        if (i >= footprintRenderers.size()) i = 0;
        // All prints are reset before one is lit, so a single print shines at a time; with three
        // prints the lit index runs 0, 1, 2, and 3 wraps to 0.
        for (auto& print : footprintRenderers)
            if (print) print->color = defaultColor;
        if (i < footprintRenderers.size() && footprintRenderers[i])
            footprintRenderers[i]->color = highlightColor;
        co_await WaitGame{animationSpeed};
        i++;
    }
}

}  // namespace trundlo
