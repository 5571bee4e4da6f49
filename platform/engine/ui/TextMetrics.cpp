#include "platform/engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// The newest live loan; a loan that goes while newer: nothing to undo, nothing left pointing
// at it.
FontLoan* newestLoan = nullptr;

}  // namespace

LineMetrics FixedTextMetrics::Line(int size) {
    float s = static_cast<float>(size);
    // Ascent and descent make one line height, so n lines are n line heights tall.
    return {0.95f * s, 0.25f * s, 1.2f * s};
}

float FixedTextMetrics::Advance(char32_t c, int size) {
    static constexpr std::string_view kNarrow = " il.,:;'!|`Ijtfr()[]";
    static constexpr std::string_view kWide = "mwMW@";
    float em = 0.55f;
    if (c < 0x80) {
        auto ch = static_cast<char>(c);
        if (kNarrow.find(ch) != std::string_view::npos)
            em = 0.3f;
        else if (kWide.find(ch) != std::string_view::npos)
            em = 0.85f;
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            em = 0.65f;
    } else if (c >= 0x2E80) {
        em = 1.0f;  // CJK and other full-width scripts
    } else {
        em = 0.6f;
    }
    return em * static_cast<float>(size);
}

FontLoan::FontLoan(TextMetrics& metrics, float scale) : metrics_(metrics), scale_(scale) {
    newestLoan = this;
}

FontLoan::~FontLoan() {
    if (newestLoan == this) newestLoan = nullptr;
}

MeasuringFont FontLoan::Current() {
    static FixedTextMetrics fixedTable;
    if (newestLoan && newestLoan->scale_ > 0) return {newestLoan->metrics_, newestLoan->scale_};
    return {fixedTable, 1};
}

int ScaledFontSize(int fontSize, float scale) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 4, 400);
}

}  // namespace engine
