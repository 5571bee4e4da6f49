// The daily-reward panel, its button on the main panel, and the coin animation.
#include <algorithm>

#include "content/menu/MenuSceneParts.h"
#include "content/pictures/Pictures.h"
#include "content/widgets/LabelEcho.h"
#include "game/ui/CoinAnimationManager.h"

namespace content {

using namespace engine;
using trundlo::DailyRewardManager;
using trundlo::MainMenuManager;

namespace {
constexpr Color kLabelColor = Color::White();

// Hands the coin manager all it works with: a template for one coin, the node the coins go under,
// their end point, the balance text and a sound. It reads the main panel and the coin text from
// b.menu, so both must be set before this runs.
void BuildCoinAnimation(const MenuBuild& b) {
    Node* host = Node::Create("CoinAnimationManager");
    auto* coins = host->Add<trundlo::CoinAnimationManager>();
    Node* canvas = b.canvas;
    // The lambda captures nothing, so it can still be run after this function and its `b` are
    // gone.
    coins->coinPrefab = std::make_shared<Template>("Coin", [] {
        Node* coin = Node::Create("Coin");
        auto* rt = coin->Add<UiRect>();
        rt->size = {60, 60};
        rt->placedAtPosition = true;  // it flies by its position
        coin->Add<Image>()->sprite = "coin";
        return coin;
    });
    coins->coinParant = canvas;
    // Without a main panel the end point keeps its default value.
    if (b.menu->mainMenuPanel) coins->coinEnd = b.menu->mainMenuPanel->Find("CoinIcon");
    coins->coinText = b.menu->coinTxt;
    coins->audioSource = host->Add<AudioSource>();
    coins->coinSound = std::make_shared<AudioClip>(AudioClip{"coin_clink", 0.3f, SoundKind::Coin});
}
}  // namespace

void BuildDailyRewardPanel(const MenuBuild& b) {
    // b.daily is dereferenced at once, so the manager must exist before this builder is called.
    DailyRewardManager& d = *b.daily;

    // It opens over whatever is up, the first run's profile form too: its veil hides all of it,
    // and it shows the balance where the main panel has it, for the claimed coins to fly to.
    Node* panel = MakeHiddenPanel(b.canvas, "DailyRewardPanel", kVeilColor);
    MakeVeil(panel, {0.02f, 0.04f, 0.07f, 1});
    d.panel = panel;
    // Each day takes 230 units and the sides share 150: seven days give 1760. Few days fall back
    // to 1200, as four would give only 1070.
    const float width =
        std::max(1200.0f, 230.0f * static_cast<float>(b.data.rewardCoins.size()) + 150);
    MakeCard(panel, {0, 40, width, 920}, "DAILY REWARD");
    // Measured from the parent's top right corner: on a 1920 canvas the icon spans 1560 to 1620,
    // and the balance beside it starts at 1630.
    MakeImage(panel, "CoinIcon", {-330, 60, 60, 60, {1, 0}}, "coin");
    Text* balance = MakeText(panel, "CoinsText", {-160, 60, 260, 80, {1, 0}}, "", 60, kLabelColor);
    // The label starts empty and takes the menu's coin text as its source, so coinTxt has to be
    // set by now.
    balance->node()->Add<LabelEcho>()->source = b.menu->coinTxt;
    Text* timer = MakeText(panel, "TimerText", {0, -240, 1000, 80}, "", 48, kLabelColor);
    timer->richText = true;
    d.timerText = timer;
    for (std::size_t i = 0; i < b.data.rewardCoins.size(); ++i) {
        // Centres the row whatever its length: with seven days the first sits at -690, the fourth
        // at 0 and the last at 690.
        float x =
            (static_cast<float>(i) - (static_cast<float>(b.data.rewardCoins.size()) - 1) / 2) * 230;
        SpriteKinds::Put("reward_day", SpriteKind::Rounded);
        Button* button = MakeButton(panel, "Day" + std::to_string(i + 1), {x, 40, 210, 260}, "", {},
                                    "reward_day", {0.26f, 0.38f, 0.56f, 1});
        // Days start locked, which matches the Locked picture given to the icon below. The button
        // also gets an empty click handler here.
        button->interactable = false;
        Node* host = button->node();
        trundlo::RewardButton day;
        day.button = button;
        // Sprites count days from 0, while node names and labels count from 1.
        const int n = static_cast<int>(i);
        day.icon =
            MakeImage(host, "Icon", {0, -10, 160, 140}, CoinStackSprite(n, RewardState::Locked));
        // Under the day's name, at the coins' corner: the name stays whole.
        day.imagelock = MakeImage(host, "Lock", {72, -52, 52, 52}, "reward_lock");
        Image* hand = MakeImage(host, "Hand", {70, 90, 70, 70}, "hand");
        hand->node()->Activate(false);
        day.handicon = hand->node();
        MakeText(host, "DayText", {0, -110, 200, 40}, "Day " + std::to_string(i + 1), 30,
                 kLabelColor);
        MakeText(host, "CoinsText", {0, 100, 200, 50}, std::to_string(b.data.rewardCoins[i]), 36,
                 kLabelColor);
        // All three pictures are of the same day's stack, so a change of state can swap the sprite
        // alone.
        day.lockedSprite = CoinStackSprite(n, RewardState::Locked);
        day.readySprite = CoinStackSprite(n, RewardState::Ready);
        day.claimedSprite = CoinStackSprite(n, RewardState::Claimed);
        day.lacksprite = "reward_lock";
        day.clicksprite = "reward_tap";
        day.coinAmount = b.data.rewardCoins[i];
        day.cashtarget = host;
        // Pushed in the order of rewardCoins, so a button's place in the list is its day.
        d.rewardButtons.push_back(day);
    }
    Button* close = b.MenuButton(panel, "CloseBtn", {0, 380, 300, 110}, "CLOSE",
                                 [](MainMenuManager& mm) { mm.dailyclosebtn(); });
    // The button now carries two handlers, one for the menu and one for the reward manager.
    // Dropping either leaves one of them untold of the press.
    b.BindDaily(close, [](DailyRewardManager& dd) { dd.ClosePanel(); });

    // With no main panel there is no button to open this one, and timerTextButton is left unset.
    if (Node* main = b.menu->mainMenuPanel.get()) {
        Button* open = b.MenuButton(main, "DailyRewardBtn", {-560, 250, 300, 110, {0.5f, 0.5f}},
                                    "DAILY", [](MainMenuManager& mm) { mm.DailyRewardBtn(); });
        b.BindDaily(open, [](DailyRewardManager& dd) { dd.OpenPanel(); });
        d.timerTextButton =
            MakeText(open->node(), "Countdown", {0, 80, 320, 40}, "", 26, kLabelColor);
    }

    // Needs nothing of the panel above, only the canvas and what b.menu holds.
    BuildCoinAnimation(b);
}

}  // namespace content
