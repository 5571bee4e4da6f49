// The menu's 3D view as each screen's camera films it: the hall stands wholly outside the
// orbiting camera's circle round the truck on show; every truck, whichever way it sways and the
// camera has turned, stands whole on the screen, clear of the garage's controls and with no part
// of the hall before it; the driver and the character each stand whole before their own camera.
#include <cmath>
#include <optional>

#include "app/frontend/FrontEnd.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/render/ViewCamera.h"
#include "content/menu/MenuData.h"
#include "content/menu/ShowroomLight.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Lighting.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/World.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using desktop_test::ScreenShape;
using frontend::UiLayout;
using frontend::UiNode;
using frontend::ViewCamera;

float Across(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Every vertex of what `root` shows, in the world (a primitive by its box's corners).
std::vector<Vector3> ShownPoints(const Node& root) {
    std::vector<Vector3> points;
    for (const MeshShape* s : root.FindAllInChildren<MeshShape>()) {
        const Transform& t = s->node()->transform();
        if (s->mesh) {
            for (Vector3 p : s->mesh->positions) points.push_back(t.LocalToWorld(p));
            continue;
        }
        for (int c = 0; c < 8; ++c) {
            Vector3 half = s->size * 0.5f;
            Vector3 corner{c & 1 ? half.x : -half.x, c & 2 ? half.y : -half.y,
                           c & 4 ? half.z : -half.z};
            points.push_back(t.LocalToWorld(s->offset + corner));
        }
    }
    return points;
}

// Whether the segment from `from` to `to` passes through a triangle of the meshes under
// `scenery` (short of `to` by a few centimetres, so a point on a surface is not hidden by it).
bool Blocked(const Node& scenery, Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    float length = d.Magnitude();
    d = d * (1 / length);
    for (const MeshShape* s : scenery.FindAllInChildren<MeshShape>()) {
        if (!s->mesh) continue;
        const Transform& t = s->node()->transform();
        const MeshData& m = *s->mesh;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vector3 a = t.LocalToWorld(m.positions[m.indices[i]]);
            Vector3 e1 = t.LocalToWorld(m.positions[m.indices[i + 1]]) - a;
            Vector3 e2 = t.LocalToWorld(m.positions[m.indices[i + 2]]) - a;
            Vector3 p = Vector3::Cross(d, e2);
            float det = Vector3::Dot(e1, p);
            if (std::fabs(det) < 1e-9f) continue;
            Vector3 q = from - a;
            float u = Vector3::Dot(q, p) / det;
            if (u < 0 || u > 1) continue;
            Vector3 r = Vector3::Cross(q, e1);
            float v = Vector3::Dot(d, r) / det;
            if (v < 0 || u + v > 1) continue;
            float at = Vector3::Dot(e2, r) / det;
            if (at > 0 && at < length - 0.05f) return true;
        }
    }
    return false;
}

struct Framing {
    Rect box;           // the subject's extent on the screen, pixels
    bool whole = true;  // every point in front of the camera and on the screen
    int hidden = 0;     // points of it with the hall between them and the camera
};

Framing Frame(const Node& subject, const Node& hall, int width, int height) {
    std::optional<ViewCamera> eye = ViewCamera::FromMain();
    Framing f;
    if (!eye) return {{}, false, 0};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::vector<Vector3> points = ShownPoints(subject);
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::optional<Vector2> at = eye->Project(points[i], width, height);
        if (!at || at->x < 0 || at->y < 0 || at->x > width || at->y > height) {
            f.whole = false;
            continue;
        }
        x0 = std::min(x0, at->x), x1 = std::max(x1, at->x);
        y0 = std::min(y0, at->y), y1 = std::max(y1, at->y);
        // A sample of the points is enough to find a pillar or a wall in the way.
        if (i % 7 == 0 && Blocked(hall, eye->position, points[i])) ++f.hidden;
    }
    f.box = {x0, y0, x1 - x0, y1 - y0};
    return f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class ShowroomTest : public desktop_test::OnScreenTest,
                     public ::testing::WithParamInterface<ScreenShape> {
  protected:
    void SetUp() override {
        fe.SetScreen(GetParam().width, GetParam().height, GetParam().density);
        desktop_test::OnScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ToTheProfileForm();
        SaveTheProfile();
        Run(testing_support::kProfileSavedToMainMenu);
        Run("click MenuCanvas/MainPanel/GarageBtn\nwait 1");
        CloseAdvert();
    }
    // The drawn controls of `panel` the subject must stay clear of.
    std::vector<const UiNode*> ControlsOf(const UiLayout& layout, const std::string& panel) {
        const Node* root = World::Get().FindByPath(panel);
        std::vector<const UiNode*> out;
        for (const UiNode& n : layout.nodes) {
            if (n.alpha <= 0 || !n.object->isLive()) continue;
            bool drawn = n.object->Get<Button>() || n.object->Get<Text>() ||
                         n.object->name == "LastTruckCard";
            bool under = false;
            for (const Node* o = n.object->parent(); o && !under; o = o->parent())
                under = o == root;
            // A button's own label lies inside it: the button stands for both.
            if (drawn && under && !n.object->parent()->Get<Button>()) out.push_back(&n);
        }
        return out;
    }
    void ExpectFramedWhole(const std::string& subjectName, const std::string& panel) {
        const Node* subject = World::Get().FindActive(subjectName);
        const Node* hall = World::Get().FindActive("GarageHall");
        ASSERT_TRUE(subject && hall) << subjectName;
        Framing f = Frame(*subject, *hall, GetParam().width, GetParam().height);
        EXPECT_TRUE(f.whole) << subjectName << " runs off the screen";
        EXPECT_EQ(f.hidden, 0) << "points of " << subjectName << " behind the hall's parts";
        EXPECT_GT(f.box.height, GetParam().height * 0.2f) << subjectName << " fills the view";
        UiLayout layout = fe.Layout();
        for (const UiNode* c : ControlsOf(layout, panel))
            EXPECT_FALSE(Overlap(f.box, c->screen))
                << subjectName << " under " << c->object->name << " of " << panel;
    }
    frontend::FrontEnd fe{nullptr};
};

TEST_P(ShowroomTest, TheHallStandsOutsideTheCamerasCircleRoundTheTruck) {
    Node* camera = World::Get().FindActive("MenuCamera");
    Node* target = World::Get().FindActive("CameraTarget");
    Node* hall = World::Get().FindActive("GarageHall");
    ASSERT_TRUE(camera && target && hall);
    Vector3 centre = target->transform().position();
    float circle = Across(camera->transform().position(), centre);
    ASSERT_GT(circle, 5) << "the camera stands back from the truck";
    // Wherever the camera has turned to by now, or will: its distance across stays the same.
    float nearest = 1e9f;
    for (Vector3 p : ShownPoints(*hall)) nearest = std::min(nearest, Across(p, centre));
    EXPECT_GT(nearest, circle + 0.5f) << "the hall's nearest point, and the camera's circle";
}

// Over one whole sway of the turntable for each truck, the camera circling on meanwhile.
TEST_P(ShowroomTest, EveryTruckOnShowStandsWholeAndInFront) {
    content::MenuData data;
    content::ReadTrucksFile(TRUNDLO_CONTENT_DIR "/data/menu", data);
    for (std::size_t i = 0; i < data.trucks.size(); ++i) {
        SCOPED_TRACE(data.trucks[i].name);
        Run("click MenuCanvas/GaragePanel/Truck" + std::to_string(i) + "\nwait 0.1");
        for (int step = 0; step < 8; ++step) {
            ExpectFramedWhole("Truck" + std::to_string(i), "MenuCanvas/GaragePanel");
            if (HasFailure()) return;
            Run("wait 1.75");
        }
    }
}

// Each screen of the chain films its own subject: the driver, the character, then the chosen
// truck behind the mode, weather and level panels; and so again on the way back.
TEST_P(ShowroomTest, EachScreensCameraFramesItsSubject) {
    struct Screen {
        const char* press;  // the press that opens the screen
        const char* panel;
        const char* camera;
        const char* subject;
    };
    const Screen screens[] = {
        {"MenuCanvas/GaragePanel/SelectBtn", "MenuCanvas/DriverPanel", "DriverCamera", "Driver0"},
        {"MenuCanvas/DriverPanel/SelectBtn", "MenuCanvas/CharacterPanel", "CharacterCamera",
         "Character0"},
        {"MenuCanvas/CharacterPanel/SelectBtn", "MenuCanvas/ModePanel", "ParticlesCamera",
         "Truck0"},
        // And back along the chain, the mode screen's camera left on behind them.
        {"MenuCanvas/ModePanel/BackBtn", "MenuCanvas/CharacterPanel", "CharacterCamera",
         "Character0"},
        {"MenuCanvas/CharacterPanel/BackBtn", "MenuCanvas/DriverPanel", "DriverCamera", "Driver0"},
        {"MenuCanvas/DriverPanel/BackBtn", "MenuCanvas/GaragePanel", "MenuCamera", "Truck0"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.panel);
        Run(std::string("click ") + s.press + "\nwait 1");
        CloseAdvert();
        const Camera* active = Camera::Active();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->node()->name, s.camera);
        const Node* hall = World::Get().FindActive("GarageHall");
        const Node* subject = World::Get().FindActive(s.subject);
        ASSERT_TRUE(hall && subject);
        Framing f = Frame(*subject, *hall, GetParam().width, GetParam().height);
        EXPECT_TRUE(f.whole) << s.subject << " runs off the screen";
        EXPECT_EQ(f.hidden, 0) << "points of " << s.subject << " behind the hall's parts";
        EXPECT_GT(f.box.height, GetParam().height * 0.2f);
    }
}

