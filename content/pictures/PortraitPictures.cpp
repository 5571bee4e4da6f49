/*
 * Draws a head-and-shoulders portrait from simple shapes, with the colours and features of one row
 * of a fixed table. PortraitPicture picks the row from its index and works from back to front:
 * backdrop, long hair, body and face, headgear, eyes, beard, mouth. Moving a step changes what
 * covers what.
 */
#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

struct Sitter {
    Color backdrop, skin, hair, shirt;
    enum Top { Hair, Cap, Helmet, LongHair } top;
    bool beard, shades;
};

// A row's place is the index that picks it, so reordering rows gives existing indices another
// face, and adding one moves the point where the index wraps.
const Sitter kSitters[] = {
    {{0.55f, 0.75f, 0.95f, 1},
     {0.87f, 0.67f, 0.5f, 1},
     {0.3f, 0.18f, 0.1f, 1},
     {0.75f, 0.2f, 0.15f, 1},
     Sitter::Hair,
     true,
     false},
    {{0.95f, 0.8f, 0.45f, 1},
     {0.62f, 0.43f, 0.3f, 1},
     {0.1f, 0.08f, 0.07f, 1},
     {0.2f, 0.45f, 0.75f, 1},
     Sitter::Cap,
     false,
     false},
    {{0.6f, 0.85f, 0.6f, 1},
     {0.95f, 0.78f, 0.65f, 1},
     {0.55f, 0.3f, 0.1f, 1},
     {0.95f, 0.55f, 0.1f, 1},
     Sitter::Helmet,
     false,
     false},
    {{0.85f, 0.6f, 0.85f, 1},
     {0.78f, 0.58f, 0.42f, 1},
     {0.9f, 0.75f, 0.35f, 1},
     {0.2f, 0.2f, 0.25f, 1},
     Sitter::LongHair,
     false,
     true},
};

}  // namespace

std::shared_ptr<const Picture> PortraitPicture(std::size_t index) {
    // Wraps round the table, so no index is out of range: 5 gives row 1.
    const Sitter& s = kSitters[index % std::size(kSitters)];
    auto p = std::make_shared<Picture>();
    const Color dark{0.12f, 0.1f, 0.1f, 1};
    p->Ellipse(0.5f, 0.5f, 0.5f, 0.5f, s.backdrop);
    // Laid before the face, so the hair frames it instead of hiding it.
    if (s.top == Sitter::LongHair) p->Rounded(0.26f, 0.22f, 0.48f, 0.5f, 0.2f, s.hair);
    p->Ellipse(0.5f, 0.95f, 0.36f, 0.24f, s.shirt);  // shoulders
    p->Rect(0.44f, 0.6f, 0.12f, 0.14f, s.skin);      // neck
    p->Ellipse(0.5f, 0.45f, 0.2f, 0.24f, s.skin);
    p->Ellipse(0.3f, 0.47f, 0.04f, 0.06f, s.skin).Ellipse(0.7f, 0.47f, 0.04f, 0.06f, s.skin);
    switch (s.top) {
        case Sitter::Hair:
        case Sitter::LongHair:
            p->Ellipse(0.5f, 0.28f, 0.21f, 0.1f, s.hair);
            break;
        case Sitter::Cap:
            p->Ellipse(0.5f, 0.27f, 0.21f, 0.12f, {0.85f, 0.15f, 0.15f, 1});
            p->Rounded(0.42f, 0.28f, 0.34f, 0.06f, 0.08f, {0.7f, 0.1f, 0.1f, 1});  // the peak
            break;
        case Sitter::Helmet:
            p->Ellipse(0.5f, 0.28f, 0.24f, 0.14f, {1, 0.8f, 0.1f, 1});
            p->Rect(0.24f, 0.3f, 0.52f, 0.04f, {0.9f, 0.7f, 0.05f, 1});  // the brim
            break;
    }
    if (s.shades) {
        p->Rounded(0.33f, 0.4f, 0.15f, 0.08f, 0.2f, dark)
            .Rounded(0.52f, 0.4f, 0.15f, 0.08f, 0.2f, dark);
        // The bridge closes the gap between the lenses, from 0.48 to 0.52.
        p->Rect(0.47f, 0.42f, 0.06f, 0.02f, dark);
    } else {
        p->Ellipse(0.42f, 0.44f, 0.025f, 0.03f, dark).Ellipse(0.58f, 0.44f, 0.025f, 0.03f, dark);
    }
    // The beard reaches from 0.48 to 0.68, so the mouth at 0.56 must come after it to be seen.
    if (s.beard) p->Ellipse(0.5f, 0.58f, 0.16f, 0.1f, s.hair);
    p->Rounded(0.44f, 0.56f, 0.12f, 0.03f, 0.1f, {0.6f, 0.2f, 0.2f, 1});  // mouth
    return p;
}

}  // namespace content
