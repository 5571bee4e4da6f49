/*
 * Draws national flags from a table that pairs a sprite's name with the function that paints it.
 * FlagPicture looks the name up, sets the picture's aspect and runs the painter, while DrawnFlags
 * lists the table's names, so a new flag needs an entry there, and its aspect if that isn't 1.5.
 * Positions are fractions of the flag's width and height, and later shapes cover earlier ones.
 */
#include <functional>
#include <map>

#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

const Color kWhite{1, 1, 1, 1};

using Painter = std::function<void(Picture&)>;

void Thirds(Picture& p, Color a, Color b, Color c) {
    // The last stripe is a hair taller, so rounding can't leave a bare line at the foot.
    p.Rect(0, 0, 1, 1.0f / 3, a)
        .Rect(0, 1.0f / 3, 1, 1.0f / 3, b)
        .Rect(0, 2.0f / 3, 1, 1.0f / 3 + 0.001f, c);
}

// A crescent opening to the right and a star beyond it, as on the flags that bear them.
void Crescent(Picture& p, float cx, float r, Color field) {
    // The second disc, in the field's colour, cuts the white one open: it reaches 0.28 + 0.82 =
    // 1.10 r to the right, past the white edge at 1 r. The star comes after it, or the cut would
    // hide part of it. Dividing by the aspect keeps the discs round, so the aspect must be set
    // before painting.
    p.Ellipse(cx, 0.5f, r / p.aspect, r, kWhite);
    p.Ellipse(cx + r * 0.28f / p.aspect, 0.5f, r * 0.82f / p.aspect, r * 0.82f, field);
    p.Star(cx + r * 0.95f / p.aspect, 0.5f, r * 0.42f, kWhite);
}

const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters{
        {"flag_pakistan",
         [](Picture& p) {
             const Color green{0.0f, 0.4f, 0.2f, 1};
             p.Rect(0, 0, 0.25f, 1, kWhite).Rect(0.25f, 0, 0.75f, 1, green);
             Crescent(p, 0.6f, 0.3f, green);
         }},
        {"flag_india",
         [](Picture& p) {
             Thirds(p, {1, 0.6f, 0.2f, 1}, kWhite, {0.07f, 0.53f, 0.03f, 1});
             p.Ring(0.5f, 0.5f, 0.13f, 0.04f, {0.0f, 0.0f, 0.5f, 1});
             p.Ellipse(0.5f, 0.5f, 0.02f, 0.03f, {0.0f, 0.0f, 0.5f, 1});
         }},
        {"flag_turkey",
         [](Picture& p) {
             const Color red{0.89f, 0.04f, 0.09f, 1};
             p.Rect(0, 0, 1, 1, red);
             Crescent(p, 0.4f, 0.27f, red);
         }},
        {"flag_usa",
         [](Picture& p) {
             const Color red{0.7f, 0.13f, 0.2f, 1};
             // Each stripe runs 0.002 into the next, which then covers it, so no seam shows. Even
             // ones are red, so the first and last are.
             for (int i = 0; i < 13; ++i)
                 p.Rect(0, static_cast<float>(i) / 13, 1, 1.0f / 13 + 0.002f, i % 2 ? kWhite : red);
             p.Rect(0, 0, 0.4f, 7.0f / 13, {0.24f, 0.23f, 0.43f, 1});
             for (int r = 0; r < 5; ++r)
                 for (int c = 0; c < 6; ++c)
                     p.Star(0.035f + 0.066f * static_cast<float>(c),
                            0.06f + 0.1f * static_cast<float>(r), 0.035f, kWhite);
         }},
        {"flag_uk",
         [](Picture& p) {
             const Color blue{0.0f, 0.14f, 0.49f, 1}, red{0.78f, 0.06f, 0.18f, 1};
             p.Rect(0, 0, 1, 1, blue);
             p.Band({0, 0}, {1, 1}, 0.2f, kWhite).Band({0, 1}, {1, 0}, 0.2f, kWhite);
             p.Band({0, 0}, {1, 1}, 0.07f, red).Band({0, 1}, {1, 0}, 0.07f, red);
             // The upright cross goes over the diagonals. Its white arms are equally thick because
             // the flag is twice as wide as high: 0.14 of the width is 0.28 of the height.
             p.Rect(0.43f, 0, 0.14f, 1, kWhite).Rect(0, 0.36f, 1, 0.28f, kWhite);
             p.Rect(0.46f, 0, 0.08f, 1, red).Rect(0, 0.41f, 1, 0.18f, red);
         }},
        {"flag_germany",
         [](Picture& p) {
             Thirds(p, {0.05f, 0.05f, 0.05f, 1}, {0.87f, 0, 0, 1}, {1, 0.8f, 0, 1});
         }},
    };
    return painters;
}

}  // namespace

const std::vector<std::string>& DrawnFlags() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, paint] : Painters()) n.push_back(name);
        return n;
    }();
    return names;
}

std::shared_ptr<const Picture> FlagPicture(const std::string& sprite) {
    auto it = Painters().find(sprite);
    // A name without a painter gives null, which the caller has to expect.
    if (it == Painters().end()) return nullptr;
    auto p = std::make_shared<Picture>();
    p->aspect = sprite == "flag_uk" ? 2.0f : sprite == "flag_usa" ? 1.9f : 1.5f;
    it->second(*p);
    return p;
}

}  // namespace content
