#include "content/ads/RewardButtons.h"
#include "content/gameplay/GameplaySceneParts.h"
#include "content/kit/UiKit.h"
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
std::function<void()> Call(GameManagar& gm, void (GameManagar::*handler)()) {
    Ref<GameManagar> target = &gm;
    return [target, handler] {
        if (GameManagar* g = target.get()) (g->*handler)();
    };
}

Node* Hidden(Node* o) {
    o->Activate(false);
    return o;
}

void BuildHud(Node* canvas, GameManagar& gm) {
    Node* hud = MakePanel(canvas, "HudPanel");
    // Empty until the level is set up: there is no level "0" to show during the intro.
    gm.levelnoText = MakeText(hud, "LevelText", {0, -480, 400, 80}, "", 48, Color::White());
    MakeButton(hud, "PauseButton", {860, -470, 120, 100}, "II",
               Call(gm, &GameManagar::PauseBtnffun));
    MakeButton(hud, "RespawnButton", {860, -340, 120, 100}, "Reset",
               Call(gm, &GameManagar::RewaredRespawner));
    MakeButton(hud, "MusicPauseButton", {-860, -470, 120, 90}, "Music",
               Call(gm, &GameManagar::PauseFun));
    MakeButton(hud, "MusicNextButton", {-730, -470, 120, 90}, ">>",
               Call(gm, &GameManagar::NextMusic));
    MakeButton(hud, "MusicPreviousButton", {-600, -470, 120, 90}, "<<",
               Call(gm, &GameManagar::PreviousMusic));
    Ref<GameManagar> target = &gm;
    const char* weathers[] = {"Sunny", "Autumn", "Rain"};
    for (int i = 0; i < 3; ++i) {
        Button* weather = MakeButton(hud, std::string("Weather") + weathers[i] + "Button",
                                     {-860, -340 + 110.0f * i, 160, 90}, weathers[i], [target, i] {
                                         if (target) target->WeatherChange(i);
                                     });
        if (i > 0) LockUntilRewardReady(weather);  // sunny is free; the others cost an advert
    }
    gm.turnleftmove =
        Hidden(MakeImage(hud, "TurnLeftHint", {-300, -200, 200, 200}, "turn_left")->node());
    gm.turnrightmove =
        Hidden(MakeImage(hud, "TurnRightHint", {300, -200, 200, 200}, "turn_right")->node());
    Button* skip = MakeButton(hud, "SkipButton", {800, 450, 220, 100}, "Skip",
                              Call(gm, &GameManagar::SkipBtn));
    LockUntilRewardReady(skip);
    gm.Skipbtn = Hidden(skip->node());
    gm.MidTimeSkipbtn = MakeButton(hud, "MidSkipButton", {800, 450, 220, 100}, "Skip");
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
    gm.startBtn = Hidden(MakeButton(drive, "StartButton", {0, 300, 300, 120}, "Start", [target] {
                             if (target) target->SetEngine(true);
                         })->node());

    Node* controls = Hidden(MakeRect(drive, "DriveControls", {0, 0, 1920, 1080}));
    gm.drive_controlbtn = controls;
    Node* group = MakeRect(controls, "ButtonGroup", {0, 0, 1920, 1080});
    gm.buttonToOff = group->Add<ControlGroup>();
    auto* steering = controls->Add<vehicle::MobileSteeringControls>();
    Ref<vehicle::MobileSteeringControls> pad = steering;
    auto hold = [pad](Node* control, bool vehicle::MobileSteeringControls::*flag) {
        control->Add<vehicle::HoldControl>()->onHold = [pad, flag](bool held) {
            if (pad) pad.get()->*flag = held;
        };
    };
    steering->touchButtons = MakeRect(group, "TouchSteering", {-650, 380, 500, 200});
    hold(MakeButton(steering->touchButtons.get(), "LeftButton", {-120, 0, 200, 180}, "<")->node(),
         &vehicle::MobileSteeringControls::leftHeld);
    hold(MakeButton(steering->touchButtons.get(), "RightButton", {120, 0, 200, 180}, ">")->node(),
         &vehicle::MobileSteeringControls::rightHeld);
    Image* wheel = MakeImage(group, "SteeringWheel", {-650, 330, 320, 320}, "steering_wheel");
    steering->steeringWheel = wheel->node()->Add<vehicle::SteeringWheelControl>();
    Node* stick = MakeImage(group, "Joystick", {-650, 330, 300, 300}, "joystick_base")->node();
    auto* joystick = stick->Add<vehicle::JoystickControl>();
    joystick->knob = MakeImage(stick, "Knob", {0, 0, 120, 120}, "joystick_knob")->node();
    joystick->knob->Get<Image>()->takesPointer = false;
    steering->joystick = joystick;
    steering->gyroHint = MakeImage(group, "GyroHint", {-650, 380, 200, 200}, "tilt_phone")->node();
    hold(MakeButton(group, "GasButton", {800, 380, 200, 220}, "Gas")->node(),
         &vehicle::MobileSteeringControls::gasHeld);
    hold(MakeButton(group, "BrakeButton", {560, 400, 200, 180}, "Brake")->node(),
         &vehicle::MobileSteeringControls::brakeHeld);

    Button* gear = MakeButton(controls, "GearButton", {800, 120, 160, 120}, "D/R");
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
    Button* race = MakeButton(controls, "RaceButton", {800, 380, 200, 220}, "Race");
    Hidden(race->node());
    hold(race->node(), &vehicle::MobileSteeringControls::gasHeld);
    gm.raceBtnAnimator = race->node()->Add<Animator>();
    gm.raceBtnAnimator->SetEnabled(false);
    gm.handobject =
        Hidden(MakeImage(controls, "HandHint", {700, 300, 160, 160}, "hand_pointer")->node());
    BuildDashboard(controls);
}

