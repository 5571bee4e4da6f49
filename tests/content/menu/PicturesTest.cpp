// The interface's pictures as a player would see them: every flag the profile lists is drawn,
// shows more than one colour, and no two flags (or portraits, or reward days) look the same.
#include <set>
#include <vector>

#include "content/menu/MenuData.h"
#include "content/menu/ShowroomLight.h"
#include "content/pictures/Pictures.h"
#include "content/scenes/Scenes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// The picture on a small grid, each cell the colour of the last shape over its centre.
std::vector<uint32_t> Raster(const Picture& p, int w = 48, int h = 32) {
    // A cell left at 0 was painted by no shape; the flag test counts such cells to find gaps.
    std::vector<uint32_t> cells(static_cast<std::size_t>(w * h), 0);
    // Packs a colour as 0xRRGGBB, cutting fractions off: 0.9 gives 229. The clamp keeps a channel
    // above 1 from spilling into its neighbour. Pure black also packs to 0, the same as an
    // unpainted cell.
    auto pack = [](Color c) {
        auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
        return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
    };
    // The sign tells on which side of the line from a to b the point q lies; 0 is on the line.
    auto side = [](Vector2 a, Vector2 b, Vector2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples cell centres in the picture's 0 to 1 space: with 48 columns, the first is at
            // 0.5 / 48, about 0.01.
            Vector2 q{(static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h};
            for (const PictureShape& s : p.shapes) {
                bool in = false;
                // The offset from the middle of the shape's box in half-sizes, so the box runs
                // from -1 to 1 on both axes and an ellipse becomes the unit circle.
                float dx = (q.x - s.x - s.w / 2) / (s.w / 2),
                      dy = (q.y - s.y - s.h / 2) / (s.h / 2);
                switch (s.kind) {
                    case PictureShape::Kind::Rect:
                    case PictureShape::Kind::Rounded:
                        in = q.x >= s.x && q.x < s.x + s.w && q.y >= s.y && q.y < s.y + s.h;
                        break;
                    case PictureShape::Kind::Ellipse:
                        in = dx * dx + dy * dy <= 1;
                        break;
                    case PictureShape::Kind::Ring: {
                        // extra is the band's thickness as a share of the box: 0.1 gives an inner
                        // radius of 0.8, so d must lie between 0.64 and 1. Comparing squares saves
                        // a root.
                        float d = dx * dx + dy * dy, inner = 1 - 2 * s.extra;
                        in = d <= 1 && d >= inner * inner;
                        break;
                    }
                    case PictureShape::Kind::Triangle: {
                        // All three signs must agree, whichever they are, so the corners may be
                        // listed in either turning direction.
                        float a = side(s.a, s.b, q), b = side(s.b, s.c, q), c = side(s.c, s.a, q);
                        in = (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
                        break;
                    }
                }
                // Shapes are taken in drawing order, so a later one overwrites an earlier one.
                // Those at half opacity or less are skipped, as nothing is blended here.
                if (in && s.color.a > 0.5f)
                    cells[static_cast<std::size_t>(y * w + x)] = pack(s.color);
            }
        }
    return cells;
}

std::size_t Colours(const std::vector<uint32_t>& cells) {
    return std::set<uint32_t>(cells.begin(), cells.end()).size();
}

class PicturesTest : public testing_support::EngineTest {};

TEST_F(PicturesTest, EveryListedFlagIsDrawnInItsOwnColoursAndNoTwoAlike) {
    content::MenuData d = content::LoadMenuData(std::string(content::ContentDir()) + "/data/menu");
    ASSERT_GE(d.flags.size(), 2u);
    std::set<std::vector<uint32_t>> seen;
    for (const std::string& flag : d.flags) {
        SCOPED_TRACE(flag);
        auto picture = content::FlagPicture(flag);
        ASSERT_TRUE(picture) << "a listed country without a drawn flag";
        std::vector<uint32_t> cells = Raster(*picture);
        EXPECT_GE(Colours(cells), 2u);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 0u), 0) << "the field is covered";
        // The set holds whole rasters, so insert reports false when an earlier flag matches in
        // every cell.
        EXPECT_TRUE(seen.insert(cells).second) << "looks like another flag";
    }
    EXPECT_FALSE(content::FlagPicture("flag_atlantis")) << "unknown countries keep their sprite";
}

TEST_F(PicturesTest, PortraitsAndRewardDaysDifferAndEachDayHasMoreCoins) {
    std::set<std::vector<uint32_t>> portraits;
    for (std::size_t i = 0; i < 4; ++i) portraits.insert(Raster(*content::PortraitPicture(i)));
    EXPECT_EQ(portraits.size(), 4u);
    using content::RewardState;
    std::size_t lastCoins = 0;
    for (int day = 0; day < 7; ++day) {
        // A finer grid than the default, so that a small growth in the stack still changes the
        // number of gold cells.
        auto cells = Raster(*content::CoinStackPicture(day, RewardState::Ready), 96, 96);
        // Gold is judged by channel: red above 200, green above 120, blue below 60. White fails on
        // its blue.
        std::size_t gold = std::count_if(cells.begin(), cells.end(), [](uint32_t c) {
            return (c >> 16 & 0xff) > 200 && (c >> 8 & 0xff) > 120 && (c & 0xff) < 60;
        });
        // lastCoins starts at 0, so the first day must show some gold and each later day strictly
        // more.
        EXPECT_GT(gold, lastCoins) << "day " << day + 1;
        lastCoins = gold;
        EXPECT_NE(Raster(*content::CoinStackPicture(day, RewardState::Locked)),
                  Raster(*content::CoinStackPicture(day, RewardState::Claimed)));
    }
}

TEST_F(PicturesTest, ATrucksThumbnailIsDrawnFromItsModelInItsPaint) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    const models::TruckShape flat, nosed{true, 2.0f, false, true, 2, 8.0f};
    const engine::Lighting light = content::ShowroomLighting();
    // Same shape and light, different paint, so a difference between the rasters can come only
    // from the paint; the nosed truck below keeps the red and changes the shape.
    auto a = content::TruckPicture(flat, red, light), b = content::TruckPicture(flat, blue, light);
    ASSERT_GT(a->shapes.size(), 200u) << "the model's faces, not a box";
    EXPECT_GT(a->aspect, 1.0f) << "a truck is longer than it is high";
    EXPECT_NE(Raster(*a), Raster(*b));
    EXPECT_NE(Raster(*content::TruckPicture(nosed, red, light)), Raster(*a)) << "another model";
}

}  // namespace
