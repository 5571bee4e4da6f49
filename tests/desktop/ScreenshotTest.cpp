// Screenshots render with no display and hold what the frame shows.
#include <SDL.h>

// The decoder is a single header compiled here; its own code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/desktop/PngFile.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/SpriteStyle.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/render/ViewCamera.h"
#include "content/models/TruckModel.h"
#include "game/core/DataManager.h"
#include "platform/engine/ui/Picture.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/FirstRun.h"
#include "tests/support/ReferenceScene.h"

using namespace engine;
using desktop_test::DesktopTest;
using desktop_test::Near;
using frontend::PixelImage;

namespace {

// Reads a PNG back with a decoder other than the one that wrote it.
PixelImage DecodePng(const std::string& png) {
    int w = 0, h = 0, channels = 0;
    // The final 3 asks for three bytes a pixel whatever the file holds, so the loop below can step
    // by three.
    unsigned char* rgb = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                               static_cast<int>(png.size()), &w, &h, &channels, 3);
    EXPECT_TRUE(rgb) << stbi_failure_reason();
    // If decoding fails the image is 0x0 and the loop does not run, so the caller gets an empty
    // picture instead of a read through null.
    PixelImage image(rgb ? w : 0, rgb ? h : 0);
    // Packs the bytes as opaque 0xAARRGGBB: 0x12, 0x34, 0x56 become 0xff123456. Alpha is not read
    // from the file, so pictures compared with the result must be opaque.
    for (int i = 0; rgb && i < w * h; ++i)
        image.data()[i] = 0xff000000u | static_cast<uint32_t>(rgb[i * 3]) << 16 |
                          static_cast<uint32_t>(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    stbi_image_free(rgb);
    return image;
}

// Opened as binary so that no byte of a PNG is changed on the way. A file that is not there gives
// an empty string, which DecodePng then reports as a failure.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks at one pixel in seven, so the result is a lower bound on the number of colours. That is
// enough to tell a scene from a blank frame.
int Colours(const PixelImage& image) {
    std::set<frontend::Pixel> seen;
    for (int i = 0; i < image.width() * image.height(); i += 7) seen.insert(image.data()[i]);
    return static_cast<int>(seen.size());
}

TEST(PngFile, HoldsEveryPixelLosslesslyAndNeverAnEmptyFrame) {
    PixelImage image(37, 5);
    // The multiplication wraps and its low 24 bits become the colour, so neighbours differ widely:
    // pixel 0 is 0xff000000 and pixel 1 is 0xff3779b1. A swapped channel or shifted row would
    // show. Alpha is full because DecodePng always returns it so.
    for (int i = 0; i < 37 * 5; ++i)
        image.data()[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u & 0xffffff);
    std::string dir = testing::TempDir(), path = dir + "/lossless.png", error;
    ASSERT_TRUE(desktop::WritePng(image, path, error)) << error;
    PixelImage back = DecodePng(ReadFile(path));
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 5);
    EXPECT_TRUE(std::equal(image.data(), image.data() + 37 * 5, back.data()));
    // An image with no pixels must be refused before a file is made, not leave an empty one
    // behind.
    EXPECT_FALSE(desktop::WritePng(PixelImage(), dir + "/empty.png", error));
    EXPECT_FALSE(DataFolder::Exists(dir + "/empty.png"));
}

