/*
 * Fills the book that maps sprite names to pictures, and the table that maps names to shape kinds.
 * FillPictureBook stores the menu's pictures and ends by calling FillGameplayPictures, so one call
 * covers both; FillSpriteKinds is not part of it and needs its own call. Put is handed a finished
 * picture, while the trucks and the panels' keys go in through PutLater as functions that build
 * theirs.
 */
#include "content/menu/MenuData.h"
#include "content/menu/ShowroomLight.h"
#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

void FillGameplayPictures() {
    auto hand = HandPicture();
    PictureBook::Put("hand", hand);
    PictureBook::Put("hand_pointer", hand);
    PictureBook::Put("steering_wheel", SteeringWheelPicture());
    PictureBook::Put("tilt_phone", TiltPhonePicture());
    PictureBook::Put("joystick_base", JoystickBasePicture());
    PictureBook::Put("joystick_knob", JoystickKnobPicture());
    // Walks the enum by value, so HudIcon must run from 0 to kHudIcons - 1 without gaps.
    for (int i = 0; i < kHudIcons; ++i) {
        auto icon = static_cast<HudIcon>(i);
        PictureBook::Put(HudSprite(icon), HudPicture(icon));
        // icon is captured by value, as the loop's variable is gone once this pass ends.
        PictureBook::PutLater(PanelKeySprite(icon), [icon] { return PanelKeyPicture(icon); });
    }
    PictureBook::Put("win_stars", WinStarsPicture());
}

void FillSpriteKinds() {
    static const std::pair<const char*, SpriteKind> kinds[] = {
        {"panel", SpriteKind::Rounded},
        {"panel_dim", SpriteKind::Rounded},
        {"panel_card", SpriteKind::Rounded},
        {"hint_panel", SpriteKind::Rounded},
        {"dash_panel", SpriteKind::Rounded},
        {"gear_button", SpriteKind::Rounded},
        {"ad_timer_panel", SpriteKind::Rounded},
        {"coin", SpriteKind::Coin},
        {"lock", SpriteKind::Lock},
        {"reward_lock", SpriteKind::Lock},
        {"route_arrow", SpriteKind::Arrow},
    };
    for (const auto& [sprite, kind] : kinds) SpriteKinds::Put(sprite, kind);
}

void FillPictureBook(const MenuData& data) {
    // A flag that FlagPicture doesn't draw gives nullptr and gets no entry here.
    for (const std::string& flag : data.flags)
        if (auto picture = FlagPicture(flag)) PictureBook::Put(flag, picture);
    // PortraitPicture wraps its index, so a fifth avatar shares the first one's look.
    for (std::size_t i = 0; i < data.avatars.size(); ++i)
        PictureBook::Put(data.avatars[i], PortraitPicture(i));
    // The function holds its own copies of shape and paint, so it doesn't refer back to the
    // truck's entry in data.
    for (const TruckEntry& truck : data.trucks)
        PictureBook::PutLater(truck.sprite, [shape = truck.shape, paint = truck.paint] {
            return TruckPicture(shape, paint, ShowroomLighting());
        });
    for (int day = 0; day < static_cast<int>(data.rewardCoins.size()); ++day)
        for (RewardState s : {RewardState::Locked, RewardState::Ready, RewardState::Claimed})
            PictureBook::Put(CoinStackSprite(day, s), CoinStackPicture(day, s));
    // The mark on a day that can be claimed now: a golden star.
    auto star = std::make_shared<Picture>();
    star->Star(0.5f, 0.52f, 0.48f, {1, 0.85f, 0.2f, 1});
    PictureBook::Put("reward_tap", star);
    // Modes count from 1, the weathers below from 0.
    for (int mode = 1; mode <= kModes; ++mode)
        PictureBook::Put(ModeSprite(mode), ModePicture(mode));
    for (int w = 0; w < kWeathers; ++w) PictureBook::Put(WeatherSprite(w), WeatherPicture(w));
    PictureBook::Put(data.levelLockSprite, LevelButtonPicture(LevelBadge::Lock));
    PictureBook::Put(data.levelCompleteSprite, LevelButtonPicture(LevelBadge::Complete));
    PictureBook::Put(data.levelPlaySprite, LevelButtonPicture(LevelBadge::Play));
    FillGameplayPictures();
}

}  // namespace content
