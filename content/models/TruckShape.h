#pragma once
// A truck's build as its garage entry gives it: the cab's front and height, what stands on the
// roof and behind the cab, the axles and the chassis. The default is the free truck's build.
namespace models {

struct TruckShape {
    bool longNose = false;   // a bonnet ahead of the cab, else a flat cab-over front
    float cabHeight = 2.1f;  // roof above the chassis top
    bool fairing = false;    // a wind deflector on the roof
    bool stacks = false;     // exhaust pipes up behind the cab
    int rearAxles = 1;
    float length = 7.6f;  // chassis length
    bool operator==(const TruckShape&) const = default;
};

// What a garage entry may ask for: a cab that fits on the chassis and a chassis the wheels fit.
inline constexpr float kCabHeightMin = 1.5f, kCabHeightMax = 3.2f;
inline constexpr float kChassisLengthMin = 6.5f, kChassisLengthMax = 10;
inline constexpr int kRearAxlesMin = 1, kRearAxlesMax = 3;

}  // namespace models