// Runs the program's options and rendering inside the test process. The session ends with Run, but
// the world it played in can still be reached through World::Get(), which is how the tests find
// the objects they expect in the picture.
class ScreenshotCommand : public DesktopTest {
  protected:
    // Parses the arguments as a command line, boots a session and either times frames or takes a
    // screenshot, depending on --bench-frames. Gives the command's result, or -1 when the options
    // do not parse. Printed text replaces what the string held before.
    int Run(std::vector<std::string> args, std::string* printed = nullptr) {
        // The parser expects the program's name first. It has to go in before the pointers are
        // taken below, since inserting moves the strings they point into.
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
void ExpectButtonDrawn(const PixelImage& shot, const std::string& path) {
    SCOPED_TRACE(path);
    Node* o = World::Get().FindByPath(path);
    ASSERT_TRUE(o && o->isLive());
    // Laid out afresh at the picture's own size, so the rectangle is in the picture's pixels.
    frontend::UiLayout layout = frontend::UiLayout::Build(shot.width(), shot.height());
    Rect r;
    for (auto& n : layout.nodes)
        if (n.object == o) r = n.screen;
    ASSERT_GT(r.width, 0);
    auto* img = o->Get<Image>();
    // Samples a quarter of the box's height in from its left edge, at mid-height, to stay off the
    // middle where a label would be. In a box 200 wide and 40 high that is 10 pixels in and 20
    // down.
    EXPECT_TRUE(
        Near(shot.At(static_cast<int>(r.x + r.height * 0.25f), static_cast<int>(r.center().y)),
             frontend::StyleOf(img->sprite, img->color).color));
    auto* label = o->FindInChildren<Text>();
    ASSERT_TRUE(label);
    // Counts pixels close to the label's colour, with a tolerance of 40 because the edges of
    // letters blend into the button.
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            ink += Near(shot.At(x, y), label->color, 40);
    EXPECT_GT(ink, 30) << "the label \"" << label->text << "\" is drawn";
}

// A control drawn as a picture: its light glyph and rim show inside its box, over the world.
void ExpectKeyDrawn(const PixelImage& shot, const frontend::ScreenShape& screen,
                    const std::string& path) {
    SCOPED_TRACE(path);
    Node* o = World::Get().FindByPath(path);
    ASSERT_TRUE(o && o->isLive());
    // The sprite must have a picture in the book, or the counts below would be judging a plain
    // box.
    ASSERT_TRUE(PictureBook::Find(o->Get<Image>()->sprite));
    frontend::UiLayout layout = frontend::UiLayout::Build(screen);
    Rect r;
    for (auto& n : layout.nodes)
        if (n.object == o) r = n.screen;
    ASSERT_GT(r.width, 0);
    // The inner loop counts the box's pixels in all as it goes. In a box of 100x100 more than 500
    // pixels must be light, and fewer than 5000.
    int light = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++all)
            light += Near(shot.At(x, y), Color{0.96f, 0.96f, 0.95f, 1}, 30);
    EXPECT_GT(light, all / 20) << "the glyph and the rim";
    EXPECT_LT(light, all / 2) << "a glyph on a key, not a white box";
}

TEST_F(ScreenshotCommand, MainMenuShowsItsPanelTitleAndButtons) {
    std::string script = dataDir + "/menu.txt", png = dataDir + "/menu.png";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before Run reads it. The script makes a profile first, as on a first run, and
    // closes the adverts on the way to the main menu.
    std::ofstream(script) << R"(wait 20
ad close
wait 0.5
type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1
ad close
wait 0.5
)" << testing_support::kProfileSavedToMainMenu;
    ASSERT_EQ(Run({"--script", script, "--screenshot", png}), 0);
    PixelImage shot = DecodePng(ReadFile(png));
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    EXPECT_GT(Colours(shot), 10) << "not a blank or uniform image";
    // The menu's 3D view shows through the panel between its buttons: no flat slab there.
    std::set<frontend::Pixel> middle;
    // The patch is 280 by 130, or 36400 pixels. A flat panel would give one colour or a few, while
    // a shaded view gives hundreds.
    for (int y = 200; y < 330; ++y)
        for (int x = 200; x < 480; ++x) middle.insert(shot.At(x, y));
    EXPECT_GT(middle.size(), 200u) << "the hall, the yard and the sky, not one colour";
    for (const char* b : {"MenuCanvas/MainPanel/PlayBtn", "MenuCanvas/MainPanel/GarageBtn",
                          "MenuCanvas/MainPanel/ExitBtn"})
        ExpectButtonDrawn(shot, b);
}

