// The advertising objects of the splash scene, kept across scene loads: the facade with its
// countdown panel and banner cover, and the AdMob manager it drives.
#include "content/ads/AdmobContent.h"
#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "game/ads/AdsController.h"

namespace content {

using namespace engine;
using trundlo::AdsController;

namespace {

// Nothing of its own to see: the banners are drawn above every canvas and hidden by the facade,
// so there is nothing under them to black out, and a box drawn here would only show as a dark
// patch through the countdown's dimmed layer. Its boxes still take the presses where the banners
// sit (left and right at the top, the rectangle centred) while a full-screen advert comes up.
constexpr Color kClear{0, 0, 0, 0};

Node* BuildBannerCover(Node* canvas) {
    Node* cover = MakePanel(canvas, "BlackBackgroundImageForBanners");
    MakeImage(cover, "LeftBannerCover", {330, 60, 660, 120, {0, 0}}, "banner_cover", kClear);
    MakeImage(cover, "RightBannerCover", {-330, 60, 660, 120, {1, 0}}, "banner_cover", kClear);
    MakeImage(cover, "RectangleBannerCover", {0, 0, 640, 520}, "banner_cover", kClear);
    cover->Activate(false);
    return cover;
}

void BuildCountdownPanel(Node* canvas, AdsController::_loadingAdStuff& stuff) {
    Node* backdrop =
        MakePanel(canvas, "FullScreenBackGround", "ad_backdrop", {0.05f, 0.05f, 0.08f, 0.85f});
    backdrop->Activate(false);
    stuff._FullScreenBackGround = backdrop;

    Node* panel = MakeRect(canvas, "TimerPanel", {0, 0, 700, 420});
    auto* card = panel->Add<Image>();
    card->sprite = "ad_timer_panel";
    card->color = {0.504705846f, 0.47647059f, 0.479999989f, 1};  // muted rose under white digits
    MakeText(panel, "Caption", {0, -130, 640, 70}, "Advert in", 48, Color::White());
    stuff._Timer_Panel = panel;

    Node* digits = MakeRect(panel, "LoadingType_Integer", {0, 40, 640, 220});
    Text* display =
        MakeText(digits, "CountdownDisplay", {0, 0, 300, 200}, "3", 160, Color::White());
    display->richText = true;
    stuff.LoadingType_Integer = digits;
    stuff._CountdownDisplay = display;

    Node* bar = MakeRect(panel, "LoadingType_Bar", {0, 60, 640, 120});
    stuff.Loading_Bar = MakeSlider(bar, "Loading_Bar", {0, 0, 560, 40}, 0, 1, false);
    bar->Activate(false);
    stuff.LoadingType_Bar = bar;

    panel->Activate(false);
}

}  // namespace

void BuildAdObjects() {
    // A root object, so the facade keeps itself across scene loads.
    Node* root = Node::Create("AdsController");
    auto* ads = root->Add<AdsController>();
    ads->TestMode = true;
    ads->DebugMode = false;
    ads->adPriority = {trundlo::AdNetwork::AdMob};
    ads->_admobManager = BuildAdmobManager(root);

    Node* canvas = MakeCanvas("AdsCanvas", 100);
    canvas->Reparent(root);
    // Drawn in this order: the cover, then the backdrop and the countdown above it.
    ads->_LoadingAdStuff.BlackBackgroundImageForBanners = BuildBannerCover(canvas);
    BuildCountdownPanel(canvas, ads->_LoadingAdStuff);
}

}  // namespace content
