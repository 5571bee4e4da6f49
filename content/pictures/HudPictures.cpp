// The driving screen's controls as pictures: each a round key (a dark see-through disc with a
// light rim) holding one glyph, so the world shows round them and no word needs reading.
#include <cmath>
#include <iterator>
#include <vector>

#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

const Color kKeyFill{0.07f, 0.09f, 0.13f, 0.62f}, kKeyRim{0.94f, 0.95f, 0.97f, 0.92f};
// Both are opaque, so the overlapping pieces a glyph is built from show no joins.
const Color kGlyph{0.97f, 0.97f, 0.95f, 1}, kShade{0.12f, 0.13f, 0.16f, 1};

// A line through `points`, `width` thick, its corners and ends rounded.
void Stroke(Picture& p, const std::vector<Vector2>& points, float width, Color c) {
    // Comparing i + 1 with the size keeps an empty list from wrapping round to a huge count. A
    // single point draws no band, only its dot below.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) p.Band(points[i], points[i + 1], width, c);
    // A disc of half the width on each point fills the notch outside a bend and rounds both ends,
    // so a stroke reaches width / 2 beyond its last point.
    for (Vector2 q : points) p.Ellipse(q.x, q.y, width / 2, width / 2, c);
}

// Points on a circle's arc, from `from` to `to` degrees (screen y down: 90 is straight down).
std::vector<Vector2> Arc(Vector2 centre, float r, float from, float to, int steps) {
    std::vector<Vector2> out;
    // Both ends are included, so steps + 1 points come out: -90 to 90 in 8 steps gives 9 points,
    // 22.5 degrees apart. steps must be above zero, as it divides. Rising angles run clockwise on
    // screen.
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                  math::kRadiansPerDegree;
        out.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return out;
}

// An arrowhead at `tip` pointing along `dir` (a unit vector).
void Head(Picture& p, Vector2 tip, Vector2 dir, float size, Color c) {
    // The base's middle lies size behind the tip and side is dir turned a quarter turn, so size
    // 0.15 gives a head 0.15 long and 0.21 across.
    Vector2 back{tip.x - dir.x * size, tip.y - dir.y * size},
        side{-dir.y * size * 0.7f, dir.x * size * 0.7f};
    p.Triangle(tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y}, c);
}

