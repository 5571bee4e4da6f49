#pragma once
// The interface's pictures, drawn in code into the picture book: country flags, the profile's
// portraits, truck thumbnails, the daily reward's coin stacks, the level grid's badges, the
// guiding hand and the driving controls' keys.
#include <memory>
#include <string>
#include <vector>

#include "content/models/TruckShape.h"
#include "platform/engine/Lighting.h"
#include "platform/engine/ui/Picture.h"

namespace content {

// The flag of the country a sprite such as "flag_turkey" names; nullptr when not one we draw.
std::shared_ptr<const engine::Picture> FlagPicture(const std::string& sprite);
// The countries FlagPicture draws, as their sprite names.
const std::vector<std::string>& DrawnFlags();

// A head-and-shoulders portrait; `index` picks one of the four looks.
std::shared_ptr<const engine::Picture> PortraitPicture(std::size_t index);

// A truck seen three-quarter from the front as the showroom shows it, from its model, each
// face shaded as `light` shades it.
std::shared_ptr<const engine::Picture> TruckPicture(const models::TruckShape& shape,
                                                    engine::Color paint,
                                                    const engine::Lighting& light);

// A stack of coins for a reward day (0-based): one coin more each day.
enum class RewardState { Locked, Ready, Claimed };
std::shared_ptr<const engine::Picture> CoinStackPicture(int day, RewardState state);
std::string CoinStackSprite(int day, RewardState state);

// A level button: plain, with a padlock, a tick or a play arrow in its corner.
enum class LevelBadge { Lock, Complete, Play };
std::shared_ptr<const engine::Picture> LevelButtonPicture(LevelBadge badge);

std::shared_ptr<const engine::Picture> HandPicture();
std::shared_ptr<const engine::Picture> SteeringWheelPicture();
std::shared_ptr<const engine::Picture> TiltPhonePicture();
// The on-screen joystick's round base and its knob.
std::shared_ptr<const engine::Picture> JoystickBasePicture();
std::shared_ptr<const engine::Picture> JoystickKnobPicture();

// The driving screen's controls, each a picture with no word on it.
enum class HudIcon {
    Pause,
    Music,
    MusicOff,
    MusicNext,
    MusicPrevious,
    Sun,
    Leaves,
    Rain,
    Reset,
    Gear,
    Gas,
    Brake,
    SteerLeft,
    SteerRight,
    EngineStart,
    Skip,
    // The panels' keys.
    Resume,
    Restart,
    Home,
    Yes,
    No
};
inline constexpr int kHudIcons = 21;
std::string HudSprite(HudIcon icon);
std::shared_ptr<const engine::Picture> HudPicture(HudIcon icon);
// The same glyph on a solid disc, so the key reads on a panel's card: green for the way on
// (resume, next, yes), blue for the others.
std::string PanelKeySprite(HudIcon icon);
std::shared_ptr<const engine::Picture> PanelKeyPicture(HudIcon icon);

// The picture on a choice's card: a game mode (1 or 2) or a weather (by its value).
std::string ModeSprite(int mode);
std::shared_ptr<const engine::Picture> ModePicture(int mode);
std::string WeatherSprite(int weather);
std::shared_ptr<const engine::Picture> WeatherPicture(int weather);
inline constexpr int kModes = 2, kWeathers = 3;
// Three gold stars in a fan, the middle one raised: a level won.
std::shared_ptr<const engine::Picture> WinStarsPicture();

struct MenuData;
// The kinds of the sprites content draws as shapes (buttons, panels, coins, locks, arrows).
void FillSpriteKinds();
// The gameplay screen's pictures (the guiding hand, the controls).
void FillGameplayPictures();
// Fills the book with every picture the menu's and the gameplay's sprites name.
void FillPictureBook(const MenuData& data);

}  // namespace content
