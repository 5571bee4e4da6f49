// The pictures on the mode and weather cards, small scenes under a sky, and the win panel's
// stars. Drawn in units of the picture's height, so a circle stays round however wide it is.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSceneAspect = 1.7f;

// A picture whose shapes are placed in units of its height: x runs from 0 to its aspect.
class Scene {
  public:
    // Picture takes x and y as fractions of its width and height, so the methods below divide x
    // and widths by the aspect and leave y alone. At 1.7 a circle of radius 0.2 becomes an ellipse
    // of 0.118 by 0.2, round again once shown 1.7 times as wide as high. Each shape covers those
    // before it, so scenes are drawn from back to front.
    explicit Scene(float aspect) : p_(std::make_shared<Picture>()), k_(aspect) {
        p_->aspect = aspect;
    }
    float width() const { return k_; }
    Scene& Box(float x, float y, float w, float h, Color c) {
        p_->Rect(x / k_, y, w / k_, h, c);
        return *this;
    }
    Scene& Round(float x, float y, float w, float h, float radius, Color c) {
        p_->Rounded(x / k_, y, w / k_, h, radius / k_, c);
        return *this;
    }
    Scene& Oval(float cx, float cy, float rx, float ry, Color c) {
        p_->Ellipse(cx / k_, cy, rx / k_, ry, c);
        return *this;
    }
    Scene& Circle(float cx, float cy, float r, Color c) { return Oval(cx, cy, r, r, c); }
    Scene& Tri(Vector2 a, Vector2 b, Vector2 c, Color color) {
        p_->Triangle({a.x / k_, a.y}, {b.x / k_, b.y}, {c.x / k_, c.y}, color);
        return *this;
    }
    Scene& Line(Vector2 a, Vector2 b, float width, Color c) {
        // Only the ends are scaled; Band gets the width as it is.
        p_->Band({a.x / k_, a.y}, {b.x / k_, b.y}, width, c);
        return *this;
    }
    // A sky over the ground from `horizon` down, in one rounded frame.
    Scene& Frame(Color skyTop, Color skyLow, Color ground, float horizon) {
        // The sky's lower bands start r down, as they would square off the rounded corners higher
        // up. The horizon has to lie below 0.3, where the last of them begins.
        const float r = 0.08f;
        Round(0, 0, k_, 1, r, skyTop);
        Box(0, r, k_, horizon - r, skyLow);
        Box(0, 0.3f, k_, horizon - 0.3f, Mix(skyTop, skyLow));
        Round(0, horizon, k_, 1 - horizon, r, ground);
        // The ground's top corners were rounded too; this strip squares them along the horizon. It
        // is no deeper than the ground itself, in case that is less than r.
        return Box(0, horizon, k_, std::min(r, 1 - horizon), ground);
    }
    std::shared_ptr<const Picture> done() { return p_; }

  private:
    static Color Mix(Color a, Color b) {
        return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1};
    }
    std::shared_ptr<Picture> p_;
    float k_;
};

const Color kTyre{0.13f, 0.13f, 0.15f, 1}, kHub{0.7f, 0.71f, 0.74f, 1};
const Color kWindow{0.55f, 0.78f, 0.95f, 1}, kAsphalt{0.3f, 0.31f, 0.34f, 1};

void Wheel(Scene& s, float cx, float cy, float r) {
    s.Circle(cx, cy, r, kTyre).Circle(cx, cy, r * 0.45f, kHub);
}

void Sun(Scene& s, float cx, float cy, float r) {
    const Color sun{1.0f, 0.82f, 0.25f, 1};
    // The halo is see-through and goes under the disc, so it shows only as a ring.
    s.Circle(cx, cy, r * 1.45f, {1, 0.9f, 0.5f, 0.35f}).Circle(cx, cy, r, sun);
}

// A road across the foot of the picture with its dashed middle line.
void Road(Scene& s, float top, float height) {
    s.Box(0, top, s.width(), height, kAsphalt);
    // A dash is drawn only if it fits whole: at 1.7 wide there are five, starting from 0.07 to
    // 1.27, as the next would end at 1.73.
    for (float x = 0.07f; x + 0.16f < s.width(); x += 0.3f)
        s.Box(x, top + height / 2 - 0.01f, 0.16f, 0.02f, {0.95f, 0.95f, 0.9f, 1});
}

