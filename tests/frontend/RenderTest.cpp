// The frame as the player sees it, rendered through OpenGL ES and read back: widgets where their
// layout puts them, in canvas order, and the world from the camera.
#include <set>

#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/FrameRenderer.h"
#include "app/frontend/SpriteStyle.h"
#include "app/frontend/render/ShaderProgram.h"
#include "content/kit/UiKit.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/ReferenceScene.h"

using namespace engine;
using desktop_test::DesktopTest;
using desktop_test::Near;
using desktop_test::RenderedTest;
using frontend::BlockTextRasterizer;
using frontend::FrameRenderer;
using frontend::UiLayout;

namespace {

struct LayoutCase {
    const char* what;
    int width, height;
    Vector2 anchor;
    Rect expected;  // pixels
};

class LayoutTest : public DesktopTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesAWidgetByItsAnchorForTheWindowShape) {
    const LayoutCase& c = GetParam();
    Node* canvas = content::MakeCanvas("Canvas");
    content::MakeImage(canvas, "Box", {0, 0, 300, 150, c.anchor}, "panel", Color::Black());
    UiLayout layout = UiLayout::Build(c.width, c.height);
    ASSERT_EQ(layout.nodes.size(), 2u);
    const Rect& r = layout.nodes[1].screen;
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutTest,
    ::testing::Values(
        // 1280x720 is the reference shape scaled by 2/3.
        LayoutCase{"centre", 1280, 720, {0.5f, 0.5f}, {540, 310, 200, 100}},
        LayoutCase{"top right", 1280, 720, {1, 0}, {1180, -50, 200, 100}},
        // A wider window keeps the height's scale and the right edge follows the window.
        LayoutCase{"wide, top right", 1440, 540, {1, 0}, {1365, -37.5f, 150, 75}},
        // A taller window keeps the width's scale; the bottom edge follows the window.
        LayoutCase{"tall, bottom left", 960, 960, {0, 1}, {-75, 922.5f, 150, 75}}),
    testing_support::NameFromWhat());

TEST_F(RenderedTest, ReferenceFrameShowsTheHudTheTruckOnTheRoadAndTheSky) {
    auto scene = testing_support::ReferenceScene::Build();
    Step();
    std::string error;
    auto ttf =
        desktop::TtfTextRasterizer::Open(desktop::TtfTextRasterizer::DefaultFontPath(), error);
    ASSERT_TRUE(ttf) << error;
    FrameRenderer renderer(*ttf);
    const UiLayout& layout = renderer.Render(kW, kH);
    frontend::PixelImage fb = Shown();

    // The pause button: its colour at its centre, and its label's darker pixels inside it.
    Rect button;
    for (auto& n : layout.nodes)
        if (n.object == scene.pauseButton->node()) button = n.screen;
    Vector2 c = button.center();
    EXPECT_TRUE(Near(fb.At(static_cast<int>(button.x + 8), static_cast<int>(c.y)),
                     testing_support::ReferenceScene::kButtonColor));
    int labelPixels = 0;
    for (int y = static_cast<int>(button.y); y < static_cast<int>(button.y + button.height); ++y)
        for (int x = static_cast<int>(button.x); x < static_cast<int>(button.x + button.width); ++x)
            labelPixels += frontend::Red(fb.At(x, y)) < 60;
    EXPECT_GT(labelPixels, 50) << "the \"Pause\" label is drawn";

    // The container's back, facing the chase camera, where the camera projects it: lit but blue.
    auto back = frontend::ViewCamera::FromMain()->Project(
        scene.truck->transform().LocalToWorld({0, 2.4f, -4.9f}), 1280, 720);
    ASSERT_TRUE(back);
    frontend::Pixel p = fb.At(static_cast<int>(back->x), static_cast<int>(back->y));
    EXPECT_GT(frontend::Blue(p), 2 * frontend::Red(p)) << std::hex << p;
    // The road below the truck and the sky at the top of the frame.
    frontend::Pixel road = fb.At(640, 700);
    EXPECT_NEAR(frontend::Red(road), frontend::Green(road), 8);
    EXPECT_LT(frontend::Red(road), 130);
    frontend::Pixel sky = fb.At(470, 120);
    EXPECT_GT(frontend::Blue(sky), frontend::Red(sky) + 40) << std::hex << sky;
    EXPECT_GT(renderer.world().trianglesDrawn(), 50);
    // The progress bar fills 40% of its width from the left.
    Rect bar;
    for (auto& n : layout.nodes)
        if (n.object == scene.progressBar->node()) bar = n.screen;
    int y = static_cast<int>(bar.center().y);
    EXPECT_TRUE(Near(fb.At(static_cast<int>(bar.x + bar.width * 0.3f), y), {0.2f, 0.8f, 0.3f, 1}));
    EXPECT_TRUE(
        Near(fb.At(static_cast<int>(bar.x + bar.width * 0.6f), y), {0.15f, 0.15f, 0.15f, 1}));
}

