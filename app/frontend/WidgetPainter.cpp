/*
 * Draws the laid-out widgets through a ScreenPainter, back to front, using the layout's pixel
 * rectangles. PaintWidgets takes each node in list order and paints its image, slider, input field
 * and label in that order. An image is drawn from its picture if there is one, else as the shape
 * StyleOf gives it, shaded by its button's state. Labels of Text widgets are fitted by
 * WidgetLabelFit first, while PaintLabel draws at the size it is given. Nothing is kept between
 * frames; the pressed and edited state comes in with the feedback.
 */
#include "app/frontend/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/PicturePainter.h"
#include "app/frontend/SpriteStyle.h"
#include "platform/engine/ui/Picture.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/Widgets.h"

namespace frontend {

using namespace engine;

namespace {

// Scales the colour alone and leaves alpha, so a darker shade is no more see-through.
Color Tint(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A coin face on: its colour, a darker rim and a bright glint.
void PaintCoin(ScreenPainter& painter, const Rect& r, Color c, float alpha) {
    float s = std::min(r.width, r.height);
    // A centred square, so the coin stays round in any rectangle: in 100 x 60 it is 60 wide and
    // starts 20 in.
    Rect face{r.x + (r.width - s) / 2, r.y + (r.height - s) / 2, s, s};
    painter.FillEllipse(face, c, alpha);
    painter.StrokeEllipse({face.x + s * 0.14f, face.y + s * 0.14f, s * 0.72f, s * 0.72f},
                          std::max(1.5f, s * 0.06f), Tint(c, 0.7f), alpha);
    painter.FillEllipse({face.x + s * 0.25f, face.y + s * 0.2f, s * 0.16f, s * 0.12f},
                        {1, 1, 0.9f, 0.8f}, alpha);
}

// A padlock: shackle over a body with a keyhole.
void PaintLock(ScreenPainter& painter, const Rect& r, Color c, float alpha) {
    float s = std::min(r.width, r.height);
    float x = r.x + (r.width - s) / 2, y = r.y + (r.height - s) / 2;
    // The shackle is a whole ring from 0.05 to 0.65 of the height; the body, drawn after it from
    // 0.4 down, hides the lower part.
    painter.StrokeEllipse({x + s * 0.25f, y + s * 0.05f, s * 0.5f, s * 0.6f}, s * 0.1f,
                          Tint(c, 0.8f), alpha);
    painter.FillRoundedRect({x + s * 0.15f, y + s * 0.4f, s * 0.7f, s * 0.55f}, s * 0.08f, c,
                            alpha);
    painter.FillEllipse({x + s * 0.44f, y + s * 0.55f, s * 0.12f, s * 0.12f}, Tint(c, 0.35f),
                        alpha);
    painter.FillRect({x + s * 0.475f, y + s * 0.63f, s * 0.05f, s * 0.14f}, Tint(c, 0.35f), alpha);
}

// A tick on a disc of the given colour: the mark of what is chosen.
void PaintTick(ScreenPainter& painter, const Rect& r, Color c, float alpha) {
    float s = std::min(r.width, r.height);
    float x = r.x + (r.width - s) / 2, y = r.y + (r.height - s) / 2;
    painter.FillEllipse({x, y, s, s}, c, alpha);
    painter.StrokeEllipse({x, y, s, s}, std::max(1.5f, s * 0.07f), {1, 1, 1, 1}, alpha);
    float t = std::max(2.0f, s * 0.12f);
    Color ink{1, 1, 1, 1};
    // The two strokes meet at the same height and overlap a little across (0.41 to 0.44), so the
    // corner of the tick is filled.
    painter.DrawLine(x + s * 0.26f, y + s * 0.52f, x + s * 0.44f, y + s * 0.7f, t, ink, alpha);
    painter.DrawLine(x + s * 0.41f, y + s * 0.7f, x + s * 0.76f, y + s * 0.32f, t, ink, alpha);
}

// An arrow pointing up when its node is not turned; a turn about z turns it anticlockwise.
void PaintArrow(ScreenPainter& painter, const Rect& r, float turnDegrees, Color c, float alpha) {
    float s = std::min(r.width, r.height), a = turnDegrees * 3.14159265f / 180;
    // With y down, 0 degrees gives `along` (0, -1), which is up, and `across` (1, 0), which is
    // right. At 90 degrees `along` is (-1, 0), left, hence anticlockwise.
    Vector2 centre = r.center(), along{-std::sin(a), -std::cos(a)}, across{-along.y, along.x};
    // Places a point by its share of the size along the arrow and across it, so the corners below
    // need no trigonometry of their own.
    auto at = [&](float forward, float side) {
        return Vector2{centre.x + (along.x * forward + across.x * side) * s,
                       centre.y + (along.y * forward + across.y * side) * s};
    };
    painter.FillTriangle(at(0.5f, 0), at(0, 0.4f), at(0, -0.4f), c, alpha);
    // The shaft is a rectangle made of two triangles, as it may be turned. It starts at 0.02, just
    // inside the head, whose base is at 0, so no gap opens between them.
    painter.FillTriangle(at(0.02f, 0.15f), at(-0.45f, 0.15f), at(-0.45f, -0.15f), c, alpha);
    painter.FillTriangle(at(0.02f, 0.15f), at(-0.45f, -0.15f), at(0.02f, -0.15f), c, alpha);
}

// A button's image darkens while pressed, and greys while it cannot be pressed: greyed, not
// faded, so a locked card or tile still covers what is behind it.
Color StateShade(Color c, const UiNode& n, const UiFeedback& fbk) {
    if (auto* b = n.object->Get<Button>()) {
        // Asked before the pressed state, so a button that cannot be pressed looks the same under
        // a finger.
        if (!b->IsPressable() || !n.interactable) {
            float grey = (c.r + c.g + c.b) / 3;
            // Halfway to grey, then 0.6 as bright: (0.9, 0.3, 0.3) has a grey of 0.5 and becomes
            // (0.42, 0.24, 0.24), while white becomes 0.6 grey.
            auto dull = [grey](float v) { return (v + grey) * 0.5f * 0.6f; };
            return {dull(c.r), dull(c.g), dull(c.b), c.a};
        }
        if (fbk.pressed == n.object) return Tint(c, 0.78f);
    }
    return c;
}

// A card's corners and shadow, in canvas units, so they keep to its size on every screen.
constexpr float kCardCorner = 30, kShadowDrop = 12, kShadowSoftness = 44;
constexpr Color kShadow{0, 0, 0, 0.5f};

// Capped at half the shorter side, so a small card ends as a pill: at scale 2 the corner is 60
// pixels, but 40 on a card 80 high.
float CardCorner(const Rect& r, float scale) {
    return std::min(kCardCorner * scale, std::min(r.width, r.height) / 2);
}

// The shadow first, lying a little below the card and fading out round it, then the fill.
void PaintCard(ScreenPainter& painter, const Rect& r, Color c, float alpha, float scale) {
    float corner = CardCorner(r, scale);
    Rect shadow{r.x, r.y + kShadowDrop * scale, r.width, r.height};
    // Under an opaque card the shadow is hidden, so its middle is not drawn at all.
    Rect covered = c.a * alpha >= 1 ? Rect{r.x + corner, r.y + corner, r.width - 2 * corner,
                                           r.height - 2 * corner}
                                    : Rect{};
    // `covered` is inset by the corner on each side, which keeps it clear of the rounded corners,
    // where the shadow shows past the card.
    painter.FillShadow(shadow, corner, kShadowSoftness * scale, kShadow, alpha, covered);
    painter.FillRoundedRect(r, corner, c, alpha);
}

// A band across a card's top: its top corners rounded as the card's, its bottom square.
void PaintCardBand(ScreenPainter& painter, const Rect& r, Color c, float alpha, float scale) {
    float corner = std::min(CardCorner(r, scale), r.height);
    // Two corners high, so the top pair gets its full radius; the rectangle below then squares off
    // the bottom pair. With a corner of 30 and a band of 80, the rounded part is 60 high and the
    // square part runs from 30 to 80.
    painter.FillRoundedRect({r.x, r.y, r.width, std::min(r.height, 2 * corner)}, corner, c, alpha);
    if (r.height > corner)
        painter.FillRect({r.x, r.y + corner, r.width, r.height - corner}, c, alpha);
}

void PaintImage(ScreenPainter& painter, const Image& img, const UiNode& n, const UiFeedback& fbk,
                float scale) {
    Rect r = n.screen;
    // A filled image, such as a progress bar, is cut from the right: at 0.25 a 200 pixel bar is 50
    // wide. At 0 it is not drawn.
    if (img.filled) r.width *= math::Clamp01(img.fillAmount);
    if (r.width <= 0 || r.height <= 0) return;
    if (const Picture* picture = PictureBook::Find(img.sprite)) {
        PaintPicture(painter, *picture, r, StateShade(img.color, n, fbk), n.alpha, img.turnDegrees);
        return;
    }
    SpriteStyle look = StyleOf(img.sprite, img.color);
    Color c = StateShade(look.color, n, fbk);
    switch (look.shape) {
        case SpriteKind::Rect:
            painter.FillRect(r, c, n.alpha);
            break;
        case SpriteKind::Rounded:
            // A fifth of the shorter side, up to 28 pixels: 12 for a 200 x 60 button, and 28
            // rather than 40 for a 400 x 200 panel.
            painter.FillRoundedRect(r, std::min(std::min(r.width, r.height) * 0.2f, 28.0f), c,
                                    n.alpha);
            break;
        case SpriteKind::Ellipse:
            painter.FillEllipse(r, c, n.alpha);
            break;
        case SpriteKind::Coin:
            PaintCoin(painter, r, c, n.alpha);
            break;
        case SpriteKind::Lock:
            PaintLock(painter, r, c, n.alpha);
            break;
        case SpriteKind::Play:
            painter.FillTriangle({r.x + r.width * 0.2f, r.y + r.height * 0.1f},
                                 {r.x + r.width * 0.9f, r.y + r.height * 0.5f},
                                 {r.x + r.width * 0.2f, r.y + r.height * 0.9f}, c, n.alpha);
            break;
        case SpriteKind::Tick:
            PaintTick(painter, r, c, n.alpha);
            break;
        case SpriteKind::Arrow:
            // The shape is turned by the node's own z angle, whereas a picture is turned by the
            // image's turnDegrees.
            PaintArrow(painter, r, n.object->transform().localAnglesDegrees().z, c, n.alpha);
            break;
        case SpriteKind::FadeDown:
        case SpriteKind::FadeUp:
            painter.FillFade(r, c, n.alpha, look.shape == SpriteKind::FadeDown);
            break;
        case SpriteKind::Card:
            PaintCard(painter, r, c, n.alpha, scale);
            break;
        case SpriteKind::CardBand:
            PaintCardBand(painter, r, c, n.alpha, scale);
            break;
    }
}

// A label laid out at `fit`, aligned across `rect` less its padding and centred down it.
void DrawLabelIn(ScreenPainter& painter, std::string_view label, const Rect& rect,
                 const LabelFit& fit, Color color, float alpha) {
    if (fit.size.x <= 0 || fit.size.y <= 0) return;
    float pad = fit.padding;
    float x = rect.x + pad, room = rect.width - 2 * pad;
    // The spare room is split evenly: a 120 pixel label in 200 starts 40 further in. A label wider
    // than the room makes this negative and hangs over both sides alike.
    if (fit.style.align == LineAlign::kCentre) x += (room - fit.size.x) / 2;
    if (fit.style.align == LineAlign::kRight) x += room - fit.size.x;
    float y = rect.y + (rect.height - fit.size.y) / 2;
    painter.DrawLabel(label, fit.style, x, y, color, alpha);
}

// Font sizes are in canvas units, so the scale of the node's own canvas turns them into pixels.
int PixelSize(int fontSize, const UiLayout& layout, const UiNode& n) {
    return ScaledFontSize(fontSize, layout.canvases[static_cast<std::size_t>(n.canvas)].scale);
}

void PaintSlider(ScreenPainter& painter, const Slider& s, const UiNode& n) {
    const Rect& r = n.screen;
    // The track is 0.3 of the height but at least 4 pixels, so it stays visible on a thin slider.
    float trackH = std::max(4.0f, r.height * 0.3f);
    Rect track{r.x, r.y + (r.height - trackH) / 2, r.width, trackH};
    float dim = s.interactable && n.interactable ? 1.0f : 0.6f;
    painter.FillRoundedRect(track, trackH / 2, Tint({0.25f, 0.25f, 0.28f, 1}, dim), n.alpha);
    float t = math::Clamp01(s.normalizedValue());
    painter.FillRoundedRect({track.x, track.y, track.width * t, track.height}, trackH / 2,
                            Tint({0.3f, 0.7f, 1, 1}, dim), n.alpha);
    float knob = r.height;
    // Centred on the value, so at either end half the knob lies outside the slider's rectangle:
    // with a height of 40, it runs from -20 to 20 at 0.
    painter.FillEllipse({r.x + r.width * t - knob / 2, r.y, knob, knob},
                        Tint({0.95f, 0.95f, 0.95f, 1}, dim), n.alpha);
}

void PaintInputField(ScreenPainter& painter, const InputField& f, const UiNode& n,
                     const UiFeedback& fbk) {
    bool editing = fbk.editing == &f;
    // While a field is edited, the text being typed comes from the feedback; the field's own text
    // is not read.
    std::string_view shown = editing ? fbk.editText : f.text;
    Color color{0.1f, 0.1f, 0.1f, 1};
    // The hint shows only in an empty field that is not being edited, so it gives way to the
    // caret.
    if (shown.empty() && !editing) {
        shown = f.placeholder;
        color = {0.5f, 0.5f, 0.5f, 1};
    }
    // A quarter of the height is left free on each side: a 300 x 40 field has 280 pixels for its
    // text.
    Rect inner{n.screen.x + n.screen.height * 0.25f, n.screen.y,
               n.screen.width - n.screen.height * 0.5f, n.screen.height};
    int px = std::clamp(static_cast<int>(n.screen.height * 0.5f), 4, 400);
    PaintLabel(painter, shown, inner, px, color, 0, false, n.alpha);
    if (editing && fbk.caretOn) {
        // The caret as a glyph of its own just after the text, so the text is never copied.
        float w = painter.LabelSize(shown, {px}).x;
        PaintLabel(painter, "|",
                   {inner.x + w, inner.y, std::max(0.0f, inner.width - w), inner.height}, px, color,
                   0, false, n.alpha);
    }
    if (editing)
        painter.FillRect({n.screen.x, n.screen.y + n.screen.height - 3, n.screen.width, 3},
                         {0.2f, 0.5f, 1, 1});
}

}  // namespace

LabelFit WidgetLabelFit(const Text& label, const UiNode& node, const UiLayout& layout,
                        TextMetrics& glyphs) {
    // Rounded up, so that the smallest label size in dp is not undercut by a part of a pixel.
    int floor = static_cast<int>(std::ceil(kSmallestLabelDp * layout.density));
    // The alignment is clamped to 0..2 before the cast, so a value outside that range still gives
    // a valid LineAlign. FitLabel is given the wrap flag and the floor beside this wish, and its
    // answer is what gets drawn.
    LabelStyle wanted{PixelSize(label.fontSize, layout, node), 0,
                      static_cast<LineAlign>(std::clamp(static_cast<int>(label.alignment), 0, 2)),
                      label.richText};
    return FitLabel(label.text, wanted, {node.screen.width, node.screen.height}, label.wordWrap,
                    floor, glyphs);
}

void PaintLabel(ScreenPainter& painter, std::string_view label, const Rect& rect, int pixelSize,
                Color color, int align, bool wrap, float alpha, bool richText) {
    // Nothing to see means no measuring: an empty label, or one with no alpha left, ends here.
    if (label.empty() || color.a * alpha <= 0) return;
    // Wrapped where the engine's measure of the label wraps it.
    LabelStyle style{pixelSize, TextLayout::LabelWrapWidth(label, rect.width, wrap),
                     static_cast<LineAlign>(std::clamp(align, 0, 2)), richText};
    // Measured with the style it is drawn in, so that centring and right alignment use the true
    // width.
    DrawLabelIn(painter, label, rect, {style, painter.LabelSize(label, style)}, color, alpha);
}

void PaintWidgets(ScreenPainter& painter, const UiLayout& layout, const UiFeedback& feedback) {
    // List order is draw order, so later nodes cover earlier ones, just as HitTest, reading it
    // backwards, finds them first.
    for (const UiNode& n : layout.nodes) {
        if (n.alpha <= 0) continue;
        Node* o = n.object;
        // The image comes first so that a slider, field or label on the same node is drawn over
        // it.
        if (auto* img = o->Get<Image>(); img && img->enabled())
            PaintImage(painter, *img, n, feedback,
                       layout.canvases[static_cast<std::size_t>(n.canvas)].scale);
        if (auto* s = o->Get<Slider>(); s && s->enabled()) PaintSlider(painter, *s, n);
        if (auto* f = o->Get<InputField>(); f && f->enabled())
            PaintInputField(painter, *f, n, feedback);
        if (auto* t = o->Get<Text>(); t && t->enabled() && !t->text.empty())
            DrawLabelIn(painter, t->text, n.screen,
                        WidgetLabelFit(*t, n, layout, painter.glyphMetrics()), t->color, n.alpha);
    }
}

}  // namespace frontend
