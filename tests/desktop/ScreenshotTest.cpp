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
#include "app/desktop/sdl/DesktopApp.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/SdlWindow.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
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

TEST_F(ScreenshotCommand, MainMenuAfterTheSplashShowsItsPanelAndTitle) {
    std::string script = dataDir + "/menu.txt", png = dataDir + "/menu.png";
    std::ofstream(script) << "wait 8\n";
    ASSERT_EQ(Run({"--script", script, "--screenshot", png}), 0);
    Framebuffer shot = DecodePng(ReadFile(png));
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
    EXPECT_GT(Colours(shot), 10) << "not a blank or uniform image";
    // The main panel's background fills the frame; its yellow title stands on it.
    EXPECT_TRUE(Near(shot.At(40, 360), {0.15f, 0.3f, 0.45f, 1}));
    int title = 0;
    for (int y = 100; y < 240; ++y)
        for (int x = 340; x < 940; ++x) title += Near(shot.At(x, y), {0.95f, 0.75f, 0.2f, 1}, 10);
    EXPECT_GT(title, 1500);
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
                                           {{"--bench-frames", "lots"}, false}}) {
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

}  // namespace