TEST_F(ScreenshotCommand, GameplayFrameShowsTheTruckOnTheRoadUnderTheHud) {
    std::string script = dataDir + "/drive.txt", png = dataDir + "/drive.png";
    std::ofstream(script) << desktop_test::kDriveScript;
    ASSERT_EQ(Run({"--script", script, "--screenshot", png}), 0);
    PixelImage shot = DecodePng(ReadFile(png));
    EXPECT_GT(Colours(shot), 10);
    ExpectKeyDrawn(shot, {1280, 720, 1}, "GameplayCanvas/HudPanel/PauseButton");
    // The truck's body, where the chase camera projects it, in the body's colour family.
    auto* car = World::Get().FindFirst<vehicle::CarController>();
    ASSERT_TRUE(car);
    // Stays null when no mesh of the truck sits on a node called "Paint"; the check below then
    // stops the test before it is used.
    MeshShape* body = nullptr;
    for (MeshShape* m : car->node()->FindAllInChildren<MeshShape>())
        if (m->node()->name == "Paint") body = m;
    ASSERT_TRUE(body);
    // The back of the cab, over the chassis, faces the chase camera.
    auto at = frontend::ViewCamera::FromMain()->Project(
        body->transform().LocalToWorld({0, 2.6f, models::CabBackZ(models::TruckShape{}) - 0.05f}),
        1280, 720);
    // Project gives an optional, so the test stops here if the point has no place on the screen.
    ASSERT_TRUE(at);
    frontend::Pixel p = shot.At(static_cast<int>(at->x), static_cast<int>(at->y));
    // Gives the strongest channel as 0, 1 or 2 for red, green or blue, the earlier one winning a
    // tie. Only the order matters, so light and shade may change the brightness, and the pixel's
    // channels need not share a scale with the mesh's colour.
    auto strongest = [](float r, float g, float b) {
        return r >= g && r >= b ? 0 : g >= b ? 1 : 2;
    };
    EXPECT_EQ(strongest(frontend::Red(p), frontend::Green(p), frontend::Blue(p)),
              strongest(body->color.r, body->color.g, body->color.b))
        << std::hex << p;
    // Road under the truck: grey, darker than the sky above the horizon.
    frontend::Pixel road = shot.At(640, 690), sky = shot.At(640, 150);
    // Grey means that red and blue nearly match. Brightness is compared on red and green alone, so
    // the blue of the sky does not decide it.
    EXPECT_NEAR(frontend::Red(road), frontend::Blue(road), 12);
    EXPECT_LT(frontend::Red(road) + frontend::Green(road),
              frontend::Red(sky) + frontend::Green(sky));
}

TEST_F(ScreenshotCommand, APhoneSizedShotHasThePhonesPixelsAndLaysOutForItsDensity) {
    std::string script = dataDir + "/drive.txt", png = dataDir + "/phone.png";
    std::ofstream(script) << desktop_test::kDriveScript;
    // 844x390 at two pixels a dp makes a picture of 1688x780. The same density has to go into the
    // layout used to find the pedal, or the box would be looked for in the wrong place.
    ASSERT_EQ(Run({"--script", script, "--screen", "844x390@2", "--screenshot", png}), 0);
    PixelImage shot = DecodePng(ReadFile(png));
    ASSERT_EQ(shot.width(), 1688);
    ASSERT_EQ(shot.height(), 780);
    // The pedal at the right-hand edge, where a 2-pixels-a-dp screen of that shape puts it.
    ExpectKeyDrawn(shot, {1688, 780, 2},
                   "GameplayCanvas/DriveCanvas/DriveControls/ButtonGroup/GasButton");
}

TEST_F(ScreenshotCommand, AFailedScriptOrAnUnwritablePathIsReportedNotSaved) {
    std::string script = dataDir + "/bad.txt", printed;
    // No such button exists, so the script fails and the command has to stop before it writes a
    // picture.
    std::ofstream(script) << "click Nowhere/Button\n";
    EXPECT_NE(Run({"--script", script, "--screenshot", dataDir + "/x.png"}, &printed), 0);
    EXPECT_FALSE(DataFolder::Exists(dataDir + "/x.png"));
    EXPECT_NE(printed.find("no screenshot"), std::string::npos) << printed;
    // There is no script this time, so what fails is the saving: the folder does not exist. The
    // message must name the file.
    EXPECT_EQ(Run({"--screenshot", dataDir + "/no/such/folder/x.png"}, &printed), 1);
    EXPECT_NE(printed.find("x.png"), std::string::npos) << printed;
}

