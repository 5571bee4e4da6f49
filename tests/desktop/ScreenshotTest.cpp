// Screenshots render with no display and hold what the frame shows.
#include <SDL.h>
#include <zlib.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/desktop/PngWriter.h"
#include "app/desktop/ReferenceScene.h"
#include "app/desktop/SpriteLook.h"
#include "app/desktop/UiLayout.h"
#include "app/desktop/WorldRenderer.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/SdlWindow.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "platform/vehicle/CarController.h"
#include "tests/desktop/DesktopTest.h"

using namespace engine;
using desktop::Framebuffer;
using desktop_test::DesktopTest;
using desktop_test::Near;

namespace {

uint32_t Read32(const std::string& s, std::size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 |
           static_cast<uint8_t>(s[at + 3]);
}

// Reads back the PNGs EncodePng writes (RGB, filter byte 0 on every row), checking each CRC.
Framebuffer DecodePng(const std::string& png) {
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    int w = 0, h = 0;
    std::string packed;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        uint32_t len = Read32(png, at);
        std::string type = png.substr(at + 4, 4), body = png.substr(at + 8, len);
        uint32_t crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), len + 4));
        EXPECT_EQ(crc, Read32(png, at + 8 + len)) << type;
        if (type == "IHDR") {
            w = static_cast<int>(Read32(body, 0));
            h = static_cast<int>(Read32(body, 4));
        }
        if (type == "IDAT") packed += body;
        at += 12 + len;
    }
    std::string raw(static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w)), '\0');
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
              Z_OK);
    Framebuffer fb(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char* p = raw.data() + static_cast<std::size_t>(y) * (1 + 3 * w) + 1 + 3 * x;
            fb.data()[static_cast<std::size_t>(y) * w + x] =
                0xff000000u | static_cast<uint32_t>(static_cast<uint8_t>(p[0])) << 16 |
                static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 | static_cast<uint8_t>(p[2]);
        }
    return fb;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Colours(const Framebuffer& fb) {
    std::set<desktop::Pixel> seen;
    for (int i = 0; i < fb.width() * fb.height(); i += 7) seen.insert(fb.data()[i]);
    return static_cast<int>(seen.size());
}

TEST(PngWriter, EncodesEveryPixelLosslessly) {
    Framebuffer fb(37, 5);
    for (int i = 0; i < 37 * 5; ++i)
        fb.data()[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u & 0xffffff);
    Framebuffer back = DecodePng(desktop::EncodePng(fb));
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 5);
    EXPECT_TRUE(std::equal(fb.data(), fb.data() + 37 * 5, back.data()));
}

TEST_F(DesktopTest, OffscreenWindowShowsExactlyTheSoftwareFrame) {
    desktop::ReferenceScene::Build();
    Step();
    std::string error;
    {
        auto window = desktop::SdlWindow::Open("test", 1280, 720, false, true, error);
        ASSERT_TRUE(window) << error;
        desktop::DesktopFrontend fe(desktop::OpenTextRasterizer(), nullptr);
        fe.SetScreen(1280, 720, 1280, 720);
        fe.Render(fb);
        Framebuffer shown;
        ASSERT_TRUE(window->Present(fb, &shown));
        ASSERT_EQ(shown.width(), 1280);
        EXPECT_TRUE(std::equal(fb.data(), fb.data() + 1280 * 720, shown.data()));
        EXPECT_GT(Colours(shown), 20);
    }
    SDL_Quit();
}

class ScreenshotCommand : public DesktopTest {
  protected:
    int Run(std::vector<std::string> args, std::string* printed = nullptr) {
        args.insert(args.begin(), "trundlo");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        auto options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
        EXPECT_TRUE(options) << error;
        if (!options) return -1;
        app::Session session;
        session.Boot(dataDir, options->fps);
        std::ostringstream out;
        int rc = options->benchFrames > 0 ? desktop::BenchFrames(session, *options, out)
                                          : desktop::TakeScreenshot(session, *options, out);
        if (printed) *printed = out.str();
        return rc;
    }
};

