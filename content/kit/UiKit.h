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

// A button with an image and a child label "Text".
engine::Button* MakeButton(engine::Node* parent, const std::string& name, Box box,
                           const std::string& label, std::function<void()> clicked = {},
                           const std::string& sprite = kButtonSprite,
                           engine::Color color = {0.95f, 0.75f, 0.2f, 1});
engine::InputField* MakeInputField(engine::Node* parent, const std::string& name, Box box,
                                   const std::string& placeholder);
engine::Slider* MakeSlider(engine::Node* parent, const std::string& name, Box box, float min,
                           float max, bool wholeNumbers);
// A horizontal bar that fills from the left (Image.filled).
engine::Image* MakeFillBar(engine::Node* parent, const std::string& name, Box box,
                           engine::Color color = {0.2f, 0.8f, 0.3f, 1});

}  // namespace content
