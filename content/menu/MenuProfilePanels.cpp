// The profile flow (profile, avatar, flag, summary, privacy) and the intro's skip button.
#include <algorithm>

#include "content/ads/RewardButtons.h"
#include "content/menu/MenuSceneParts.h"

namespace content {

using namespace engine;
using trundlo::MainMenuManager;

namespace {
constexpr Color kLabelColor = Color::White();

// A card wide enough for a row of `count` pictures, 1200 units at the least.
Box RowCard(std::size_t count) {
    // Each picture takes 220 units, and 200 more are left for the margins. Four pictures need 1080
    // and get the 1200 minimum; five get 1300.
    return {0, 0, std::max(1200.0f, 220.0f * static_cast<float>(count) + 200), 960};
}

// A row of picture buttons, each with a hidden selection mark, appended to `out` by `make`.
template <class Entry, class Make>
void PictureRow(const MenuBuild& b, Node* panel, const std::string& prefix,
                const std::vector<std::string>& sprites,
                std::function<void(MainMenuManager&, int)> choose, std::vector<Entry>& out,
                Make make) {
    // The position in `sprites` is also the number passed to `choose`, so reordering the list
    // changes which index a picture stands for.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        int index = static_cast<int>(i);
        // Centres the row on the panel. The sum is done in floats so an even count lands on half
        // steps: four pictures stand at -330, -110, 110 and 330, five run from -440 to 440.
        float x = (static_cast<float>(i) - (static_cast<float>(sprites.size()) - 1) / 2) * 220;
        // `choose` is copied into each button's handler, because the handlers are kept after this
        // function returns.
        Button* button = b.MenuButton(
            panel, prefix + std::to_string(i), {x, 0, 200, 200}, "",
            [choose, index](MainMenuManager& mm) { choose(mm, index); }, sprites[i]);
        // PlayerProfile and FlagProfile are separate types, so `make` builds the right one from
        // the same three parts.
        out.push_back(make(button, MakeHighlight(button->node()), sprites[i]));
    }
}
}  // namespace

