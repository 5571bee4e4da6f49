#pragma once
// A phone's tilt from its motion sensor, as the steering's tilt source: turning the phone like a
// steering wheel, clockwise as the player sees it, steers right.
namespace web {

// The roll that gives full lock.
inline constexpr double kFullTiltDegrees = 30;

// `gx`, `gy` are the sensor's acceleration with gravity along the device's own x (right when
// upright) and y (up when upright) axes; `screenAngle` the screen's turn from upright in degrees
// (90 or 270 in landscape). -1 .. 1; 0 for a phone lying flat or a broken reading.
float TiltFromGravity(double gx, double gy, int screenAngle);

// Whether a motion event carries a sensor's gravity. A browser without the sensor sends its
// events all the same, the values null (read as 0) or missing (NaN); and the field that should
// say which values were filled is left unwritten by the page's event library, so only the values
// tell. A phone at rest always feels gravity, lying flat or not.
bool IsGravityReading(double gx, double gy, double gz);

}  // namespace web
