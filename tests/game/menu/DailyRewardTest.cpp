/*
 * Drives the daily reward panel through a seven-day or shorter cycle, with the claim state in
 * Prefs and the coins in DataManager. A test first stores the state it needs, then StartRewards
 * builds the nodes and steps one frame so that Start runs, and taps, clock changes and further
 * frames follow. WallClock moves only when a test sets or advances it; stepping frames gives the
 * component time to react but does not age a claim. The storage tests restore, block or edit
 * GameData.json and prefs.json to stop a claim between its two writes. The closing tests check the
 * stored time format and the countdown text on their own.
 */
#include <chrono>

#include "game/core/DataManager.h"
#include "game/core/PendingPayment.h"
#include "game/menu/ClaimTime.h"
#include "game/menu/DailyRewardManager.h"
#include "game/menu/StoredStateReadBack.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::chrono;
using testing_support::EngineTest;
using testing_support::TestEpoch;
using trundlo::DailyRewardManager;

// There is no SetUp here: each test calls StartRewards itself, because Prefs and the wall clock
// often have to be prepared before the first frame reads them.
class DailyRewardTest : public EngineTest {
  protected:
    // Builds a cycle of `days` days paying 100, 200, ... coins; Start runs on the next frame.
    void Build(int days = 7) {
        Node* host = Node::Create("DailyRewards");
        rewards = host->Add<DailyRewardManager>();
        Node* panel = Node::Create("Panel");
        // Starts hidden, so a test that finds the panel active knows that the component opened it.
        panel->Activate(false);
        rewards->panel = panel;
        rewards->timerText = Node::Create("Timer", panel)->Add<Text>();
        rewards->timerTextButton = Node::Create("ButtonTimer")->Add<Text>();
        for (int i = 0; i < days; ++i) {
            Node* b = Node::Create("Day" + std::to_string(i), panel);
            trundlo::RewardButton day;
            day.button = b->Add<Button>();
            day.icon = Node::Create("Icon", b)->Add<Image>();
            day.imagelock = Node::Create("Lock", b)->Add<Image>();
            day.handicon = Node::Create("Hand", b);
            // These words double as state names: Days() reads a day's state from the sprite on its
            // icon.
            day.lockedSprite = "locked";
            day.readySprite = "ready";
            day.claimedSprite = "claimed";
            day.lacksprite = "lack";
            day.clicksprite = "click";
            // Expected balances rest on these amounts: day 0 pays 100, day 1 pays 200 and day 3
            // pays 400, on top of the 100 coins granted at the first run.
            day.coinAmount = 100 * (i + 1);
            day.cashtarget = b;
            rewards->rewardButtons.push_back(day);
        }
    }
    void StartRewards(int days = 7) {
        Build(days);
        Step();
    }
    // "claimed", "ready" or "locked" per day.
    std::vector<std::string> Days() const {
        // Every call is also a check: a day's button may be pressed and its hand shown exactly
        // when the icon says "ready", so a half-refreshed day fails in whichever test reads it.
        std::vector<std::string> out;
        for (auto& d : rewards->rewardButtons) {
            EXPECT_EQ(d.button->interactable, d.icon->sprite == "ready");
            EXPECT_EQ(d.handicon->isActive(), d.icon->sprite == "ready");
            out.push_back(d.icon->sprite);
        }
        return out;
    }
    // Returns whether the button took the click, not whether coins were paid. A locked day gives
    // false, while a claim that fails to save still gives true.
    bool Tap(int day) {
        return rewards->rewardButtons[static_cast<std::size_t>(day)].button->Click();
    }
    // Asks for the instance on each call, because some tests drop it with ResetInstance and need
    // the balance loaded afterwards.
    int Coins() { return _Scripts::DataManager::Instance().Coins(); }

    DailyRewardManager* rewards = nullptr;
};

TEST_F(DailyRewardTest, OnAFreshInstallDayZeroIsClaimableAndThePanelOpens) {
    StartRewards();
    EXPECT_TRUE(rewards->panel->isActive());
    EXPECT_EQ(rewards->timerText->text, "Reward Ready!");
    EXPECT_EQ(Days(), (std::vector<std::string>{"ready", "locked", "locked", "locked", "locked",
                                                "locked", "locked"}));
}

