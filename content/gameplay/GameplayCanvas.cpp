#include "content/ads/RewardButtons.h"
#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/MusicKeyLook.h"
#include "content/kit/UiKit.h"
#include "content/pictures/Pictures.h"
#include "game/gameplay/CutsceneHud.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/ScreenFade.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/DashboardGearButton.h"
#include "platform/vehicle/HoldControl.h"
#include "platform/vehicle/JoystickControl.h"
#include "platform/vehicle/MobileSteeringControls.h"
#include "platform/vehicle/SteeringWheelControl.h"

namespace content {

using namespace engine;
using trundlo::GameManagar;

namespace {

// Buttons call the controller through a handle, so a press after the scene is gone is harmless.
std::function<void()> HandlerOf(GameManagar& gm, void (GameManagar::*handler)()) {
    Ref<GameManagar> target = &gm;
    return [target, handler] {
        if (GameManagar* g = target.get()) (g->*handler)();
    };
}

// Returns its argument, so a node can be made, switched off and stored in a controller field in
// one expression.
Node* Hidden(Node* o) {
    o->Activate(false);
    return o;
}

// Where the controls sit: against the safe area's edges, so on a screen wider than the
// reference they move out under the thumbs rather than stay in its middle.
constexpr Vector2 kTopLeft{0, 0}, kTopRight{1, 0}, kBottomLeft{0, 1}, kBottomRight{1, 1};
constexpr float kEdge = 24, kGap = 16;
// The smallest key: 9 mm on a phone 390 dp tall under its banners, 340 dp for 1080 units.
constexpr float kKey = 184;
constexpr float kPedal = 240, kBrake = 220, kArrow = 220;

// A box whose near sides are `fromX` and `fromY` in from the sides its anchor names.
Box AtEdges(Vector2 anchor, float fromX, float fromY, float w, float h) {
    float sx = 1 - 2 * anchor.x, sy = 1 - 2 * anchor.y;
    return {sx * (fromX + w / 2), sy * (fromY + h / 2), w, h, anchor};
}

// The `column`th key of the `row`th row from a corner.
Box KeyAt(Vector2 corner, int column, int row) {
    return AtEdges(corner, kEdge + (kKey + kGap) * static_cast<float>(column),
                   kEdge + (kKey + kGap) * static_cast<float>(row), kKey, kKey);
}

Button* MakeKey(Node* parent, const std::string& name, Box box, HudIcon icon,
                std::function<void()> clicked = {}) {
    return MakeButton(parent, name, box, "", std::move(clicked), HudSprite(icon), Color::White());
}

void BuildHud(Node* canvas, GameManagar& gm) {
    Node* hud = MakePanel(canvas, "HudPanel");
    // Empty until the level is set up: there is no level "0" to show during the intro.
    gm.levelnoText =
        MakeText(hud, "LevelText", {0, 60, 400, 80, {0.5f, 0}}, "", 48, Color::White());
    MakeKey(hud, "PauseButton", KeyAt(kTopRight, 0, 0), HudIcon::Pause,
            HandlerOf(gm, &GameManagar::PauseBtnffun));
    MakeKey(hud, "RespawnButton", KeyAt(kTopRight, 1, 0), HudIcon::Reset,
            HandlerOf(gm, &GameManagar::RewaredRespawner));
    Button* music = MakeKey(hud, "MusicPauseButton", KeyAt(kTopLeft, 0, 0), HudIcon::Music,
                            HandlerOf(gm, &GameManagar::PauseFun));
    auto* musicLook = music->node()->Add<MusicKeyLook>();
    musicLook->game = &gm;
    musicLook->image = music->node()->Get<Image>();
    musicLook->playing = HudSprite(HudIcon::Music);
    musicLook->paused = HudSprite(HudIcon::MusicOff);
    MakeKey(hud, "MusicPreviousButton", KeyAt(kTopLeft, 1, 0), HudIcon::MusicPrevious,
            HandlerOf(gm, &GameManagar::PreviousMusic));
    MakeKey(hud, "MusicNextButton", KeyAt(kTopLeft, 2, 0), HudIcon::MusicNext,
            HandlerOf(gm, &GameManagar::NextMusic));
    Ref<GameManagar> target = &gm;
    const char* weathers[] = {"Sunny", "Autumn", "Rain"};
    const HudIcon looks[] = {HudIcon::Sun, HudIcon::Leaves, HudIcon::Rain};
    for (int i = 0; i < 3; ++i) {
        Button* weather = MakeKey(hud, std::string("Weather") + weathers[i] + "Button",
                                  KeyAt(kTopLeft, i, 1), looks[i], [target, i] {
                                      if (target) target->WeatherChange(i);
                                  });
        if (i > 0) LockUntilRewardReady(weather);  // sunny is free; the others cost an advert
    }
    gm.turnleftmove =
        Hidden(MakeImage(hud, "TurnLeftHint", {-300, 0, 200, 200}, "turn_left")->node());
    gm.turnrightmove =
        Hidden(MakeImage(hud, "TurnRightHint", {300, 0, 200, 200}, "turn_right")->node());
    const Box skipBox = AtEdges(kBottomRight, kEdge, kEdge, kPedal, kKey);
    Button* skip =
        MakeKey(hud, "SkipButton", skipBox, HudIcon::Skip, HandlerOf(gm, &GameManagar::SkipBtn));
    LockUntilRewardReady(skip);
    gm.Skipbtn = Hidden(skip->node());
    gm.MidTimeSkipbtn = MakeKey(hud, "MidSkipButton", skipBox, HudIcon::Skip);
    LockUntilRewardReady(gm.MidTimeSkipbtn.get());
    Hidden(gm.MidTimeSkipbtn->node());
    auto* aside = canvas->Add<trundlo::CutsceneHud>();
    for (Node* part : hud->children())
        if (part != skip->node() && part != gm.MidTimeSkipbtn->node())
            aside->hud.emplace_back(part);
}

void BuildDriveCanvas(Node* canvas, GameManagar& gm) {
    Node* drive = Hidden(MakePanel(canvas, "DriveCanvas"));
    gm.drive_Canvas = drive;
    Ref<GameManagar> target = &gm;
    gm.startBtn =
        Hidden(MakeKey(drive, "StartButton", {0, 260, 240, 240}, HudIcon::EngineStart, [target] {
                   if (target) target->SetEngine(true);
               })->node());

    Node* controls = Hidden(MakePanel(drive, "DriveControls"));
    gm.drive_controlbtn = controls;
    Node* group = MakePanel(controls, "ButtonGroup");
    gm.buttonToOff = group->Add<ControlGroup>();
    auto* steering = controls->Add<vehicle::MobileSteeringControls>();
    Ref<vehicle::MobileSteeringControls> pad = steering;
    auto hold = [pad](Node* control, bool vehicle::MobileSteeringControls::*flag) {
        control->Add<vehicle::HoldControl>()->onHold = [pad, flag](bool held) {
            if (pad) pad.get()->*flag = held;
        };
    };
    const float arrows = 2 * kArrow + kGap;
    steering->touchButtons =
        MakeRect(group, "TouchSteering", AtEdges(kBottomLeft, kEdge, kEdge, arrows, kArrow));
    const float apart = (kArrow + kGap) / 2;
    hold(MakeKey(steering->touchButtons.get(), "LeftButton", {-apart, 0, kArrow, kArrow},
                 HudIcon::SteerLeft)
             ->node(),
         &vehicle::MobileSteeringControls::leftHeld);
    hold(MakeKey(steering->touchButtons.get(), "RightButton", {apart, 0, kArrow, kArrow},
                 HudIcon::SteerRight)
             ->node(),
         &vehicle::MobileSteeringControls::rightHeld);
    Image* wheel = MakeImage(group, "SteeringWheel", AtEdges(kBottomLeft, kEdge, kEdge, 320, 320),
                             "steering_wheel");
    steering->steeringWheel = wheel->node()->Add<vehicle::SteeringWheelControl>();
    Node* stick = MakeImage(group, "Joystick",
                            AtEdges(kBottomLeft, kEdge + 10, kEdge + 10, 300, 300), "joystick_base")
                      ->node();
    auto* joystick = stick->Add<vehicle::JoystickControl>();
    joystick->knob = MakeImage(stick, "Knob", {0, 0, 120, 120}, "joystick_knob")->node();
    joystick->knob->Get<Image>()->takesPointer = false;
    steering->joystick = joystick;
    steering->gyroHint = MakeImage(group, "GyroHint",
                                   AtEdges(kBottomLeft, kEdge, kEdge, kArrow, kArrow), "tilt_phone")
                             ->node();
    const Box gasBox = AtEdges(kBottomRight, kEdge, kEdge, kPedal, kPedal);
    hold(MakeKey(group, "GasButton", gasBox, HudIcon::Gas)->node(),
         &vehicle::MobileSteeringControls::gasHeld);
    hold(
        MakeKey(group, "BrakeButton",
                AtEdges(kBottomRight, kEdge + kPedal + kGap, kEdge, kBrake, kBrake), HudIcon::Brake)
            ->node(),
        &vehicle::MobileSteeringControls::brakeHeld);

    // Over the gas pedal, where the thumb already is.
    Button* gear = MakeKey(
        controls, "GearButton",
        AtEdges(kBottomRight, kEdge + (kPedal - kKey) / 2, kEdge + kPedal + kGap, kKey, kKey),
        HudIcon::Gear);
    auto* gearbox = gear->node()->Add<vehicle::DashboardGearButton>();
    gm.drive_UIDashboardButton = gearbox;
    Ref<vehicle::DashboardGearButton> box = gearbox;
    gear->clicked.Subscribe([box] {
        if (!box) return;
        vehicle::CarController* car =
            box->car ? box->car.get() : World::Get().FindFirst<vehicle::CarController>();
        box->ChangeGear(car && car->inReverse() ? 0 : 2);
    });
    // The pedal that stays while the other buttons are faded out for the trailer manoeuvre, on
    // the gas pedal's spot: shown only then, so one pedal is ever there.
    Button* race = MakeKey(controls, "RaceButton", gasBox, HudIcon::Gas);
    Hidden(race->node());
    hold(race->node(), &vehicle::MobileSteeringControls::gasHeld);
    gm.raceBtnAnimator = race->node()->Add<Animator>();
    gm.raceBtnAnimator->SetEnabled(false);
    // Its finger on the gas pedal.
    gm.handobject = Hidden(
        MakeImage(controls, "HandHint", AtEdges(kBottomRight, 104, kEdge, 160, 160), "hand_pointer")
            ->node());
    BuildDashboard(controls);
}

// A panel's key: a glyph on a disc with its word under it.
Button* MakePanelKey(Node* panel, const std::string& name, float x, float y, HudIcon icon,
                     const std::string& word, std::function<void()> clicked) {
    return MakeCaptionedKey(panel, name, {x, y, 180, 180}, PanelKeySprite(icon), word,
                            std::move(clicked));
}

// Home, Restart and the way on (Resume or Next), left to right along `y`.
void PanelKeys(Node* panel, GameManagar& gm, float y, const std::string& onName, HudIcon onIcon,
               const std::string& onWord, void (GameManagar::*on)()) {
    MakePanelKey(panel, "HomeButton", -280, y, HudIcon::Home, "Home",
                 HandlerOf(gm, &GameManagar::Homebtnfun));
    MakePanelKey(panel, "RestartButton", 0, y, HudIcon::Restart, "Restart",
                 HandlerOf(gm, &GameManagar::RestartBtnFun));
    MakePanelKey(panel, onName, 280, y, onIcon, onWord, HandlerOf(gm, on));
}

void BuildWinPanel(Node* canvas, GameManagar& gm) {
    // A veil that dims the HUD under it, the level still showing round the card.
    Node* win = Hidden(MakePanel(canvas, "WinPanel"));
    MakeVeil(win);
    gm.winPanel = win;
    MakeCard(win, {0, 0, 1100, 840}, "LEVEL COMPLETE", 64);
    MakeImage(win, "Stars", {0, -222, 390, 130}, "win_stars")->takesPointer = false;
    // The level's coins on a plate of their own, large: what the run paid.
    SpriteKinds::Put("reward_plate", SpriteKind::Rounded);
    MakeImage(win, "RewardPlate", {0, -30, 600, 150}, "reward_plate", kTileColor);
    MakeText(win, "LevelCoinsLabel", {0, -128, 600, 44}, "Level reward", 34,
             {0.8f, 0.85f, 0.95f, 1});
    MakeImage(win, "LevelCoinIcon", {-150, -30, 110, 110}, "coin");
    gm.leveltextcom =
        MakeText(win, "LevelCoinsText", {90, -30, 320, 120}, "0", 84, {1.0f, 0.84f, 0.3f, 1});
    gm.leveltextcom->alignment = TextAlign::Left;
    // The balance it went into, smaller, under the plate.
    Text* totalWords = MakeText(win, "TotalCoinsLabel", {-120, 90, 340, 60}, "Total coins", 40,
                                {0.8f, 0.85f, 0.95f, 1});
    totalWords->alignment = TextAlign::Right;
    MakeImage(win, "TotalCoinIcon", {90, 90, 56, 56}, "coin");
    gm.totalcointextcom =
        MakeText(win, "TotalCoinsText", {250, 90, 240, 60}, "0", 48, Color::White());
    gm.totalcointextcom->alignment = TextAlign::Left;
    PanelKeys(win, gm, 215, "NextButton", HudIcon::Skip, "Next", &GameManagar::NextBtnFun);
}

void BuildPausePanel(Node* canvas, GameManagar& gm) {
    Node* pause = Hidden(MakePanel(canvas, "PausePanel"));
    MakeVeil(pause, {0.02f, 0.03f, 0.06f, 0.7f});
    gm.pausePanel = pause;
    MakeCard(pause, {0, 0, 1000, 560}, "PAUSED", 64);
    PanelKeys(pause, gm, 30, "ResumeButton", HudIcon::Resume, "Resume", &GameManagar::ResumeBtnfun);
}

void BuildPanels(Node* canvas, GameManagar& gm) {
    BuildWinPanel(canvas, gm);
    BuildPausePanel(canvas, gm);

    gm.failPanel = Hidden(MakePanel(canvas, "FailPanel", "panel", {0, 0, 0, 0.7f}));
    gm.blackPanel = Hidden(MakePanel(canvas, "BlackPanel", "", Color::Black()));
    gm.blackPanel->Add<trundlo::ScreenFade>();
}

}  // namespace

Node* BuildGameplayCanvas(GameManagar& gm) {
    Node* canvas = MakeCanvas("GameplayCanvas");
    gm.main_Canvas = canvas;
    // Later siblings draw over earlier ones, so the panels must be built last for their dark
    // backdrops to cover the HUD and the pedals.
    BuildHud(canvas, gm);
    BuildDriveCanvas(canvas, gm);
    BuildPanels(canvas, gm);
    return canvas;
}

}  // namespace content
