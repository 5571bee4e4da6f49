#pragma once
// Helpers for assembling widget trees from code, as a scene editor would lay them out.
// Rectangles are in canvas units (1920x1080, origin top-left): x, y of the centre relative to
// the anchor, width, height.
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Picture.h"

namespace content {

struct Box {
    float x = 0, y = 0, w = 100, h = 100;
    engine::Vector2 anchor{0.5f, 0.5f};  // where in the parent the centre is measured from
};

engine::Node* MakeCanvas(const std::string& name, int drawOrder = 0);
// An empty rectangle that fills its parent (a panel), optionally with a background image.
engine::Node* MakePanel(engine::Node* parent, const std::string& name,
                        const std::string& sprite = "", engine::Color color = {0, 0, 0, 0});
engine::Node* MakeRect(engine::Node* parent, const std::string& name, Box box);
engine::Image* MakeImage(engine::Node* parent, const std::string& name, Box box,
                         const std::string& sprite, engine::Color color = engine::Color::White());
engine::Text* MakeText(engine::Node* parent, const std::string& name, Box box,
                       const std::string& text, int fontSize = 36,
                       engine::Color color = engine::Color::Black());
// The kit's own sprites, drawn as rounded shapes: a button's and an input field's.
inline constexpr const char* kButtonSprite = "button";
inline constexpr const char* kInputSprite = "input";

// The one card style every panel lays its content on: an opaque rounded fill over a soft drop
// shadow, a band across its top where the panel has a title. The panel round it is a veil that
// dims the screen beneath.
inline constexpr const char* kCardSprite = "card";
inline constexpr const char* kCardBandSprite = "card_band";
inline constexpr const char* kVeilSprite = "veil";
inline constexpr engine::Color kCardColor{0.12f, 0.16f, 0.24f, 1};
inline constexpr engine::Color kCardBandColor{0.18f, 0.38f, 0.66f, 1};
inline constexpr engine::Color kVeilColor{0.02f, 0.03f, 0.06f, 0.6f};
// A tile on a card (a picture choice): a step lighter than the card.
inline constexpr engine::Color kTileColor{0.2f, 0.27f, 0.39f, 1};
inline constexpr float kCardBandHeight = 120;
// Room at each end of the band, kept from the title: a back button's.
inline constexpr float kCardBandEnd = 240;

struct Card {
    engine::Image* card = nullptr;
    engine::Text* title = nullptr;  // "Title" on the panel, over the band; null without one
};
// A card named "Card" at `box` on `panel`. Make it before the panel's content: what is made
// after it is drawn over it. The title is the panel's own "Title", so it keeps its path.
Card MakeCard(engine::Node* panel, Box box, const std::string& title = "", int titleSize = 60);
// Paints `panel`'s own image as the veil.
void MakeVeil(engine::Node* panel, engine::Color color = kVeilColor);

// A button with an image and a child label "Text".
engine::Button* MakeButton(engine::Node* parent, const std::string& name, Box box,
                           const std::string& label, std::function<void()> clicked = {},
                           const std::string& sprite = kButtonSprite,
                           engine::Color color = {0.95f, 0.75f, 0.2f, 1});
// A round key showing the picture `sprite` (a glyph on a disc), with a short label "Text" under
// it, part of the button: a press on the label is a press on the key.
engine::Button* MakeCaptionedKey(engine::Node* parent, const std::string& name, Box key,
                                 const std::string& sprite, const std::string& caption,
                                 std::function<void()> clicked = {});
engine::InputField* MakeInputField(engine::Node* parent, const std::string& name, Box box,
                                   const std::string& placeholder);
engine::Slider* MakeSlider(engine::Node* parent, const std::string& name, Box box, float min,
                           float max, bool wholeNumbers);
// A horizontal bar that fills from the left (Image.filled).
engine::Image* MakeFillBar(engine::Node* parent, const std::string& name, Box box,
                           engine::Color color = {0.2f, 0.8f, 0.3f, 1});

}  // namespace content