// The way the career goes: a truck with a container on its trailer, along a road.
std::shared_ptr<const Picture> TruckOnTheRoad() {
    Scene s(kSceneAspect);
    s.Frame({0.42f, 0.68f, 0.95f, 1}, {0.72f, 0.86f, 0.98f, 1}, {0.42f, 0.68f, 0.32f, 1}, 0.6f);
    Sun(s, 1.42f, 0.2f, 0.09f);
    s.Oval(0.42f, 0.62f, 0.4f, 0.1f, {0.36f, 0.6f, 0.3f, 1});
    s.Oval(1.26f, 0.63f, 0.42f, 0.09f, {0.38f, 0.62f, 0.3f, 1});
    Road(s, 0.7f, 0.2f);
    // The truck's heights hang from this line: the container stands on it, the cab and bumper
    // reach a little below it, and the wheels, painted last, cover their lower edges.
    const float deck = 0.66f;
    // The trailer and its container, ribbed.
    s.Box(0.14f, deck, 0.86f, 0.04f, {0.25f, 0.25f, 0.28f, 1});
    s.Round(0.16f, 0.34f, 0.8f, deck - 0.34f, 0.02f, {0.85f, 0.3f, 0.22f, 1});
    for (float x = 0.22f; x < 0.94f; x += 0.09f)
        s.Box(x, 0.37f, 0.025f, deck - 0.4f, {0.7f, 0.22f, 0.16f, 1});
    // The cab, its window and its bumper.
    s.Round(1.03f, 0.4f, 0.36f, deck - 0.36f, 0.05f, {0.98f, 0.76f, 0.2f, 1});
    s.Round(1.2f, 0.44f, 0.15f, 0.11f, 0.02f, kWindow);
    s.Box(1.02f, deck - 0.02f, 0.4f, 0.05f, {0.3f, 0.3f, 0.33f, 1});
    for (float x : {0.3f, 0.44f, 1.14f, 1.3f}) Wheel(s, x, 0.73f, 0.065f);
    return s.done();
}

// The free road's port: a gantry crane over stacked containers, one on its hook.
std::shared_ptr<const Picture> ContainerPort() {
    Scene s(kSceneAspect);
    s.Frame({0.35f, 0.6f, 0.9f, 1}, {0.7f, 0.84f, 0.97f, 1}, {0.55f, 0.56f, 0.58f, 1}, 0.72f);
    s.Box(0, 0.62f, s.width(), 0.1f, {0.25f, 0.45f, 0.7f, 1});  // the sea behind the quay
    const Color colours[] = {{0.85f, 0.3f, 0.22f, 1},
                             {0.2f, 0.5f, 0.8f, 1},
                             {0.25f, 0.65f, 0.35f, 1},
                             {0.95f, 0.65f, 0.2f, 1}};
    auto container = [&](float x, float y, Color c) {
        s.Round(x, y, 0.34f, 0.14f, 0.01f, c);
        for (float rx = x + 0.04f; rx < x + 0.32f; rx += 0.06f)
            s.Box(rx, y + 0.02f, 0.015f, 0.1f, {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, 1});
    };
    // Stacks on the quay, three high in the middle.
    container(0.1f, 0.74f, colours[0]);
    container(0.46f, 0.74f, colours[1]);
    container(0.1f, 0.6f, colours[2]);
    container(0.46f, 0.6f, colours[3]);
    // Rows are 0.14 apart, a container's height, so they rest on each other. This one lies across
    // both stacks, which start at 0.1 and 0.46.
    container(0.28f, 0.46f, colours[1]);
    container(1.22f, 0.74f, colours[2]);
    // The gantry: two legs, the beam, the trolley and its cables down to a container.
    const Color steel{0.96f, 0.76f, 0.16f, 1}, dark{0.55f, 0.4f, 0.08f, 1};
    s.Box(0.86f, 0.14f, 0.05f, 0.76f, steel).Box(1.5f, 0.14f, 0.05f, 0.76f, steel);
    s.Box(0.8f, 0.1f, 0.82f, 0.07f, steel).Box(0.8f, 0.165f, 0.82f, 0.015f, dark);
    s.Line({0.91f, 0.3f}, {0.99f, 0.17f}, 0.025f, steel)
        .Line({1.5f, 0.3f}, {1.42f, 0.17f}, 0.025f, steel);
    // Trolley, cables and container share the middle x = 1.14, and the cables run from the
    // trolley's foot at 0.23 to the container's top at 0.43, so they have to be moved together.
    s.Round(1.08f, 0.17f, 0.12f, 0.06f, 0.01f, {0.3f, 0.3f, 0.33f, 1});
    s.Box(1.11f, 0.23f, 0.01f, 0.2f, kTyre).Box(1.17f, 0.23f, 0.01f, 0.2f, kTyre);
    container(0.97f, 0.43f, colours[0]);
    return s.done();
}

