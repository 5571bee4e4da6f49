#pragma once
// What laying text out asks of a font, and which font the engine measures labels with: a fixed
// table when headless, so the tests and every headless run break lines alike; a front end's own
// font while it lends it, so a box the game sizes to its text holds the lines drawn in it.
namespace engine {

struct LineMetrics {
    float ascent = 0, descent = 0;  // above and below the baseline
    float lineHeight = 0;           // from one line's baseline to the next
};

// Every answer is at a font size and in the font's own units (canvas units for the fixed
// table, pixels for a front end's glyphs).
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual LineMetrics Line(int size) = 0;
    virtual float Advance(char32_t glyph, int size) = 0;
    // Added to the pen between two glyphs; 0 where the font says nothing.
    virtual float Kerning(char32_t left, char32_t right, int size) = 0;
};

// Advances in fractions of the size by the shape of the glyph, not a real font.
class FixedTextMetrics final : public TextMetrics {
  public:
    LineMetrics Line(int size) override;
    float Advance(char32_t glyph, int size) override;
    float Kerning(char32_t, char32_t, int) override { return 0; }
};

// The font labels are measured with, and how many of its units make one canvas unit.
struct MeasuringFont {
    TextMetrics& metrics;
    float scale = 1;
};

// While it lives, and is the newest, the engine measures labels with a front end's font;
// without one, with the fixed table at scale 1.
class FontLoan {
  public:
    FontLoan(TextMetrics& metrics, float scale);
    ~FontLoan();
    FontLoan(const FontLoan&) = delete;
    FontLoan& operator=(const FontLoan&) = delete;
    // The canvas's pixels per canvas unit, as the front end lays its canvases out now.
    void SetScale(float scale) { scale_ = scale; }

    static MeasuringFont Current();

  private:
    TextMetrics& metrics_;
    float scale_;
};

// The font size a label of `fontSize` canvas units is drawn at, `scale` font units to a canvas
// unit: whole, and within what a glyph atlas serves.
int ScaledFontSize(int fontSize, float scale);

}  // namespace engine
