#pragma once
// Pictures drawn from shapes rather than pixels: a flag, a portrait, a stack of coins, a truck.
// An image whose sprite names a picture in the book shows that picture, fitted into its box;
// content fills the book in code, so nothing is downloaded or decoded.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct PictureShape {
    enum class Kind { Rect, Rounded, Ellipse, Ring, Triangle };
    Kind kind = Kind::Rect;
    // In the picture's own square: 0..1 across and down (the y axis points down).
    float x = 0, y = 0, w = 0, h = 0;
    Color color = Color::White();
    float extra = 0;  // a corner's radius or a ring's thickness, as a share of w
    Vector2 a, b, c;  // a triangle's corners
};

struct Picture {
    float aspect = 1;  // width over height; it is drawn as large as fits, centred
    std::vector<PictureShape> shapes;

    Picture& Rect(float x, float y, float w, float h, Color c);
    Picture& Rounded(float x, float y, float w, float h, float radius, Color c);
    Picture& Ellipse(float cx, float cy, float rx, float ry, Color c);
    Picture& Ring(float cx, float cy, float r, float thickness, Color c);
    Picture& Triangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    // A straight band from a to b, `thickness` a share of the height, square to its line
    // however wide the picture is.
    Picture& Band(Vector2 a, Vector2 b, float thickness, Color c);
    // A five-pointed star, point up, `r` a share of the height.
    Picture& Star(float cx, float cy, float r, Color c);
};

class PictureBook {
  public:
    using Maker = std::function<std::shared_ptr<const Picture>()>;
    static void Put(const std::string& sprite, std::shared_ptr<const Picture> picture);
    // Drawn the first time it is looked for: a run that shows nothing never pays for it.
    static void PutLater(const std::string& sprite, Maker make);
    static const Picture* Find(std::string_view sprite);  // nullptr: not a picture
    static std::size_t size();

  private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        Maker make;
    };
    static std::map<std::string, Entry, std::less<>>& book();
};

// How a sprite with no picture is drawn: a plain shape of the kind whoever made the sprite gave
// it. A sprite no one gave a kind is a rectangle. A fade is a rectangle whose colour runs from
// whole at its top (FadeDown) or its bottom (FadeUp) to nothing at the other edge. A card is an
// opaque rounded fill over a soft drop shadow; its band is a strip across a card's top, rounded
// where the card's corners are.
enum class SpriteKind : uint8_t {
    Rect,
    Rounded,
    Ellipse,
    Coin,
    Lock,
    Play,
    Arrow,
    Tick,
    FadeDown,
    FadeUp,
    Card,
    CardBand
};

class SpriteKinds {
  public:
    static void Put(const std::string& sprite, SpriteKind kind);
    static SpriteKind Of(std::string_view sprite);

  private:
    static std::map<std::string, SpriteKind, std::less<>>& kinds();
};

}  // namespace engine