std::shared_ptr<const Picture> SunnyDay() {
    Scene s(kSceneAspect);
    s.Frame({0.3f, 0.6f, 0.95f, 1}, {0.65f, 0.84f, 1.0f, 1}, {0.45f, 0.72f, 0.3f, 1}, 0.66f);
    const Vector2 sun{0.85f, 0.36f};
    Sun(s, sun.x, sun.y, 0.14f);
    // Eight rays, 45 degrees apart, from 0.23 to 0.3 out. The halo ends at 0.14 * 1.45 = 0.203,
    // which leaves a thin gap before them.
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 45 * math::kRadiansPerDegree;
        Vector2 d{std::cos(a), std::sin(a)};
        s.Line({sun.x + d.x * 0.23f, sun.y + d.y * 0.23f}, {sun.x + d.x * 0.3f, sun.y + d.y * 0.3f},
               0.035f, {1.0f, 0.85f, 0.3f, 1});
    }
    s.Oval(0.4f, 0.7f, 0.38f, 0.12f, {0.38f, 0.64f, 0.26f, 1});
    s.Oval(1.3f, 0.72f, 0.36f, 0.1f, {0.4f, 0.66f, 0.28f, 1});
    Road(s, 0.8f, 0.12f);
    return s.done();
}

void Leaf(Scene& s, float cx, float cy, float size, float tilt, Color c) {
    // A kite of two triangles, 2 * size long and 0.9 * size wide: d runs from the middle to the
    // tip, and n is d turned a quarter and cut to 0.45. As y grows downwards, a positive tilt
    // turns the leaf clockwise.
    float a = tilt * math::kRadiansPerDegree;
    Vector2 d{std::cos(a) * size, std::sin(a) * size}, n{-d.y * 0.45f, d.x * 0.45f};
    Vector2 tip{cx + d.x, cy + d.y}, stalk{cx - d.x, cy - d.y};
    s.Tri(stalk, {cx + n.x, cy + n.y}, tip, c).Tri(stalk, tip, {cx - n.x, cy - n.y}, c);
}

std::shared_ptr<const Picture> AutumnDay() {
    Scene s(kSceneAspect);
    s.Frame({0.55f, 0.66f, 0.85f, 1}, {0.95f, 0.84f, 0.7f, 1}, {0.7f, 0.58f, 0.28f, 1}, 0.68f);
    const Color trunk{0.42f, 0.26f, 0.14f, 1};
    const Color crowns[] = {
        {0.93f, 0.5f, 0.14f, 1}, {0.82f, 0.3f, 0.14f, 1}, {0.96f, 0.72f, 0.2f, 1}};
    // Heights are measured from 0.72 in crown radii, so a tree keeps its build at either size: r =
    // 0.18 puts the trunk's top at 0.504, inside the crown centred on 0.432. The main crown's
    // colour is look, 0 to 2, and the side crowns take the other two.
    auto tree = [&](float x, float r, int look) {
        s.Box(x - 0.03f, 0.72f - r * 1.2f, 0.06f, r * 1.3f, trunk);
        s.Circle(x, 0.72f - r * 1.6f, r, crowns[look]);
        s.Circle(x - r * 0.6f, 0.72f - r * 1.3f, r * 0.7f, crowns[(look + 1) % 3]);
        s.Circle(x + r * 0.6f, 0.72f - r * 1.3f, r * 0.7f, crowns[(look + 2) % 3]);
    };
    tree(0.35f, 0.18f, 0);
    tree(1.3f, 0.22f, 1);
    Road(s, 0.8f, 0.12f);
    // Painted last, so the leaves blow in front of everything else.
    Leaf(s, 0.75f, 0.3f, 0.06f, 30, crowns[0]);
    Leaf(s, 0.92f, 0.5f, 0.05f, -40, crowns[1]);
    Leaf(s, 0.62f, 0.6f, 0.05f, 70, crowns[2]);
    Leaf(s, 1.0f, 0.2f, 0.045f, 110, crowns[1]);
    return s.done();
}