// Builds the five cards of the flow, all inactive, then the skip button on its own canvas. The
// menu receives the panels and the widgets it works with through its fields. The avatar and flag
// lists must each hold at least one entry, since their first elements are read without a check.
void BuildProfilePanels(const MenuBuild& b) {
    MainMenuManager& m = *b.menu;

    Node* profile = MakeCardPanel(b.canvas, "ProfilePanel", {0, 0, 1300, 960}, "YOUR PROFILE");
    m.profilepanel = profile;
    m.playerNameProfile = MakeInputField(profile, "NameInput", {0, -220, 700, 100}, "Your name");
    m.playerNameProfile->characterLimit = 20;
    m.ageSlider =
        MakeSlider(profile, "AgeSlider", {-60, -60, 700, 60}, b.data.ageMin, b.data.ageMax, false);
    // Sets the starting age without raising the slider's change notice. The age text beside it is
    // created blank.
    m.ageSlider->SetValueWithoutNotify(b.data.ageValue);
    m.ageTextslider = MakeText(profile, "AgeText", {380, -60, 140, 60}, "", 44, kLabelColor);
    // Right-aligned, the word ends at x -450, 40 units short of the slider, whose left edge is at
    // -410.
    MakeText(profile, "AgeLabel", {-520, -60, 140, 60}, "Age", 44, kLabelColor)->alignment =
        TextAlign::Right;
    // The order counts: the first entry belongs to Gender(0) and the second to Gender(1).
    m.Genderbtn.emplace_back(b.MenuButton(profile, "MaleBtn", {-200, 120, 300, 110}, "MALE",
                                          [](MainMenuManager& mm) { mm.Gender(0); }));
    m.Genderbtn.emplace_back(b.MenuButton(profile, "FemaleBtn", {200, 120, 300, 110}, "FEMALE",
                                          [](MainMenuManager& mm) { mm.Gender(1); }));
    // These two buttons have no highlight node like the picture rows. Their tick follows the
    // button's scale and shows above 1.01, so whatever enlarges the chosen button also marks it.
    for (Node* button : {m.Genderbtn[0]->node(), m.Genderbtn[1]->node()}) MarkWhenEnlarged(button);
    b.MenuButton(profile, "SaveBtn", {0, 380, 360, 110}, "SAVE",
                 [](MainMenuManager& mm) { mm.Profilepanel(); });

    // Sized from the same list that fills the row. The back button below takes this Box as well,
    // so it stays at the card's left end however wide the card grows.
    const Box avatarCard = RowCard(b.data.avatars.size());
    Node* avatar = MakeCardPanel(b.canvas, "AvatarPanel", avatarCard, "CHOOSE A PICTURE");
    m.Avaterpanel = avatar;
    PictureRow(
        b, avatar, "Avatar", b.data.avatars, [](MainMenuManager& mm, int i) { mm.PlayerImage(i); },
        m.playerProfile,
        [](Button* button, Node* mark, const std::string& sprite) {
            return trundlo::PlayerProfile{button, mark, sprite};
        });
    b.MenuButton(avatar, "SaveBtn", {0, 380, 360, 110}, "SAVE",
                 [](MainMenuManager& mm) { mm.PlayerSelectBtn(); });
    MakeBackButton(b, avatar, avatarCard, [](MainMenuManager& mm) { mm.BackToPlayerprofile(); });

    const Box flagCard = RowCard(b.data.flags.size());
    Node* flag = MakeCardPanel(b.canvas, "FlagPanel", flagCard, "CHOOSE YOUR FLAG");
    m.FlagPanel = flag;
    // The preview starts with the first flag in the list.
    m.flageImage = MakeImage(flag, "FlagImage", {0, -250, 240, 160}, b.data.flags.front());
    PictureRow(
        b, flag, "Flag", b.data.flags, [](MainMenuManager& mm, int i) { mm.FlagSelection(i); },
        m.flagProfile,
        [](Button* button, Node* mark, const std::string& sprite) {
            return trundlo::FlagProfile{button, mark, sprite};
        });
    b.MenuButton(flag, "SaveBtn", {0, 380, 360, 110}, "SAVE",
                 [](MainMenuManager& mm) { mm.CloseFlagpanel(); });
    MakeBackButton(b, flag, flagCard, [](MainMenuManager& mm) { mm.BackToavterpanel(); });

    Node* info = MakeCardPanel(b.canvas, "PlayerInfoPanel", {0, 0, 1100, 960}, "YOUR DETAILS");
    m.playerinfo = info;
    m.playerimage = MakeImage(info, "PlayerImage", {0, -220, 220, 220}, b.data.avatars.front());
    m.nametext = MakeText(info, "NameText", {0, -40, 700, 80}, "", 52, kLabelColor);
    // The label is right-aligned in a box ending at x -10 and the number left-aligned in one
    // starting at 10, so the pair meets at the middle of the card whatever the number's length.
    Text* ageLabel = MakeText(info, "AgeLabel", {-110, 50, 200, 70}, "Age", 44, kLabelColor);
    ageLabel->alignment = TextAlign::Right;
    m.agetext = MakeText(info, "AgeText", {110, 50, 200, 70}, "", 44, kLabelColor);
    m.agetext->alignment = TextAlign::Left;
    m.gendertext = MakeText(info, "GenderText", {0, 130, 700, 70}, "", 44, kLabelColor);
    b.MenuButton(info, "ContinueBtn", {0, 380, 360, 110}, "CONTINUE",
                 [](MainMenuManager& mm) { mm.Playerinfo(); });

    // Unlike the avatar and flag cards, this one gets no back button; ACCEPT is its single
    // control.
    Node* privacy = MakeCardPanel(b.canvas, "PrivacyPanel", {0, 0, 1500, 800}, "PRIVACY");
    m.privacyPanel = privacy;
    Text* notice = MakeText(privacy, "Notice", {0, -30, 1300, 360},
                            "We show adverts and count how the game is played to keep it free. "
                            "Your choices stay on this phone.",
                            40, kLabelColor);
    // The notice is too long for one line of its 1300-unit box at this size, so it has to wrap.
    notice->wordWrap = true;
    b.MenuButton(privacy, "AcceptBtn", {0, 290, 360, 110}, "ACCEPT",
                 [](MainMenuManager& mm) { mm.ClosePrivacyBtn(); });

    // The intro hides the menu's canvas, so its skip button sits on a canvas of its own.
    Node* introCanvas = MakeCanvas("IntroCanvas", 5);
    // Anchored to the bottom right corner: with its centre 160 and 90 units in, the 240 by 100
    // button keeps 40 units from both edges.
    Button* skipButton = b.MenuButton(introCanvas, "SkipBtn", {-160, -90, 240, 100, {1, 1}}, "SKIP",
                                      [](MainMenuManager& mm) { mm.Skipbtnfun(); });
    // Starts hidden; the menu gets the node through m.skipbnt below. The button is also tied to
    // the rewarded advert being ready, a condition separate from whether it is shown.
    skipButton->node()->Activate(false);
    LockUntilRewardReady(skipButton);
    m.skipbnt = skipButton->node();
}

}  // namespace content