// Where the object at `path` was drawn, and whether its own colour and its label's show there.
void ExpectButtonDrawn(const Framebuffer& shot, const std::string& path) {
    SCOPED_TRACE(path);
    Node* o = World::Get().FindByPath(path);
    ASSERT_TRUE(o && o->isLive());
    desktop::UiLayout layout = desktop::UiLayout::Build(shot.width(), shot.height());
    Rect r;
    for (auto& n : layout.nodes)
        if (n.object == o) r = n.screen;
    ASSERT_GT(r.width, 0);
    auto* img = o->Get<Image>();
    EXPECT_TRUE(
        Near(shot.At(static_cast<int>(r.x + r.height * 0.25f), static_cast<int>(r.center().y)),
             desktop::LookOf(img->sprite, img->color).color));
    auto* label = o->FindInChildren<Text>();
    ASSERT_TRUE(label);
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            ink += Near(shot.At(x, y), label->color, 40);
    EXPECT_GT(ink, 30) << "the label \"" << label->text << "\" is drawn";
}

TEST_F(ScreenshotCommand, MainMenuShowsItsPanelTitleAndButtons) {
    std::string script = dataDir + "/menu.txt", png = dataDir + "/menu.png";
    std::ofstream(script) << R"(wait 20
ad close
wait 0.5
type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1
ad close
wait 0.5
click MenuCanvas/AvatarPanel/SaveBtn
click MenuCanvas/FlagPanel/SaveBtn
click MenuCanvas/PlayerInfoPanel/ContinueBtn
click MenuCanvas/PrivacyPanel/AcceptBtn
click MenuCanvas/DailyRewardPanel/CloseBtn
expect MenuCanvas/MainPanel active
)";
    ASSERT_EQ(Run({"--script", script, "--screenshot", png}), 0);
    Framebuffer shot = DecodePng(ReadFile(png));
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    EXPECT_GT(Colours(shot), 10) << "not a blank or uniform image";
    auto* panel = World::Get().FindByPath("MenuCanvas/MainPanel")->Get<Image>();
    EXPECT_TRUE(Near(shot.At(640, 240), desktop::LookOf(panel->sprite, panel->color).color));
    for (const char* b : {"MenuCanvas/MainPanel/PlayBtn", "MenuCanvas/MainPanel/GarageBtn",
                          "MenuCanvas/MainPanel/ExitBtn"})
        ExpectButtonDrawn(shot, b);
}

TEST_F(ScreenshotCommand, GameplayFrameShowsTheTruckOnTheRoadUnderTheHud) {
    std::string script = dataDir + "/drive.txt", png = dataDir + "/drive.png";
    std::ofstream(script) << desktop_test::kDriveScript;
    ASSERT_EQ(Run({"--script", script, "--screenshot", png}), 0);
    Framebuffer shot = DecodePng(ReadFile(png));
    EXPECT_GT(Colours(shot), 10);
    ExpectButtonDrawn(shot, "GameplayCanvas/HudPanel/PauseButton");
    // The truck's body, where the chase camera projects it, in the body's colour family.
    auto* car = World::Get().FindFirst<vehicle::CarController>();
    ASSERT_TRUE(car);
    MeshShape* body = nullptr;
    for (MeshShape* m : car->node()->FindAllInChildren<MeshShape>())
        if (!body || m->size.Magnitude() > body->size.Magnitude()) body = m;
    ASSERT_TRUE(body);
    auto at = desktop::ViewCamera::FromMain()->Project(
        body->transform().TransformPoint(body->offset), 1280, 720);
    ASSERT_TRUE(at);
    desktop::Pixel p = shot.At(static_cast<int>(at->x), static_cast<int>(at->y));
    auto strongest = [](float r, float g, float b) {
        return r >= g && r >= b ? 0 : g >= b ? 1 : 2;
    };
    EXPECT_EQ(strongest(desktop::Red(p), desktop::Green(p), desktop::Blue(p)),
              strongest(body->color.r, body->color.g, body->color.b))
        << std::hex << p;
    // Road under the truck: grey, darker than the sky above the horizon.
    desktop::Pixel road = shot.At(640, 690), sky = shot.At(640, 150);
    EXPECT_NEAR(desktop::Red(road), desktop::Blue(road), 12);
    EXPECT_LT(desktop::Red(road) + desktop::Green(road), desktop::Red(sky) + desktop::Green(sky));
}

