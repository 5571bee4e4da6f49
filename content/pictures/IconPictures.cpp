/*
 * Draws the daily reward's coins, the level buttons, the steering wheel, the joystick, the tilting
 * phone and the guiding hand from flat shapes in a unit square, y running down. Later shapes cover
 * earlier ones, so the order of the calls is part of each drawing. FlatCoin, Padlock and Tick
 * place a motif at a given spot and size for the pictures that need it. CoinStackSprite names the
 * picture that CoinStackPicture draws for the same day and state. Nothing is kept between calls:
 * each picture is built anew.
 */
#include <algorithm>
#include <cmath>

#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

const Color kGold{1.0f, 0.78f, 0.1f, 1}, kGoldEdge{0.75f, 0.52f, 0.05f, 1};

// One coin lying flat, seen a little from above, its face's centre at (cx, cy).
void FlatCoin(Picture& p, float cx, float cy, float r, Color face, Color edge) {
    // This lower ellipse and the rect over it make the coin's side, r * 0.12 deep, or 0.024 for r
    // = 0.2; the face then covers all but the front of it.
    p.Ellipse(cx, cy + r * 0.12f, r, r * 0.38f, edge);
    p.Rect(cx - r, cy, 2 * r, r * 0.12f, edge);
    p.Ellipse(cx, cy, r, r * 0.38f, face);
    // Only a thin line of this ellipse stays visible round the smaller, face-coloured one laid on
    // it.
    p.Ellipse(cx, cy, r * 0.62f, r * 0.22f, edge);
    p.Ellipse(cx, cy, r * 0.55f, r * 0.19f, face);
}

// Drawn within a box of side s. The ring goes first so that the body hides its lower part and
// leaves a shackle.
void Padlock(Picture& p, float x, float y, float s, Color c) {
    p.Ring(x + s * 0.5f, y + s * 0.38f, s * 0.26f, s * 0.1f, c);
    p.Rounded(x + s * 0.15f, y + s * 0.42f, s * 0.7f, s * 0.55f, s * 0.12f, c);
    p.Ellipse(x + s * 0.5f, y + s * 0.62f, s * 0.07f, s * 0.07f, {0.15f, 0.15f, 0.18f, 1});
    p.Rect(x + s * 0.475f, y + s * 0.64f, s * 0.05f, s * 0.14f, {0.15f, 0.15f, 0.18f, 1});
}

// The second stroke starts 0.05 * s to the left of the first one's end, so the two overlap at the
// corner.
void Tick(Picture& p, float x, float y, float s, Color c) {
    p.Band({x + s * 0.1f, y + s * 0.55f}, {x + s * 0.4f, y + s * 0.85f}, s * 0.16f, c);
    p.Band({x + s * 0.35f, y + s * 0.85f}, {x + s * 0.92f, y + s * 0.2f}, s * 0.16f, c);
}

}  // namespace

// Days count from 0 in the code and from 1 in the name: day 0 and Ready give reward_day1_ready.
// The state's value indexes the names, so they must keep RewardState's order.
std::string CoinStackSprite(int day, RewardState state) {
    const char* names[] = {"locked", "ready", "claimed"};
    return "reward_day" + std::to_string(day + 1) + "_" + names[static_cast<int>(state)];
}

