#include "app/frontend/render/SkyCells.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using engine::Vector3;

namespace {

float X(int column) {
    return -1 + 2 * static_cast<float>(column) / SkyCells::kColumns;
}
float Y(int row) {
    return -1 + 2 * static_cast<float>(row) / SkyCells::kRows;
}

float Angle(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

// How far from the sun its glow still shows: the disc and glow together stay under a quarter
// of an 8-bit step past this angle (both powers of the cosine are at most its 12th power).
float GlowReach(float glow) {
    if (glow <= 0) return 0;
    float cosine = std::pow(0.25f / 255 / (1.62f * glow), 1.0f / 12);
    return cosine >= 1 ? 0 : std::acos(cosine);
}

}  // namespace

const std::vector<SkyRun>& SkyCells::Choose(const SkyView& view) {
    auto ray = [&](float x, float y) {
        return (view.rotation * Vector3{x * view.tanHalfX, y * view.tanHalfY, 1}).Normalized();
    };
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column <= kColumns; ++column)
            corners_[row][column] = ray(X(column), Y(row));
    Vector3 sun = view.towardSun.Normalized();
    float reach = GlowReach(view.glow);
    runs_.clear();
    for (int row = 0; row < kRows; ++row) {
        bool open = false;
        for (int column = 0; column < kColumns; ++column) {
            const Vector3 cell[4] = {corners_[row][column], corners_[row][column + 1],
                                     corners_[row + 1][column], corners_[row + 1][column + 1]};
            // The rays of a cell's flat part make a convex set: a cell whose corners all lie
            // in it lies in it whole.
            bool flat = std::all_of(std::begin(cell), std::end(cell),
                                    [](Vector3 d) { return d.y <= kFlatBelow; });
            if (flat && reach > 0) {
                Vector3 middle = ray((X(column) + X(column + 1)) / 2, (Y(row) + Y(row + 1)) / 2);
                float radius = 0;
                for (Vector3 d : cell) radius = std::max(radius, Angle(middle, d));
                flat = Angle(middle, sun) >= reach + radius;
            }
            if (flat) {
                open = false;
            } else if (open) {
                runs_.back().x1 = X(column + 1);
            } else {
                runs_.push_back({X(column), X(column + 1), Y(row), Y(row + 1)});
                open = true;
            }
        }
    }
    return runs_;
}

}  // namespace frontend