void BuildPanels(Node* canvas, GameManagar& gm) {
    // A veil that dims the HUD under it, the level still showing round the card.
    Node* win = Hidden(MakePanel(canvas, "WinPanel", "panel", {0, 0, 0, 0.6f}));
    gm.winPanel = win;
    MakeImage(win, "Card", {0, -40, 1100, 700}, "panel_card", {0.08f, 0.1f, 0.16f, 0.88f});
    MakeText(win, "Title", {0, -300, 900, 120}, "LEVEL COMPLETE", 80, {0.95f, 0.75f, 0.2f, 1});
    // Each number has its words beside it and a coin before it.
    const Color words{0.8f, 0.85f, 0.95f, 1};
    Text* levelWords =
        MakeText(win, "LevelCoinsLabel", {-230, -120, 460, 80}, "Level reward", 48, words);
    Text* totalWords =
        MakeText(win, "TotalCoinsLabel", {-230, 0, 460, 80}, "Total coins", 48, words);
    levelWords->alignment = totalWords->alignment = TextAlign::Right;
    MakeImage(win, "LevelCoinIcon", {70, -120, 64, 64}, "coin");
    MakeImage(win, "TotalCoinIcon", {70, 0, 64, 64}, "coin");
    gm.leveltextcom =
        MakeText(win, "LevelCoinsText", {300, -120, 360, 80}, "0", 60, Color::White());
    gm.totalcointextcom =
        MakeText(win, "TotalCoinsText", {300, 0, 360, 80}, "0", 60, Color::White());
    gm.leveltextcom->alignment = gm.totalcointextcom->alignment = TextAlign::Left;
    MakeButton(win, "NextButton", {300, 250, 260, 110}, "Next", Call(gm, &GameManagar::NextBtnFun));
    MakeButton(win, "RestartButton", {0, 250, 260, 110}, "Restart",
               Call(gm, &GameManagar::RestartBtnFun));
    MakeButton(win, "HomeButton", {-300, 250, 260, 110}, "Home",
               Call(gm, &GameManagar::Homebtnfun));

    Node* pause = Hidden(MakePanel(canvas, "PausePanel", "panel", {0, 0, 0, 0.7f}));
    gm.pausePanel = pause;
    MakeText(pause, "Title", {0, -300, 900, 120}, "PAUSED", 80, Color::White());
    MakeButton(pause, "ResumeButton", {300, 150, 260, 110}, "Resume",
               Call(gm, &GameManagar::ResumeBtnfun));
    MakeButton(pause, "RestartButton", {0, 150, 260, 110}, "Restart",
               Call(gm, &GameManagar::RestartBtnFun));
    MakeButton(pause, "HomeButton", {-300, 150, 260, 110}, "Home",
               Call(gm, &GameManagar::Homebtnfun));

    gm.failPanel = Hidden(MakePanel(canvas, "FailPanel", "panel", {0, 0, 0, 0.7f}));
    gm.blackPanel = Hidden(MakePanel(canvas, "BlackPanel", "", Color::Black()));
    gm.blackPanel->Add<trundlo::ScreenFade>();
}

}  // namespace

Node* BuildGameplayCanvas(GameManagar& gm) {
    Node* canvas = MakeCanvas("GameplayCanvas");
    gm.main_Canvas = canvas;
    BuildHud(canvas, gm);
    BuildDriveCanvas(canvas, gm);
    BuildPanels(canvas, gm);
    return canvas;
}

}  // namespace content