TEST_F(DailyRewardTest, AClaimPaysStoresTheTimeAndCountsDownToTheNextDay) {
    StartRewards();
    ASSERT_TRUE(Tap(0));
    // 100 from the first-run grant plus 100 for day 0.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Prefs::GetInt("RewardIndex"), 1);
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z");
    EXPECT_TRUE(log.Contains("coin = 200"));
    EXPECT_TRUE(rewards->panel->isActive()) << "stays open";
    EXPECT_EQ(Days()[0], "claimed");
    EXPECT_EQ(Days()[1], "locked");

    // One second after the claim, 24:00:00 less 00:00:01 leaves 23:59:59. The frames that follow
    // only redraw the text.
    WallClock::Advance(seconds{1});
    StepSeconds(1);
    EXPECT_EQ(rewards->timerText->text, "Next reward in: 23H:59M:59S");
    EXPECT_EQ(rewards->timerTextButton->text, "READY IN: 23H:59M:59S");

    // Now 24 hours and one second have passed since the claim, so the full day is over.
    WallClock::Advance(hours{24});
    StepSeconds(1);
    EXPECT_EQ(Days()[1], "ready");
    EXPECT_EQ(rewards->timerText->text, "Reward Ready!");
    EXPECT_EQ(rewards->timerTextButton->text, "READY IN: 23H:59M:59S")
        << "keeps its last countdown";
    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(Coins(), 400);
}

TEST_F(DailyRewardTest, AClaimTheStorageDidNotKeepIsClaimableAgainOnceTheFilesAreReadBack) {
    StartRewards();
    ASSERT_EQ(Coins(), 100);  // the first-run grant, saved
    // Both copies are taken after the grant was saved and before the tap, so they hold 100 coins
    // and no claim.
    std::string save = testing_support::ReadDataFile("GameData.json");
    std::string prefs = testing_support::ReadDataFile("prefs.json");
    ASSERT_TRUE(Tap(0));
    // The files go back to what lasting storage held, as a refused copy in a browser leaves them.
    testing_support::WriteDataFile("GameData.json", save);
    testing_support::WriteDataFile("prefs.json", prefs);
    // No frame is stepped between this call and the checks, so it has to refresh the balance, the
    // preferences and the open panel by itself.
    trundlo::ReadStoredStateAgain();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Prefs::GetInt("RewardIndex"), 0);
    EXPECT_EQ(Days()[0], "ready");
    EXPECT_TRUE(log.Contains("Not saved: The browser's storage refused the last change"));
    ASSERT_TRUE(Tap(0));
    EXPECT_EQ(Coins(), 200) << "claimed once, paid once";
}

TEST_F(DailyRewardTest, TappingTheClaimableDayTwicePaysOnce) {
    StartRewards();
    Tap(0);
    Tap(0);
    // Called directly, past the button, so the refusal of a second payment has to hold in
    // ClaimReward and not just in the button's state.
    rewards->ClaimReward();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Prefs::GetInt("RewardIndex"), 1);
}

TEST_F(DailyRewardTest, AfterTheLastDayTheCycleStartsAgainAtOnce) {
    Prefs::SetInt("RewardIndex", 2);
    // 25 hours is one hour more than the wait, so day 2, the last of three, can be claimed at
    // once.
    Prefs::SetString("LastClaim", trundlo::FormatClaimTime(TestEpoch() - hours{25}));
    StartRewards(3);
    ASSERT_TRUE(Tap(2));
    EXPECT_EQ(Prefs::GetInt("RewardIndex"), 0);

    // Removes the nodes but leaves Prefs alone. The wall clock has not moved since the claim, so
    // day 0 is ready with no time passed at all.
    World::Reset();  // the next menu start
    StartRewards(3);
    EXPECT_EQ(Days()[0], "ready") << "day 0 counts as available whatever the time";
}

TEST_F(DailyRewardTest, ClosingThePanelStopsItReopeningUntilTheNextClaim) {
    StartRewards();
    rewards->ClosePanel();
    // The reward is ready during these three seconds, yet the panel has to stay as the player left
    // it.
    StepSeconds(3);
    EXPECT_FALSE(rewards->panel->isActive());
    rewards->OpenPanel();
    Tap(0);
    rewards->ClosePanel();
    // Exactly 24 hours after the claim, which is enough: the wait ends on the full day, not after
    // it.
    WallClock::Advance(hours{24});
    StepSeconds(2);
    EXPECT_FALSE(rewards->panel->isActive()) << "closed since the claim: ready, but not pushed";
    EXPECT_EQ(Days()[1], "ready");
}

TEST_F(DailyRewardTest, AClockSetBackKeepsTheRewardWaitingForTheFullDay) {
    Prefs::SetInt("RewardIndex", 1);
    // The wait ends a day after the stored time, on 3 January at 12:00, which is 48 hours from the
    // test's clock at 1 January 12:00.
    Prefs::SetString("LastClaim", "2026-01-02T12:00:00Z");  // a day ahead of the device
    StartRewards();
    EXPECT_EQ(Days()[1], "locked");
    StepSeconds(1.1);
    EXPECT_EQ(rewards->timerText->text, "Next reward in: 00H:00M:00S")
        << "48 hours left, shown modulo a day";
}