TEST_F(RenderedTest, CanvasesDrawInSortingOrderAndHiddenOrFadedWidgetsDoNot) {
    Node* top = content::MakeCanvas("Top", 5);
    Node* bottom = content::MakeCanvas("Bottom", 0);
    content::MakeImage(top, "Red", {0, 0, 600, 600}, "panel", {1, 0, 0, 1});
    content::MakeImage(bottom, "Blue", {0, 0, 900, 900}, "panel", {0, 0, 1, 1});
    auto* hidden = content::MakeImage(top, "Hidden", {0, 0, 150, 150}, "panel", {0, 1, 0, 1});
    hidden->node()->Activate(false);
    auto* faded = content::MakeImage(top, "Faded", {-200, 0, 90, 90}, "panel", {0, 1, 0, 1});
    faded->node()->Add<ControlGroup>()->alpha = 0;
    BlockTextRasterizer text;
    FrameRenderer(text).Render(kW, kH);
    frontend::PixelImage fb = Shown();
    EXPECT_TRUE(Near(fb.At(640, 360), {1, 0, 0, 1}));  // top canvas over bottom, hidden not drawn
    EXPECT_TRUE(Near(fb.At(640 - 133, 360), {1, 0, 0, 1}));  // faded group draws nothing
    EXPECT_TRUE(Near(fb.At(640 + 250, 360), {0, 0, 1, 1}));  // bottom canvas where top has nothing
    EXPECT_TRUE(Near(fb.At(10, 10), Color::Black()));        // no camera: black
}

TEST_F(RenderedTest, CameraInsideTheGroundPlaneClipsItInsteadOfLosingIt) {
    Node* ground = Node::Create("Ground");
    auto* s = ground->Add<MeshShape>();
    s->kind = ShapeKind::Plane;
    s->size = {1000, 1, 1000};
    s->color = {0.2f, 0.6f, 0.2f, 1};
    Node* behind = Node::Create("Behind");
    behind->transform().SetPosition({0, 2, -20});
    behind->Add<MeshShape>()->color = {1, 0, 1, 1};
    Node* cam = Node::Create("Cam");
    cam->transform().SetPosition({0, 2, 0});
    cam->Add<Camera>();
    BlockTextRasterizer text;
    frontend::WorldRenderer world;
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    frontend::PixelImage fb = Shown();
    std::set<frontend::Pixel> bottomRow, topRow;
    for (int x = 0; x < 1280; x += 16) {
        bottomRow.insert(fb.At(x, 719));
        topRow.insert(fb.At(x, 0));
    }
    ASSERT_EQ(bottomRow.size(), 1u) << "the ground fills the lower edge";
    EXPECT_GT(frontend::Green(*bottomRow.begin()), frontend::Red(*bottomRow.begin()));
    EXPECT_GT(frontend::Blue(*topRow.begin()), frontend::Green(*topRow.begin())) << "sky above";
    for (int y = 0; y < 720; y += 8)
        for (int x = 0; x < 1280; x += 8)
            ASSERT_NE(fb.At(x, y), frontend::PackColor({1, 0, 1, 1})) << "behind the camera";
}