// A leaf from its stalk to its tip, widest in the middle, with its vein.
void Leaf(Picture& p, Vector2 stalk, Vector2 tip, float width, Color c, Color vein) {
    Vector2 d{tip.x - stalk.x, tip.y - stalk.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A unit vector square to the leaf's length. The stalk and the tip must differ, or len is zero
    // and this divides by it.
    Vector2 across{-d.y / len, d.x / len};
    const int steps = 8;
    // The edge point i eighths of the way along, with side 1 or -1. The sine is 0 at both ends and
    // 1 at i = 4, so a width of 0.24 reaches 0.12 to either side there.
    auto edge = [&](int i, float side) {
        float t = static_cast<float>(i) / steps,
              half = width / 2 * std::sin(t * 180 * math::kRadiansPerDegree) * side;
        return Vector2{stalk.x + d.x * t + across.x * half, stalk.y + d.y * t + across.y * half};
    };
    // Each slice is a four-cornered piece cut into two triangles along a diagonal; at the stalk
    // and at the tip one of the two shrinks to nothing.
    for (int i = 0; i < steps; ++i) {
        p.Triangle(edge(i, 1), edge(i + 1, 1), edge(i + 1, -1), c);
        p.Triangle(edge(i, 1), edge(i + 1, -1), edge(i, -1), c);
    }
    Stroke(p, {stalk, {stalk.x + d.x * 0.85f, stalk.y + d.y * 0.85f}}, 0.025f, vein);
}

// The letters a gear lever carries, drawn as strokes in the box at (x, y), `h` tall.
void LetterD(Picture& p, float x, float y, float h, float w, Color c) {
    std::vector<Vector2> d{{x, y + h}, {x, y}};
    for (Vector2 q : Arc({x + h * 0.2f, y + h / 2}, h / 2, -90, 90, 8)) d.push_back(q);
    d.push_back({x, y + h});
    Stroke(p, d, w, c);
}

// The bowl's radius is h / 4, so it closes on the stem at half height, where a separate stroke
// starts the leg and slants down to the foot of the box.
void LetterR(Picture& p, float x, float y, float h, float w, Color c) {
    std::vector<Vector2> r{{x, y + h}, {x, y}};
    for (Vector2 q : Arc({x + h * 0.18f, y + h / 4}, h / 4, -90, 90, 6)) r.push_back(q);
    r.push_back({x, y + h / 2});
    Stroke(p, r, w, c);
    Stroke(p, {{x + h * 0.16f, y + h / 2}, {x + h * 0.45f, y + h}}, w, c);
}

// A side view facing right, scaled by s, its tyres reaching down to y + 0.47 * s. The tyres follow
// the body so that they cover its lower edge, and each light hub follows its tyre.
void Truck(Picture& p, float x, float y, float s) {
    p.Rounded(x, y, s * 0.6f, s * 0.34f, 0.1f, kGlyph);                           // the box
    p.Rounded(x + s * 0.63f, y + s * 0.08f, s * 0.3f, s * 0.26f, 0.15f, kGlyph);  // the cab
    p.Rect(x + s * 0.74f, y + s * 0.12f, s * 0.14f, s * 0.09f, kShade);           // its window
    for (float wheel : {0.16f, 0.46f, 0.78f}) {
        p.Ellipse(x + s * wheel, y + s * 0.38f, s * 0.09f, s * 0.09f, kShade);
        p.Ellipse(x + s * wheel, y + s * 0.38f, s * 0.04f, s * 0.04f, kGlyph);
    }
}

// A pedal's plate with dark ribs across it, the way the foot presses.
void Pedal(Picture& p, float x, float y, float w, float h, Color plate, bool ribsAcross) {
    p.Rounded(x, y, w, h, 0.22f, plate);
    const int ribs = 4;
    for (int i = 0; i < ribs; ++i) {
        // The middle of rib i's share: 0.125, 0.375, 0.625 and 0.875. Both branches squeeze it
        // into 0.12 to 0.88 of the plate and step back half a rib, so the first rib centres on
        // 0.215.
        float t = (static_cast<float>(i) + 0.5f) / ribs;
        if (ribsAcross)
            p.Rounded(x + w * 0.18f, y + h * (0.12f + 0.76f * t) - h * 0.04f, w * 0.64f, h * 0.08f,
                      0.3f, kShade);
        else
            p.Rounded(x + w * (0.12f + 0.76f * t) - w * 0.05f, y + h * 0.16f, w * 0.1f, h * 0.68f,
                      0.3f, kShade);
    }
}

// Two triangles side by side, each w / 2 wide, fill the box at (x, y). Going backward only swaps
// the x of the flat side with that of the tip.
void SkipTriangles(Picture& p, float x, float y, float w, float h, bool forward, Color c) {
    auto tri = [&](float left) {
        float a = forward ? left : left + w / 2, b = forward ? left + w / 2 : left;
        p.Triangle({a, y}, {b, y + h / 2}, {a, y + h}, c);
    };
    tri(x);
    tri(x + w / 2);
}

// Two beamed notes.
void Notes(Picture& p) {
    p.Ellipse(0.36f, 0.67f, 0.09f, 0.07f, kGlyph).Ellipse(0.62f, 0.61f, 0.09f, 0.07f, kGlyph);
    p.Rect(0.41f, 0.3f, 0.045f, 0.37f, kGlyph).Rect(0.67f, 0.24f, 0.045f, 0.37f, kGlyph);
    p.Band({0.43f, 0.33f}, {0.69f, 0.27f}, 0.09f, kGlyph);
}

// Adds only the glyph. HudPicture and PanelKeyPicture lay their disc and rim first, because later
// shapes cover earlier ones. There is no default case, so a new HudIcon needs its own case here or
// its key stays bare.
void Draw(Picture& p, HudIcon icon) {
    switch (icon) {
        case HudIcon::Pause:
            p.Rounded(0.33f, 0.3f, 0.12f, 0.4f, 0.3f, kGlyph);
            p.Rounded(0.55f, 0.3f, 0.12f, 0.4f, 0.3f, kGlyph);
            break;
        case HudIcon::Music:
            Notes(p);
            break;
        case HudIcon::MusicOff:  // the notes struck through, a dark edge keeping them apart
            Notes(p);
            // The dark stroke goes under the red one and is wider, which leaves 0.03 of it showing
            // on each side.
            Stroke(p, {{0.26f, 0.26f}, {0.74f, 0.74f}}, 0.13f, kShade);
            Stroke(p, {{0.26f, 0.26f}, {0.74f, 0.74f}}, 0.07f, {1.0f, 0.45f, 0.4f, 1});
            break;
        case HudIcon::MusicNext:
            SkipTriangles(p, 0.26f, 0.32f, 0.38f, 0.36f, true, kGlyph);
            p.Rect(0.65f, 0.32f, 0.07f, 0.36f, kGlyph);
            break;
        case HudIcon::MusicPrevious:
            p.Rect(0.28f, 0.32f, 0.07f, 0.36f, kGlyph);
            SkipTriangles(p, 0.36f, 0.32f, 0.38f, 0.36f, false, kGlyph);
            break;
        case HudIcon::Sun: {
            const Color sun{1.0f, 0.8f, 0.25f, 1};
            p.Ellipse(0.5f, 0.5f, 0.14f, 0.14f, sun);
            for (int k = 0; k < 8; ++k) {
                float a = static_cast<float>(k) * 45 * math::kRadiansPerDegree;
                Vector2 d{std::cos(a), std::sin(a)};
                Stroke(p,
                       {{0.5f + d.x * 0.21f, 0.5f + d.y * 0.21f},
                        {0.5f + d.x * 0.3f, 0.5f + d.y * 0.3f}},
                       0.05f, sun);
            }
            break;
        }
        case HudIcon::Leaves:
            Leaf(p, {0.32f, 0.72f}, {0.5f, 0.24f}, 0.24f, {0.93f, 0.55f, 0.16f, 1},
                 {0.6f, 0.3f, 0.08f, 1});
            Leaf(p, {0.42f, 0.74f}, {0.74f, 0.42f}, 0.22f, {0.78f, 0.3f, 0.14f, 1},
                 {0.5f, 0.18f, 0.06f, 1});
            break;
        case HudIcon::Rain: {
            const Color cloud{0.88f, 0.9f, 0.94f, 1}, drop{0.45f, 0.72f, 1.0f, 1};
            p.Ellipse(0.38f, 0.44f, 0.13f, 0.12f, cloud).Ellipse(0.55f, 0.37f, 0.16f, 0.15f, cloud);
            p.Ellipse(0.68f, 0.46f, 0.11f, 0.1f, cloud);
            p.Rounded(0.25f, 0.42f, 0.54f, 0.14f, 0.12f, cloud);
            for (float x : {0.36f, 0.5f, 0.64f}) {
                p.Triangle({x, 0.6f}, {x - 0.035f, 0.7f}, {x + 0.035f, 0.7f}, drop);
                p.Ellipse(x, 0.71f, 0.036f, 0.036f, drop);
            }
            break;
        }
        case HudIcon::Reset: {  // an arrow turning over the truck: put it back on its wheels
            std::vector<Vector2> arc = Arc({0.5f, 0.55f}, 0.27f, 170, 340, 10);
            // The stroke leaves out the arc's last point and ends at 323 degrees, inside the head;
            // its round end would otherwise stick out past the tip at 340.
            Stroke(p, {arc.begin(), arc.end() - 1}, 0.065f, kGlyph);
            // The direction is the circle's clockwise tangent at 340 degrees, (-sin, cos), written
            // out as numbers, so it must change with the arc's end.
            Head(p, arc.back(), {0.34f, 0.94f}, 0.15f, kGlyph);
            Truck(p, 0.26f, 0.47f, 0.5f);
            break;
        }
        case HudIcon::Gear: {  // the lever in its gate: D ahead, R behind
            p.Rounded(0.34f, 0.24f, 0.08f, 0.52f, 0.5f, kShade);
            p.Rounded(0.35f, 0.25f, 0.06f, 0.5f, 0.5f, {0.7f, 0.72f, 0.76f, 1});
            p.Ellipse(0.38f, 0.5f, 0.11f, 0.11f, kGlyph).Ellipse(0.38f, 0.5f, 0.05f, 0.05f, kShade);
            LetterD(p, 0.56f, 0.25f, 0.18f, 0.05f, kGlyph);
            LetterR(p, 0.56f, 0.57f, 0.18f, 0.05f, kGlyph);
            break;
        }
        case HudIcon::Gas:
            Pedal(p, 0.37f, 0.2f, 0.26f, 0.6f, {0.55f, 0.88f, 0.5f, 1}, true);
            break;
        case HudIcon::Brake:
            Pedal(p, 0.22f, 0.32f, 0.56f, 0.36f, {0.96f, 0.47f, 0.4f, 1}, false);
            break;
        case HudIcon::SteerLeft:
        case HudIcon::SteerRight: {
            // With s = -1, at() mirrors x about the middle, 0.22 becoming 0.78, so both directions
            // share one set of points. Rounded takes a left edge, which mirroring would turn into
            // a right one, hence the shaft's two written values.
            float s = icon == HudIcon::SteerLeft ? 1.0f : -1.0f;
            auto at = [s](float x, float y) { return Vector2{0.5f - s * (0.5f - x), y}; };
            p.Triangle(at(0.22f, 0.5f), at(0.52f, 0.24f), at(0.52f, 0.76f), kGlyph);
            p.Rounded(s > 0 ? 0.48f : 0.22f, 0.41f, 0.3f, 0.18f, 0.2f, kGlyph);
            break;
        }
        case HudIcon::EngineStart: {  // the power mark: a ring open at the top, a bar through it
            const Color on{0.5f, 0.92f, 0.5f, 1};
            // The sweep covers 300 degrees and leaves a gap of 60 centred on 270, straight up,
            // where the bar comes through.
            Stroke(p, Arc({0.5f, 0.53f}, 0.22f, -60, 240, 14), 0.07f, on);
            Stroke(p, {{0.5f, 0.22f}, {0.5f, 0.5f}}, 0.07f, on);
            break;
        }
        case HudIcon::Skip:
            SkipTriangles(p, 0.25f, 0.3f, 0.5f, 0.4f, true, kGlyph);
            break;
        case HudIcon::Resume:
            p.Triangle({0.38f, 0.27f}, {0.74f, 0.5f}, {0.38f, 0.73f}, kGlyph);
            break;
        case HudIcon::Restart: {  // a ring of arrow running round clockwise, open at the top
            std::vector<Vector2> arc = Arc({0.5f, 0.53f}, 0.2f, -30, 275, 16);
            Stroke(p, {arc.begin(), arc.end() - 1}, 0.075f, kGlyph);
            float a = 275 * math::kRadiansPerDegree;
            // The tip is pushed 0.08 along the tangent, half the head's length, so the head is
            // centred on the arc's end and hides the gap left by the dropped point.
            Head(p, {arc.back().x - std::sin(a) * 0.08f, arc.back().y + std::cos(a) * 0.08f},
                 {-std::sin(a), std::cos(a)}, 0.16f, kGlyph);
            break;
        }
        case HudIcon::Home:
            p.Triangle({0.5f, 0.22f}, {0.2f, 0.5f}, {0.8f, 0.5f}, kGlyph);
            p.Rect(0.29f, 0.48f, 0.42f, 0.29f, kGlyph);
            p.Rounded(0.44f, 0.58f, 0.12f, 0.19f, 0.2f, kShade);
            break;
        case HudIcon::Yes:
            Stroke(p, {{0.3f, 0.52f}, {0.44f, 0.66f}, {0.71f, 0.35f}}, 0.09f, kGlyph);
            break;
        case HudIcon::No:
            Stroke(p, {{0.33f, 0.33f}, {0.67f, 0.67f}}, 0.09f, kGlyph);
            Stroke(p, {{0.67f, 0.33f}, {0.33f, 0.67f}}, 0.09f, kGlyph);
            break;
    }
}

}  // namespace