// The thumbnails are shaded by the menu's light, so the scene must be lit by it too, from the
// same bearing off the camera that films it, also when a level's weather has left its own sky
// and ambient behind.
TEST_P(ShowroomTest, TheMenuIsLitAsItsThumbnailsAreShaded) {
    auto expectAsShaded = [] {
        const Camera* eye = Camera::Active();
        ASSERT_TRUE(eye);
        Vector3 f = eye->transform().forward();
        float heading = std::atan2(f.x, f.z) * math::kDegreesPerRadian;
        Lighting seen = Lighting::Current(), shaded = content::ShowroomLighting();
        Vector3 fromEye = Quaternion::FromAngles(0, -heading, 0) * seen.towardSun;
        auto near = [](Color x, Color y) {
            return std::hypot(x.r - y.r, x.g - y.g, x.b - y.b) < 1e-4f;
        };
        EXPECT_LT((fromEye - shaded.towardSun).Magnitude(), 1e-3f);
        EXPECT_TRUE(near(seen.sun, shaded.sun) && near(seen.skyAmbient, shaded.skyAmbient) &&
                    near(seen.groundAmbient, shaded.groundAmbient));
    };
    expectAsShaded();
    Run("wait 5");  // the camera has circled on
    expectAsShaded();
    Atmosphere::ambientLight = {0.3f, 0.32f, 0.4f, 1};  // a rainy level's
    World::Get().LoadScene(1);
    Run("wait 0.5");
    expectAsShaded();
}

constexpr ScreenShape kScreens[] = {
    {"Window", 1280, 720, 1},
    {"WidePhone", 2400, 1080, 1},
    {"Phone", 2532, 1170, 3},
};
INSTANTIATE_TEST_SUITE_P(Screens, ShowroomTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