TEST_F(RenderedTest, AClosedMeshShowsOnlyItsOutsideAndAnOpenOneBothSides) {
    auto shape = [](const char* name, ShapeKind kind, Vector3 at, Vector3 scale) {
        Node* o = Node::Create(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
        auto* s = o->Add<MeshShape>();
        s->kind = kind;
        s->color = {1, 0, 1, 1};
        return o;
    };
    Node* cam = Node::Create("Cam");
    cam->transform().SetPosition({0, 2, 0});
    cam->Add<Camera>();
    frontend::WorldRenderer world;
    auto magentaShare = [&] {
        world.Render(frontend::ViewCamera::FromMain(), kW, kH);
        frontend::PixelImage fb = Shown();
        int hit = 0, all = 0;
        for (int y = 0; y < kH; y += 8)
            for (int x = 0; x < kW; x += 8, ++all)
                hit += frontend::Red(fb.At(x, y)) > 2 * frontend::Green(fb.At(x, y)) &&
                       frontend::Blue(fb.At(x, y)) > 2 * frontend::Green(fb.At(x, y));
        return static_cast<float>(hit) / static_cast<float>(all);
    };
    // Standing inside a box: its walls face away, so none is drawn.
    Node* room = shape("Room", ShapeKind::Box, {0, 2, 0}, {20, 20, 20});
    EXPECT_EQ(magentaShare(), 0.0f) << "a closed box seen from inside";
    // The same box mirrored, seen from outside, still shows its outside.
    room->transform().SetPosition({0, 2, 15});
    room->transform().SetLocalScale({-6, 6, 6});
    EXPECT_GT(magentaShare(), 0.05f) << "a mirrored box seen from outside";
    room->Activate(false);
    // A plane seen from below is drawn: an open surface keeps both sides.
    shape("Ceiling", ShapeKind::Plane, {0, 6, 10}, {30, 1, 30});
    EXPECT_GT(magentaShare(), 0.05f) << "a plane from below";
}

// The gameplay ground is a plane flattened to no thickness: its face must light as a thick
// plane's does, not turn black or vanish with a normal of zero length.
TEST_F(RenderedTest, APlaneOfNoThicknessIsLitAsOneWithThickness) {
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();
    Node* ground = Node::Create("Ground");
    auto* g = ground->Add<MeshShape>();
    g->kind = ShapeKind::Plane;
    g->color = {0.6f, 0.6f, 0.6f, 1};
    Node* cam = Node::Create("Cam");
    cam->transform().SetPosition({0, 3, 0});
    cam->transform().SetAnglesDegrees({30, 0, 0});
    cam->Add<Camera>();
    frontend::WorldRenderer world;
    auto groundAt = [&](Vector3 size) {
        g->size = size;
        world.Render(frontend::ViewCamera::FromMain(), kW, kH);
        return Shown().At(640, 600);
    };
    frontend::Pixel thick = groundAt({100, 1, 100});
    frontend::Pixel flat = groundAt({100, 0, 100});
    EXPECT_GT(frontend::Green(thick), 60) << std::hex << thick;
    EXPECT_NEAR(frontend::Red(flat), frontend::Red(thick), 2) << std::hex << flat << " " << thick;
    EXPECT_NEAR(frontend::Green(flat), frontend::Green(thick), 2);
}

// With nothing to cast a shadow the sun's view is skipped, and the ground is as lit as where a
// caster's shadow falls out of sight (here under the ground).
TEST_F(RenderedTest, GroundWithNothingCastingIsLitAsWhereNoShadowReachesIt) {
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();
    auto* g = Node::Create("Ground")->Add<MeshShape>();
    g->kind = ShapeKind::Plane;
    g->size = {200, 1, 200};
    g->color = {0.5f, 0.6f, 0.4f, 1};
    g->look.castsShadow = false;
    Node* cam = Node::Create("Cam");
    cam->transform().SetPosition({0, 4, 0});
    cam->transform().SetAnglesDegrees({25, 0, 0});
    cam->Add<Camera>();
    Step();
    frontend::WorldRenderer world;
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    frontend::PixelImage alone = Shown();
    long aloneDraws = world.drawCalls();
    Node* under = Node::Create("Under");
    under->transform().SetPosition({0, -6, 15});
    under->Add<MeshShape>()->color = {1, 0, 1, 1};
    Step();
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    ASSERT_GT(world.drawCalls(), aloneDraws) << "the caster is drawn into the sun's view";
    frontend::PixelImage withCaster = Shown();
    int differ = 0;
    for (int y = 0; y < kH; y += 2)
        for (int x = 0; x < kW; x += 2) differ += alone.At(x, y) != withCaster.At(x, y);
    EXPECT_EQ(differ, 0);
}

// A scene where nothing moves sends its copies' placements once; a move sends them again.
TEST_F(RenderedTest, UnmovedShapesAreNotSentToTheGpuAgain) {
    Node* box = Node::Create("Box");
    box->transform().SetPosition({0, 2, 8});
    box->Add<MeshShape>();
    Node* cam = Node::Create("Cam");
    cam->transform().SetPosition({0, 2, 0});
    cam->Add<Camera>();
    frontend::WorldRenderer world;
    auto draw = [&] { world.Render(frontend::ViewCamera::FromMain(), kW, kH); };
    draw();
    long first = world.instanceUploads();
    draw();
    draw();
    EXPECT_EQ(world.instanceUploads(), first);
    frontend::PixelImage still = Shown();
    box->transform().SetPosition({1, 2, 8});
    draw();
    EXPECT_EQ(world.instanceUploads(), first + 1);
    EXPECT_NE(Shown().At(640, 360), still.At(640, 360)) << "the box moved off the centre";
}

class PassStateTest : public RenderedTest {};

TEST_F(PassStateTest, SetsEverythingFirstThenOnlyWhatDiffersAndAllAgainOnceForgotten) {
    frontend::GlState gl;
    frontend::PassState world;
    world.target = gl.frameTarget();
    world.width = kW;
    world.height = kH;
    world.depthTest = true;
    gl.Apply(world);
    long all = gl.changes();
    EXPECT_GE(all, 7) << "target, viewport, depth, write, blend, cull and offset";
    GLboolean on = GL_FALSE;
    glGetBooleanv(GL_DEPTH_TEST, &on);
    EXPECT_EQ(on, GL_TRUE);
    gl.Apply(world);
    EXPECT_EQ(gl.changes(), all) << "the same state again costs no call";
    frontend::PassState over = world;
    over.depthWrite = false;
    over.blend = frontend::Blend::Over;
    gl.Apply(over);
    EXPECT_EQ(gl.changes(), all + 2);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &on);
    EXPECT_EQ(on, GL_FALSE);
    glGetBooleanv(GL_BLEND, &on);
    EXPECT_EQ(on, GL_TRUE);
    // Someone else turned blending off behind its back: once told, it sets it again.
    glDisable(GL_BLEND);
    gl.Forget();
    gl.Apply(over);
    glGetBooleanv(GL_BLEND, &on);
    EXPECT_EQ(on, GL_TRUE);

    // The program is part of the record: bound once, again only when another is asked for.
    const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* fragment =
        "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); "
        "}\n";
    frontend::ShaderProgram one("one", vertex, fragment), two("two", vertex, fragment);
    ASSERT_TRUE(one.ok() && two.ok());
    auto bound = [] {
        GLint p = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &p);
        return static_cast<GLuint>(p);
    };
    over.program = one.id();
    long before = gl.changes();
    gl.Apply(over);
    gl.Apply(over);
    EXPECT_EQ(gl.changes(), before + 1);
    EXPECT_EQ(bound(), one.id());
    over.program = two.id();
    gl.Apply(over);
    EXPECT_EQ(gl.changes(), before + 2);
    EXPECT_EQ(bound(), two.id());
    EXPECT_NE(gl.frameTarget(), 0u) << "made while the offscreen target is bound, it draws there";
}