// A claim stored more than a day ahead was made on a wrong clock: it counts as made now. A
// smaller step back keeps the full wait from the stored time.
TEST_F(DailyRewardTest, AClaimFarAheadOfTheClockWaitsOneDayFromNowNotUntilItsDate) {
    const struct {
        hours ahead;
        hours wait;
    } cases[] = {{hours{24}, hours{48}}, {hours{25}, hours{24}}, {hours{24 * 365}, hours{24}}};
    // The first case sits on the limit: 24 hours ahead is still believed, so the wait is 24 + 24 =
    // 48 hours. At 25 hours the claim is moved to the present, so the wait is 24 hours and not 49;
    // a year ahead gives the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ahead.count()) + " h ahead");
        // Puts the clock back after the previous case advanced it, so the stored times are again
        // measured from one start.
        WallClock::Set(TestEpoch());
        Prefs::SetInt("RewardIndex", 1);
        Prefs::SetString("LastClaim", trundlo::FormatClaimTime(TestEpoch() + c.ahead));
        StartRewards();
        EXPECT_EQ(Days()[1], "locked");
        EXPECT_FALSE(Tap(1)) << "no second claim";
        // Stops one second short of the wait and then adds that second, which pins the moment of
        // unlocking on both sides.
        WallClock::Advance(c.wait - seconds{1});
        StepSeconds(1.1);
        EXPECT_EQ(Days()[1], "locked");
        WallClock::Advance(seconds{1});
        StepSeconds(1.1);
        EXPECT_EQ(Days()[1], "ready");
        engine::World::Reset();
    }
    // Reads the preferences from the file again, so the check covers what was written and not just
    // the value in memory.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z") << "stored as made now";
}

TEST_F(DailyRewardTest, AClockPutRightAfterAClaimAYearAheadLocksTheRewardForOneDay) {
    WallClock::Set(TestEpoch() + hours{24 * 365});
    StartRewards();
    ASSERT_TRUE(Tap(0));
    WallClock::Set(TestEpoch());  // put right while the menu is open
    // The component is already running, so the future claim has to be noticed during its regular
    // updates as well as at Start.
    StepSeconds(1.1);
    EXPECT_TRUE(log.Contains("more than a day ahead of the clock"));
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z");
    WallClock::Advance(seconds{1});
    StepSeconds(1);
    EXPECT_EQ(rewards->timerText->text, "Next reward in: 23H:59M:59S");
    WallClock::Advance(hours{24});
    StepSeconds(1.1);
    EXPECT_EQ(Days()[1], "ready");
    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(Coins(), 100 + 100 + 200);
}

TEST_F(DailyRewardTest, AnUnreadableLastClaimWarnsOnceAndCountsAsLongAgo) {
    Prefs::SetInt("RewardIndex", 3);
    Prefs::SetString("LastClaim", "23/12/2026 08:15:00");
    StartRewards();
    StepSeconds(2);
    // Start and two seconds of updates all meet the same stored text, and the warning must still
    // appear a single time.
    EXPECT_EQ(log.Count("cannot read \"LastClaim\""), 1);
    EXPECT_EQ(Days()[3], "ready") << "the player keeps their place in the cycle";
    ASSERT_TRUE(Tap(3));
    // 100 from the grant plus 400 for day 3. The claim also replaces the unreadable text with a
    // time in the fixed format.
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z");
}

TEST_F(DailyRewardTest, AClaimIsRecordedWithItsCoinsBeforeTheSaveTakesThem) {
    StartRewards();
    int before = Coins();
    // What a crash between the two writes leaves: the preferences file holds the whole claim
    // and the payment it owes; the save still holds the old balance.
    std::string saved = testing_support::ReadDataFile("GameData.json");
    ASSERT_TRUE(Tap(0));
    // Drops the values in memory, so the following checks see what the claim wrote to prefs.json.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("RewardIndex"), 1);
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z");
    EXPECT_FALSE(Prefs::HasKey(_Scripts::PendingPaymentKey)) << "dropped once the save held it";
    // The payment is written as the balance before it, a plus sign and the amount: "100+100" here.
    // The old balance tells an unpaid save from one that already holds the coins.
    Prefs::SetString(_Scripts::PendingPaymentKey, std::to_string(before) + "+100");
    Prefs::Save();
    testing_support::WriteDataFile("GameData.json", saved);
    // The next use of the instance loads the old save together with the payment owed, as a new run
    // of the game would.
    _Scripts::DataManager::ResetInstance();
    EXPECT_EQ(Coins(), before + 100) << "paid at the next start";
    _Scripts::DataManager::ResetInstance();
    EXPECT_EQ(Coins(), before + 100) << "and only once";
}

