#pragma once
// A long drive among the traffic as a careless player gives it: full and part throttle, stops
// of up to twenty seconds, crawling, reversing, turning about, standing across the lanes and
// in junctions, leaving the road. Seeded, so the same seed drives the same way. Every frame it
// checks what must never happen: two cars in one place, a car driving into the truck, the
// traffic standing for good with the truck out of its way; and it keeps the frame that cost
// most, in CPU time and in the flow's own count of its work.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

struct SoakReport {
    bool coupled = false;       // traffic came on with the trailer (else the soak switched it on)
    double driven = 0;          // seconds of game time driven among the traffic
    double outOfTheWay = 0;     // of those, seconds the truck stood clear of every lane
    double worstStepCpu = 0;    // seconds of CPU of the costliest frame
    std::size_t worstWork = 0;  // the flow's inner-loop passes in its costliest step
    std::size_t cars = 0, lanes = 0;
    std::vector<std::string> faults;  // the first few, with the time each was seen
};

// In a booted session: chooses the level of the mode (as the menu stores it), loads the
// gameplay scene, boards the truck and drives the route until a trailer is coupled and the traffic
// comes on (on a level without a trailer, switches the traffic on once the engine runs), then
// drives at random for `seconds` of game time.
SoakReport SoakTraffic(Bot& bot, int mode, int level, std::uint32_t seed, double seconds,
                       std::ostream& out);

}  // namespace app::autoplay
