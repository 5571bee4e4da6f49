// The garage's thumbnails show each truck in the colours the showroom shows it: rendered, the
// paint of a truck's thumbnail and the paint of the same truck on show in the hall are the same
// colour within a few steps, for every truck. What each shows is told apart by drawing the frame
// again without it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/frontend/FrameRenderer.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/text/TextRasterizer.h"
#include "content/menu/MenuData.h"
#include "content/menu/Turntable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::PixelImage;

struct Rgb {
    float r, g, b;
};

Rgb Of(frontend::Pixel p) {
    return {frontend::Red(p) / 255.0f, frontend::Green(p) / 255.0f, frontend::Blue(p) / 255.0f};
}

// The middle colour, channel by channel, of the pixels that changed between the frames and
// have the paint's hue (not glass, tyres or chrome), within `area`.
std::optional<Rgb> PaintSeen(const PixelImage& with, const PixelImage& without, const Rect& area,
                             Color paint) {
    auto hue = [](Rgb c) {
        float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Rgb{c.r / top, c.g / top, c.b / top};
    };
    Rgb want = hue({paint.r, paint.g, paint.b});
    float brightest = std::max({paint.r, paint.g, paint.b});
    std::vector<float> r, g, b;
    int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
    int x1 = std::min(with.width(), static_cast<int>(area.x + area.width));
    int y1 = std::min(with.height(), static_cast<int>(area.y + area.height));
    // Inside what changed only: an edge pixel is blended with what lies behind.
    auto changed = [&](int x, int y) { return with.At(x, y) != without.At(x, y); };
    for (int y = y0 + 1; y < y1 - 1; ++y)
        for (int x = x0 + 1; x < x1 - 1; ++x) {
            if (!changed(x, y) || !changed(x - 1, y) || !changed(x + 1, y) || !changed(x, y - 1) ||
                !changed(x, y + 1))
                continue;
            Rgb c = Of(with.At(x, y)), h = hue(c);
            if (std::max({c.r, c.g, c.b}) < 0.3f * brightest) continue;
            if (std::hypot(h.r - want.r, h.g - want.g, h.b - want.b) > 0.25f) continue;
            r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
        }
    if (r.size() < 40) return std::nullopt;
    auto middle = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return Rgb{middle(r), middle(g), middle(b)};
}

class ThumbnailColourTest : public desktop_test::RenderedOnScreenTest {
  protected:
    void TearDown() override {
        renderer_.reset();  // while its GL context is still there
        desktop_test::RenderedOnScreenTest::TearDown();
    }
    PixelImage Frame() {
        if (!renderer_) renderer_ = std::make_unique<frontend::FrameRenderer>(text_);
        layout_ = renderer_->Render(kW, kH);
        return Shown();
    }
    Rect Placed(const std::string& path) {
        const Node* o = World::Get().FindByPath(path);
        for (const auto& n : layout_.nodes)
            if (n.object == o) return n.screen;
        return {};
    }
    void ShowTruck(std::size_t i) {
        Run("click MenuCanvas/GaragePanel/Truck" + std::to_string(i) + "\nwait 0.1");
    }
    frontend::UiLayout layout_;

  private:
    frontend::BlockTextRasterizer text_;
    std::unique_ptr<frontend::FrameRenderer> renderer_;
};

TEST_F(ThumbnailColourTest, EachThumbnailShowsThePaintTheShowroomShows) {
    content::MenuData data;
    content::ReadTrucksFile(TRUNDLO_CONTENT_DIR "/data/menu", data);
    const std::size_t count = data.trucks.size();
    ASSERT_GE(count, 2u);
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToMainMenu);
    Run("click MenuCanvas/MainPanel/GarageBtn\nwait 1");
    CloseAdvert();
    const Rect screen{0, 0, static_cast<float>(kW), static_cast<float>(kH)};
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(data.trucks[i].name);
        const Color paint = data.trucks[i].paint;
        // The truck on show, and the same frame with it gone.
        ShowTruck(i);
        Node* model = World::Get().FindActive("Truck" + std::to_string(i));
        ASSERT_TRUE(model && model->Get<content::Turntable>() && Camera::Active());
        // Turned as its thumbnail shows it, the turntable's sway at its middle.
        Vector3 to = Camera::Active()->transform().position() - model->transform().position();
        float facing = std::atan2(to.x, to.z) * math::kDegreesPerRadian;
        model->transform().SetLocalRotation(
            Quaternion::FromAngles(0, facing - model->Get<content::Turntable>()->offsetDegrees, 0));
        PixelImage shown = Frame();
        model->Activate(false);
        PixelImage gone = Frame();
        model->Activate(true);
        std::optional<Rgb> inHall = PaintSeen(shown, gone, screen, paint);
        ASSERT_TRUE(inHall) << "the truck's paint shows in the hall";

        // Its thumbnail while another truck is on show (the chosen one carries a wash), and the
        // same frame with the thumbnail gone.
        ShowTruck((i + 1) % count);
        std::string path = "MenuCanvas/GaragePanel/Truck" + std::to_string(i);
        Node* button = World::Get().FindByPath(path);
        ASSERT_TRUE(button);
        PixelImage thumb = Frame();
        Rect box = Placed(path);
        button->Activate(false);
        PixelImage noThumb = Frame();
        button->Activate(true);
        std::optional<Rgb> inPicture = PaintSeen(thumb, noThumb, box, paint);
        ASSERT_TRUE(inPicture) << "the paint shows in the thumbnail";

        // A tenth of a channel apart at most: only the hall adds highlights, haze and the
        // shadows of the truck's own parts.
        EXPECT_NEAR(inPicture->r, inHall->r, 0.1f);
        EXPECT_NEAR(inPicture->g, inHall->g, 0.1f);
        EXPECT_NEAR(inPicture->b, inHall->b, 0.1f);
    }
}

}  // namespace