TEST_F(ScreenshotCommand, AFailedScriptOrAnUnwritablePathIsReportedNotSaved) {
    std::string script = dataDir + "/bad.txt", printed;
    std::ofstream(script) << "click Nowhere/Button\n";
    EXPECT_NE(Run({"--script", script, "--screenshot", dataDir + "/x.png"}, &printed), 0);
    EXPECT_FALSE(DataFolder::Exists(dataDir + "/x.png"));
    EXPECT_NE(printed.find("no screenshot"), std::string::npos) << printed;
    EXPECT_EQ(Run({"--screenshot", dataDir + "/no/such/folder/x.png"}, &printed), 1);
    EXPECT_NE(printed.find("x.png"), std::string::npos) << printed;
}

TEST_F(ScreenshotCommand, BenchFramesPrintsPercentiles) {
    std::string printed;
    ASSERT_EQ(Run({"--bench-frames", "5"}, &printed), 0);
    EXPECT_NE(printed.find("frames 5  p50 "), std::string::npos) << printed;
    EXPECT_NE(printed.find("p99 "), std::string::npos) << printed;
}

TEST_F(ScreenshotCommand, WindowModeWithoutADisplaySaysSoOnceAndRunsHeadless) {
    // An X display that is not there: SDL cannot start its video, as on a server.
    const char* had = std::getenv("DISPLAY");
    std::string display = had ? had : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":9999", 1);
    std::vector<std::string> args{"trundlo", "--seconds", "2"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::string error;
    auto options = app::ParseOptions(3, argv.data(), error);
    ASSERT_TRUE(options);
    app::Session session;
    session.Boot(dataDir, options->fps);
    std::ostringstream out;
    EXPECT_EQ(desktop::RunWindow(session, *options, out), 0);
    had ? setenv("DISPLAY", display.c_str(), 1) : unsetenv("DISPLAY");
    EXPECT_EQ(log.Count("No display"), 1);
    EXPECT_NEAR(Time::RealTime(), 2.0, 0.05) << "the game ran its two seconds on the stepped clock";
    SDL_Quit();
}

TEST(Options, DesktopModesTakeCheckedValues) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{{"--screenshot", "a.png"}, true},
                                           {{"--screenshot"}, false},
                                           {{"--screenshot", ""}, false},
                                           {{"--bench-frames", "100"}, true},
                                           {{"--bench-frames", "0"}, false},
                                           {{"--bench-frames", "2.5"}, false},
                                           {{"--bench-frames", "lots"}, false},
                                           {{"--physics", "real"}, true},
                                           {{"--physics", "bullet"}, false}}) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "trundlo");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        EXPECT_EQ(app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error).has_value(),
                  c.ok)
            << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "") << ": " << error;
    }
}

TEST(Options, RealPhysicsInTheWindowUnlessToldOtherwise) {
    struct Case {
        app::Options options;
        bool real;
    };
    auto with = [](auto set) {
        app::Options o;
        set(o);
        return o;
    };
    for (const Case& c : std::vector<Case>{
             {with([](app::Options&) {}), true},
             {with([](app::Options& o) { o.headless = true; }), false},
             {with([](app::Options& o) { o.screenshot = "a.png"; }), false},
             {with([](app::Options& o) { o.benchFrames = 10; }), false},
             {with([](app::Options& o) { o.physics = "kinematic"; }), false},
             {with([](app::Options& o) { o.headless = true, o.physics = "real"; }), true},
         })
        EXPECT_EQ(app::UsesRealPhysics(c.options), c.real);
}

}  // namespace