TEST_F(DailyRewardTest, AClaimWhosePreferencesCannotBeWrittenPaysNothingAndStaysClaimable) {
    StartRewards();
    int before = Coins();
    {
        // Writes to prefs.json fail until this block ends. That file is written first, so the
        // claim has to stop before any coins are added.
        testing_support::BlockedWrites full("prefs.json");
        ASSERT_TRUE(Tap(0));
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(Days()[0], "ready");
        EXPECT_EQ(log.Count("Not saved: The reward could not be saved"), 1);
        EXPECT_FALSE(Prefs::HasKey(_Scripts::PendingPaymentKey));
        // Saves the game data for another reason; the refused claim must not slip into the balance
        // with it.
        _Scripts::DataManager::Instance().PlayerName("Ana");  // a later save, space back
    }
    _Scripts::DataManager::ResetInstance();  // the next start
    // With the instance dropped and the preferences reread, both sides come from the files.
    Prefs::Reload();
    EXPECT_EQ(Coins(), before) << "nothing of the claim was stored, so nothing is paid";
    ASSERT_TRUE(Tap(0));
    EXPECT_EQ(Coins(), before + 100);
    _Scripts::DataManager::ResetInstance();
    EXPECT_EQ(Coins(), before + 100) << "paid once";
}

TEST_F(DailyRewardTest, AClaimWhoseSaveCannotBeWrittenIsPaidByTheNextSaveOnce) {
    StartRewards();
    int before = Coins();
    {
        // The opposite failure: prefs.json takes the claim and the payment owed, but the coins
        // cannot be saved. The day therefore counts as claimed while the balance stays put.
        testing_support::BlockedWrites full("GameData.json");
        ASSERT_TRUE(Tap(0));
        EXPECT_EQ(Coins(), before) << "not paid while it cannot be stored";
        EXPECT_EQ(Days()[0], "claimed");
        EXPECT_TRUE(log.Contains("added at the next save"));
    }
    // This save carries two changes, the owed 100 and the purchase of 10, so 100 becomes 190 and
    // the payment key can go.
    EXPECT_TRUE(_Scripts::DataManager::Instance().AddCoins(-10));  // a purchase, space back
    EXPECT_EQ(Coins(), before + 100 - 10);
    EXPECT_FALSE(Prefs::HasKey(_Scripts::PendingPaymentKey));
    _Scripts::DataManager::ResetInstance();
    Prefs::Reload();
    EXPECT_EQ(Coins(), before + 100 - 10) << "and not again at the next start";
}

TEST_F(DailyRewardTest, AStoredDayOutsideTheCycleStartsItAgain) {
    // Seven days use the indexes 0 to 6, so 9 names no day.
    Prefs::SetInt("RewardIndex", 9);
    StartRewards();
    EXPECT_TRUE(log.Contains("outside the cycle"));
    EXPECT_EQ(Days()[0], "ready");
}

TEST(ClaimTimeTest, WritesAndReadsOneFixedFormat) {
    using trundlo::FormatClaimTime;
    using trundlo::ParseClaimTime;
    // The 750 milliseconds are there to be lost: the text holds whole seconds, so reading it back
    // gives the time rounded down.
    auto t = sys_days{year{2026} / December / 23} + hours{7} + minutes{5} + seconds{9} +
             milliseconds{750};
    EXPECT_EQ(FormatClaimTime(t), "2026-12-23T07:05:09Z");
    EXPECT_EQ(ParseClaimTime("2026-12-23T07:05:09Z"), floor<seconds>(t));
    // Each text breaks one rule, such as a missing T or Z, 30 February, hour 24 or a letter among
    // the digits. An unreadable text yields an empty result, not a nearby time.
    for (const char* bad :
         {"", "2026-12-23 07:05:09", "2026-12-23T07:05:09", "2026-02-30T07:05:09Z",
          "2026-12-23T24:00:00Z", "12/23/2026 7:05:09 AM", "2026-1a-23T07:05:09Z",
          // Beyond the wall clock's range: reading them would overflow its time points.
          "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "1969-12-31T23:59:59Z"})
        EXPECT_FALSE(ParseClaimTime(bad)) << bad;
}

TEST(CountdownTextTest, ShowsHoursModuloADayAndTwoDigitsEach) {
    using trundlo::CountdownText;
    EXPECT_EQ(CountdownText("Next reward in: ", hours{23} + minutes{59} + seconds{59}),
              "Next reward in: 23H:59M:59S");
    EXPECT_EQ(CountdownText("READY IN: ", seconds{5}), "READY IN: 00H:00M:05S");
    // 30 hours less one full day is 6, so the text alone cannot tell 6 hours from 30.
    EXPECT_EQ(CountdownText("", hours{30} + minutes{1}), "06H:01M:00S");
}

}  // namespace