std::shared_ptr<const Picture> RainyDay() {
    Scene s(kSceneAspect);
    s.Frame({0.42f, 0.46f, 0.54f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.32f, 0.5f, 0.32f, 1}, 0.7f);
    const Color drop{0.5f, 0.75f, 1.0f, 1}, cloud{0.9f, 0.92f, 0.95f, 1},
        shade{0.75f, 0.78f, 0.84f, 1};
    // The lower row is moved by 0.06, half the spacing, so the drops don't line up. Each falls 0.1
    // and drifts 0.04 to the left.
    for (float x = 0.5f; x < 1.25f; x += 0.12f)
        for (float y : {0.52f, 0.7f})
            s.Line({x + (y > 0.6f ? 0.06f : 0), y}, {x - 0.04f + (y > 0.6f ? 0.06f : 0), y + 0.1f},
                   0.025f, drop);
    // The cloud is painted twice. The shade's circles are 0.02 larger and 0.02 lower than the pale
    // ones, so their tops meet and the shade shows as a rim, 0.04 deep along the underside.
    s.Circle(0.7f, 0.34f, 0.16f, shade)
        .Circle(0.92f, 0.28f, 0.2f, shade)
        .Circle(1.12f, 0.36f, 0.14f, shade);
    s.Round(0.55f, 0.34f, 0.72f, 0.16f, 0.08f, shade);
    s.Circle(0.7f, 0.32f, 0.14f, cloud)
        .Circle(0.92f, 0.26f, 0.18f, cloud)
        .Circle(1.12f, 0.34f, 0.12f, cloud);
    s.Round(0.57f, 0.32f, 0.68f, 0.14f, 0.07f, cloud);
    Road(s, 0.8f, 0.12f);
    s.Oval(0.45f, 0.86f, 0.1f, 0.015f, {0.55f, 0.6f, 0.7f, 1});  // a puddle on the road
    return s.done();
}

}  // namespace

std::string ModeSprite(int mode) {
    return "mode_" + std::to_string(mode);
}

// Only 2 gives the port; any other number falls back to the truck. Each call builds a new picture.
std::shared_ptr<const Picture> ModePicture(int mode) {
    return mode == 2 ? ContainerPort() : TruckOnTheRoad();
}

std::string WeatherSprite(int weather) {
    return "weather_" + std::to_string(weather);
}

std::shared_ptr<const Picture> WeatherPicture(int weather) {
    // The sunny day also answers for numbers without a case, so a weather card isn't left without
    // a picture.
    switch (weather) {
        case 1:
            return AutumnDay();
        case 2:
            return RainyDay();
        default:
            return SunnyDay();
    }
}

std::shared_ptr<const Picture> WinStarsPicture() {
    // Drawn straight into the Picture, so the centres are fractions of its width and height, not
    // Scene's units.
    auto p = std::make_shared<Picture>();
    p->aspect = 3;
    const Color edge{0.75f, 0.5f, 0.05f, 1}, gold{1.0f, 0.82f, 0.2f, 1};
    for (auto [cx, cy, r] :
         {std::tuple{0.2f, 0.6f, 0.36f}, {0.8f, 0.6f, 0.36f}, {0.5f, 0.48f, 0.46f}}) {
        p->Star(cx, cy, r, edge);
        // At 0.8 of the size and on top, the gold star leaves the dark one showing as its edge.
        p->Star(cx, cy + r * 0.02f, r * 0.8f, gold);
    }
    return p;
}

}  // namespace content
