#pragma once
// The trucks' paint, in garage order, shared by the menu's showroom and the gameplay trucks
// so a truck looks the same in both.
#include <cstddef>

#include "platform/engine/Math.h"

namespace content {

inline engine::Color TruckPaint(std::size_t index) {
    static const engine::Color paints[] = {{0.85f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.85f, 1},
                                           {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.7f, 0.3f, 1},
                                           {0.5f, 0.3f, 0.2f, 1},   {0.8f, 0.8f, 0.85f, 1}};
    return paints[index % (sizeof(paints) / sizeof(paints[0]))];
}

}  // namespace content