TEST(SpriteStyle, TheKindGivenTheSpriteIsItsShapeAndItsNameNeverIs) {
    using engine::SpriteKind;
    using engine::SpriteKinds;
    const Color white = Color::White();
    // Names that say one thing, kinds that say another: the kind wins.
    SpriteKinds::Put("test_round_coin_btn", SpriteKind::Lock);
    SpriteKinds::Put("test_plain", SpriteKind::Arrow);
    SpriteKinds::Put("test_card", SpriteKind::Rounded);
    EXPECT_EQ(frontend::StyleOf("test_round_coin_btn", white).shape, SpriteKind::Lock);
    EXPECT_EQ(frontend::StyleOf("test_plain", white).shape, SpriteKind::Arrow);
    EXPECT_EQ(frontend::StyleOf("test_coin_never_given_a_kind", white).shape, SpriteKind::Rect);
    SpriteKinds::Put("test_gold", SpriteKind::Coin);
    EXPECT_EQ(frontend::StyleOf("test_gold", white).color, (Color{1.0f, 0.78f, 0.1f, 1}));
    EXPECT_EQ(frontend::StyleOf("test_round_coin_btn", white).color,
              (Color{0.45f, 0.45f, 0.5f, 1}));
    EXPECT_EQ(frontend::StyleOf("test_card", white).color, white) << "a panel is as it is given";
    EXPECT_NE(frontend::StyleOf("flag_3", white).color, frontend::StyleOf("flag_4", white).color)
        << "pictures not made yet stay apart";
    EXPECT_EQ(frontend::StyleOf("flag_3", {0.2f, 0.3f, 0.4f, 1}).color,
              (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(frontend::StyleOf("test_gold", {0.2f, 0.3f, 0.4f, 0.5f}).color,
              (Color{0.2f, 0.3f, 0.4f, 0.5f}))
        << "a designer's colour wins";
    EXPECT_EQ(frontend::StyleOf("", white).color, white);
}

}  // namespace
