#pragma once
// The gameplay scene's asset lists, in the order the menu and the levels index them (the trucks
// come from the garage's data: TruckTemplates).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace content {

// Driver and on-foot character models, in the menu's order.
inline const std::vector<std::string>& DriverNames() {
    static const std::vector<std::string> names{"Sam", "Rosa", "Imran", "Kai"};
    return names;
}
inline const std::vector<std::string>& CharacterNames() {
    static const std::vector<std::string> names{"Ned", "Lila", "Omar", "Jun"};
    return names;
}
// Music tracks of the levels (a level's musicIndex) and container models (its cintainerindex).
inline const std::vector<std::string>& MusicTrackNames() {
    static const std::vector<std::string> names{"highway_groove", "dusty_roads", "night_haul"};
    return names;
}
inline const std::vector<std::string>& ContainerNames() {
    static const std::vector<std::string> names{"BlueBox", "RedTank", "GreenFlat"};
    return names;
}
// The paint of each container type, in ContainerNames' order; a level's trailer waits in the
// colour of the container it brings.
inline engine::Color ContainerColour(std::size_t index) {
    const engine::Color colours[] = {
        {0.2f, 0.4f, 0.9f, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}};
    return colours[index % 3];
}

}  // namespace content