std::shared_ptr<const Picture> CoinStackPicture(int day, RewardState state) {
    auto p = std::make_shared<Picture>();
    bool locked = state == RewardState::Locked;
    Color face = locked ? Color{0.62f, 0.62f, 0.6f, 1} : kGold;
    Color edge = locked ? Color{0.45f, 0.45f, 0.44f, 1} : kGoldEdge;
    if (state == RewardState::Ready) p->Ellipse(0.5f, 0.55f, 0.48f, 0.42f, {1, 0.95f, 0.6f, 0.35f});
    // Two coins on the first day, one more each day after, in up to three piles.
    int coins = std::clamp(day + 2, 1, 12);
    // No pile holds more than four coins: day 0 has 2 in one pile, day 6 has 8 in two, and from
    // day 10 on the clamp keeps 12 in three.
    const int piles = coins <= 4 ? 1 : coins <= 8 ? 2 : 3;
    const float r = 0.2f, step = 0.085f;
    for (int pile = 0; pile < piles; ++pile) {
        // Coins left over go one each to the leftmost piles: 5 coins in two piles stand as 3 and
        // 2.
        int inPile = coins / piles + (pile < coins % piles ? 1 : 0);
        // A single pile is placed apart, as piles - 1 would divide by zero. Two stand at 0.28 and
        // 0.72, and with three the middle one is at 0.5.
        float cx = piles == 1 ? 0.5f : 0.28f + 0.44f * static_cast<float>(pile) / (piles - 1);
        float base = 0.8f - (pile == 1 && piles == 3 ? 0.06f : 0);
        for (int k = 0; k < inPile; ++k)
            FlatCoin(*p, cx, base - step * static_cast<float>(k), r, face, edge);
    }
    if (state == RewardState::Claimed) {
        p->Ellipse(0.78f, 0.22f, 0.18f, 0.18f, {0.15f, 0.65f, 0.25f, 1});
        Tick(*p, 0.66f, 0.1f, 0.24f, Color::White());
    }
    return p;
}

std::shared_ptr<const Picture> LevelButtonPicture(LevelBadge badge) {
    auto p = std::make_shared<Picture>();
    Color face = badge == LevelBadge::Lock   ? Color{0.45f, 0.47f, 0.52f, 1}
                 : badge == LevelBadge::Play ? Color{0.98f, 0.72f, 0.12f, 1}
                                             : Color{0.3f, 0.7f, 0.35f, 1};
    p->Rounded(0, 0, 1, 1, 0.16f, face);
    p->Rounded(0.04f, 0.04f, 0.92f, 0.46f, 0.14f, {1, 1, 1, 0.12f});  // light on its top
    // The badge sits in the bottom-right corner so the level's number in the middle stays clear.
    const float s = 0.3f, x = 0.66f, y = 0.64f;
    switch (badge) {
        case LevelBadge::Lock:
            Padlock(*p, x, y, s, {0.95f, 0.85f, 0.4f, 1});
            break;
        case LevelBadge::Complete:
            Tick(*p, x, y, s, Color::White());
            break;
        case LevelBadge::Play:
            p->Triangle({x + s * 0.2f, y + s * 0.1f}, {x + s * 0.9f, y + s * 0.5f},
                        {x + s * 0.2f, y + s * 0.9f}, Color::White());
            break;
    }
    return p;
}

std::shared_ptr<const Picture> SteeringWheelPicture() {
    auto p = std::make_shared<Picture>();
    const Color rim{0.15f, 0.15f, 0.17f, 1}, metal{0.62f, 0.63f, 0.67f, 1};
    p->Ring(0.5f, 0.5f, 0.48f, 0.12f, rim);
    p->Ring(0.5f, 0.5f, 0.4f, 0.02f, {0.32f, 0.32f, 0.35f, 1});
    for (float degrees : {90.0f, 210.0f, 330.0f}) {  // the spokes: down, and out to either side
        float a = degrees * math::kRadiansPerDegree;
        p->Band({0.5f, 0.5f}, {0.5f + std::cos(a) * 0.4f, 0.5f + std::sin(a) * 0.4f}, 0.09f, metal);
    }
    p->Ellipse(0.5f, 0.5f, 0.15f, 0.15f, rim).Ellipse(0.5f, 0.5f, 0.07f, 0.07f, metal);
    // Without this mark the wheel would look the same after each turn of 120 degrees.
    p->Rounded(0.46f, 0.01f, 0.08f, 0.1f, 0.3f, {0.95f, 0.75f, 0.2f, 1});  // the top's mark
    return p;
}