TEST_F(ScreenshotCommand, BenchFramesPrintsPercentilesBesideTheRenderersName) {
    std::string printed, script = dataDir + "/drive.txt";
    std::ofstream(script) << desktop_test::kDriveScript;
    ASSERT_EQ(Run({"--script", script, "--bench-frames", "5"}, &printed), 0);
    EXPECT_NE(printed.find("frames 5  p50 "), std::string::npos) << printed;
    EXPECT_NE(printed.find("p99 "), std::string::npos) << printed;
    // "frame at 1280x720 on llvmpipe (...) in scene ..." where there is no GPU.
    std::size_t on = printed.find(" on "), in = printed.find(" in scene ");
    // " on " is four characters long, so " in scene " starting right at on + 4 would mean an empty
    // name.
    ASSERT_NE(on, std::string::npos) << printed;
    EXPECT_GT(in, on + 4) << "a renderer's name between them: " << printed;
    // A level in play draws its world and interface: some draws, many triangles.
    std::size_t calls = printed.find("draw calls "), triangles = printed.find("triangles ");
    ASSERT_NE(calls, std::string::npos) << printed;
    ASSERT_NE(triangles, std::string::npos) << printed;
    // Skips the 11 characters of "draw calls " and, below, the 10 of "triangles " to reach the
    // number; stol stops at the first character that is not a digit.
    EXPECT_GT(std::stol(printed.substr(calls + 11)), 2) << printed;
    EXPECT_GT(std::stol(printed.substr(triangles + 10)), 100) << printed;
}

TEST_F(ScreenshotCommand, WithoutOpenGlEsItSaysSoInOneLineAndFails) {
    // A driver already loaded would go on working whatever the variable below says, so the case
    // can be tried only in a process that has not opened GL yet.
    if (desktop::HeadlessGl::everOpened())
        GTEST_SKIP() << "a GL driver is already loaded in this process (CTest runs tests alone)";
    // A GL dispatcher that finds no driver, as on a machine without Mesa.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
    std::string printed, png = dataDir + "/none.png";
    int rc = Run({"--screenshot", png}, &printed);
    // The environment belongs to the whole process, so the variable is removed before later tests
    // open GL.
    unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(printed.find("no OpenGL ES 3 to render with"), std::string::npos) << printed;
    EXPECT_FALSE(DataFolder::Exists(png));
}

TEST_F(ScreenshotCommand, WindowModeWithoutADisplaySaysSoOnceAndRunsHeadless) {
    // An X display that is not there: SDL cannot start its video, as on a server.
    const char* had = std::getenv("DISPLAY");
    // Copied now, because the pointer from getenv may no longer hold the old value once DISPLAY is
    // set below.
    std::string display = had ? had : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":9999", 1);
    std::string script = dataDir + "/wait.txt";
    std::ofstream(script) << "wait 1.5\n";
    struct Case {
        std::vector<std::string> args;
        double seconds;  // of game clock the run took
    };
    // A script ends the run (it would play on in a window); --seconds bounds it either way.
    for (const Case& c : std::vector<Case>{{{"--seconds", "2"}, 2.0},
                                           {{"--script", script}, 1.5},
                                           {{"--script", script, "--seconds", "1"}, 2.5}}) {
        // Each case starts with a new world, new saved-data object and empty log, as a new process
        // would. Otherwise the "No display" lines of earlier cases would add up and the count of
        // one would fail.
        World::Reset();
        _Scripts::DataManager::ResetInstance();
        log.Clear();
        std::vector<std::string> args{"trundlo"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        auto options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
        ASSERT_TRUE(options) << error;
        app::Session session;
        session.Boot(dataDir, options->fps);
        // Read after Boot, so only the time spent in RunWindow is measured.
        double start = Time::RealTime();
        std::ostringstream out;
        EXPECT_EQ(desktop::RunWindow(session, *options, out), 0) << out.str();
        EXPECT_EQ(log.Count("No display"), 1) << c.args[0];
        // With both options the times add up: the script's 1.5 seconds and then the 1 second of
        // --seconds give 2.5. With one of them, that one alone sets the length.
        EXPECT_NEAR(Time::RealTime() - start, c.seconds, 0.05) << c.args.size();
    }
    // Puts DISPLAY back as it was, or removes it if there was none, since an empty value is not
    // the same as an unset one.
    had ? setenv("DISPLAY", display.c_str(), 1) : unsetenv("DISPLAY");
    SDL_Quit();
}

TEST(Options, RealPhysicsInTheWindowUnlessToldOtherwise) {
    struct Case {
        app::Options options;
        bool real;
    };
    // Starts from the default options and changes only what the given function sets, so each case
    // shows the effect of that setting.
    auto with = [](auto set) {
        app::Options o;
        set(o);
        return o;
    };
    // Headless runs, screenshots and benchmarks each turn real physics off by default. A physics
    // setting given by name decides over that: "kinematic" turns it off in the window, and "real"
    // turns it on even when headless.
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
