#include "game/gameplay/FootprintPathway.h"

namespace trundlo {

using namespace engine;

void FootprintPathway::Awake() {
    footprintRenderers.clear();
    for (GameObject* child : gameObject()->children()) {
        if (auto* print = child->GetComponent<MeshShape>()) {
            print->color = defaultColor;
            footprintRenderers.emplace_back(print);
        }
    }
}

void FootprintPathway::OnEnable() {
    animationCoroutine = StartCoroutine(LightUp());
}

void FootprintPathway::OnDisable() {
    if (animationCoroutine) StopCoroutine(animationCoroutine);
    animationCoroutine = {};
}

Task FootprintPathway::LightUp() {
    std::size_t i = 0;
    while (true) {
        // A trail without prints waits like one with prints, so the loop never spins.
        if (i >= footprintRenderers.size()) i = 0;
        for (auto& print : footprintRenderers)
            if (print) print->color = defaultColor;
        if (i < footprintRenderers.size() && footprintRenderers[i])
            footprintRenderers[i]->color = highlightColor;
        co_await WaitForSeconds{animationSpeed};
        i++;
    }
}

}  // namespace trundlo