// The icon's value indexes the table, so the names must stand in HudIcon's order.
// FillGameplayPictures stores each picture under this name, and PanelKeySprite builds on it.
std::string HudSprite(HudIcon icon) {
    static const char* const names[] = {"hud_pause",
                                        "hud_music",
                                        "hud_music_off",
                                        "hud_music_next",
                                        "hud_music_previous",
                                        "hud_sun",
                                        "hud_leaves",
                                        "hud_rain_cloud",
                                        "hud_reset",
                                        "hud_gear",
                                        "hud_gas_pedal",
                                        "hud_brake_pedal",
                                        "hud_steer_left",
                                        "hud_steer_right",
                                        "hud_engine_start",
                                        "hud_skip",
                                        "hud_resume",
                                        "hud_restart",
                                        "hud_home",
                                        "hud_yes",
                                        "hud_no"};
    // Stops the build when the number of names and kHudIcons differ; two names in swapped places
    // would still pass.
    static_assert(std::size(names) == kHudIcons);
    return names[static_cast<int>(icon)];
}

std::shared_ptr<const Picture> HudPicture(HudIcon icon) {
    auto p = std::make_shared<Picture>();
    p->Ellipse(0.5f, 0.5f, 0.48f, 0.48f, kKeyFill);
    p->Ring(0.5f, 0.5f, 0.47f, 0.045f, kKeyRim);
    Draw(*p, icon);
    return p;
}

// The prefix keeps the two versions of a key apart in the book: Resume is hud_resume for one and
// panel_hud_resume for the other.
std::string PanelKeySprite(HudIcon icon) {
    return "panel_" + HudSprite(icon);
}

std::shared_ptr<const Picture> PanelKeyPicture(HudIcon icon) {
    // Only these three get the green disc; an icon added to HudIcon comes out blue unless it is
    // listed here.
    bool onward = icon == HudIcon::Resume || icon == HudIcon::Skip || icon == HudIcon::Yes;
    const Color disc = onward ? Color{0.2f, 0.62f, 0.32f, 1} : Color{0.22f, 0.42f, 0.7f, 1};
    auto p = std::make_shared<Picture>();
    p->Ellipse(0.5f, 0.5f, 0.48f, 0.48f, disc);
    p->Ellipse(0.5f, 0.42f, 0.4f, 0.32f, {1, 1, 1, 0.1f});  // light on its top
    // The rim and the glyph come after the highlight, which would otherwise tint them.
    p->Ring(0.5f, 0.5f, 0.47f, 0.045f, kKeyRim);
    Draw(*p, icon);
    return p;
}

}  // namespace content