std::shared_ptr<const Picture> JoystickBasePicture() {
    auto p = std::make_shared<Picture>();
    p->Ellipse(0.5f, 0.5f, 0.5f, 0.5f, {0.1f, 0.1f, 0.12f, 0.55f});
    p->Ring(0.5f, 0.5f, 0.48f, 0.04f, {0.8f, 0.82f, 0.88f, 0.8f});
    // Marks to the left and right: the way the stick steers.
    const Color mark{1, 1, 1, 0.7f};
    p->Triangle({0.06f, 0.5f}, {0.16f, 0.42f}, {0.16f, 0.58f}, mark);
    p->Triangle({0.94f, 0.5f}, {0.84f, 0.42f}, {0.84f, 0.58f}, mark);
    return p;
}

std::shared_ptr<const Picture> JoystickKnobPicture() {
    auto p = std::make_shared<Picture>();
    p->Ellipse(0.5f, 0.5f, 0.5f, 0.5f, {0.15f, 0.15f, 0.17f, 1});
    p->Ellipse(0.5f, 0.5f, 0.4f, 0.4f, {0.62f, 0.63f, 0.67f, 1});
    return p;
}

std::shared_ptr<const Picture> TiltPhonePicture() {
    auto p = std::make_shared<Picture>();
    const Color body{0.15f, 0.15f, 0.18f, 1}, arrow{1, 1, 1, 0.9f};
    p->Rounded(0.2f, 0.32f, 0.6f, 0.36f, 0.08f, body);
    p->Rounded(0.25f, 0.36f, 0.5f, 0.28f, 0.04f, {0.45f, 0.7f, 0.95f, 1});
    // Arrows up on the left and down on the right: turn it like a wheel.
    p->Triangle({0.06f, 0.28f}, {0.16f, 0.14f}, {0.22f, 0.3f}, arrow);
    // The first arrow turned half round the picture's centre: (0.06, 0.28) becomes (0.94, 0.72).
    p->Triangle({0.94f, 0.72f}, {0.84f, 0.86f}, {0.78f, 0.7f}, arrow);
    return p;
}

std::shared_ptr<const Picture> HandPicture() {
    auto p = std::make_shared<Picture>();
    const Color skin{0.98f, 0.8f, 0.64f, 1}, line{0.55f, 0.35f, 0.25f, 1};
    const Color cuff{0.2f, 0.45f, 0.85f, 1};
    // A hand pointing up with its index finger, outlined so it shows over any background.
    p->Rounded(0.34f, 0.02f, 0.2f, 0.5f, 0.5f, line)
        .Rounded(0.36f, 0.04f, 0.16f, 0.48f, 0.5f, skin);
    // The line colour goes down first and the skin 0.02 inside it, which makes the outline. The
    // palm follows the index finger so that it covers the finger's base.
    p->Rounded(0.22f, 0.38f, 0.6f, 0.42f, 0.2f, line)
        .Rounded(0.24f, 0.4f, 0.56f, 0.38f, 0.18f, skin);
    // Each finger's outline starts 0.02 left of its skin and covers the right edge of the finger
    // before, which draws the dark line between them.
    for (int k = 0; k < 3; ++k)
        p->Rounded(0.5f + 0.1f * static_cast<float>(k) - 0.02f, 0.36f, 0.13f, 0.2f, 0.5f, line)
            .Rounded(0.5f + 0.1f * static_cast<float>(k), 0.38f, 0.1f, 0.18f, 0.5f, skin);
    p->Band({0.28f, 0.62f}, {0.12f, 0.44f}, 0.12f, line)
        .Band({0.28f, 0.62f}, {0.13f, 0.45f}, 0.08f, skin);
    p->Rounded(0.26f, 0.78f, 0.52f, 0.2f, 0.1f, cuff);
    return p;
}

}  // namespace content
