/*
 * Plays a first-run session with the bot and judges it by its coins. The menu stages run before
 * the gameplay stages on one Bot, which gathers the advert list and the coin figures along the
 * way. Afterwards the balance those figures add up to is compared with the one in the save file,
 * and the result becomes the exit code.
 */
#include "app/autoplay/Autoplay.h"

#include <ostream>

#include "app/autoplay/Bot.h"
#include "app/autoplay/Stages.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

namespace app {

using namespace autoplay;

namespace {

// Gives no value when the save is missing, does not parse, is not an object or lacks a
// whole-number `_Coins`, so a damaged save fails the run's check instead of throwing.
std::optional<int> SavedCoins() {
    auto text = engine::DataFolder::ReadText(engine::DataFolder::PathOf("GameData.json"));
    if (!text) return std::nullopt;
    auto parsed = engine::TryParseJson(*text);
    if (!parsed) return std::nullopt;
    const engine::Json& record = *parsed;
    if (!record.is_object() || !record.contains("_Coins") || !record["_Coins"].is_number_integer())
        return std::nullopt;
    return record["_Coins"].get<int>();
}

void PrintAdverts(const AdvertWatcher& adverts, std::ostream& out) {
    out << "adverts watched: " << adverts.watched().size() << "\n";
    for (const WatchedAdvert& ad : adverts.watched())
        out << "  " << ad.format << (ad.rewardEarned ? " (reward earned)" : "") << " during "
            << ad.stage << "\n";
}

}  // namespace

int RunAutoplay(Session& session, std::ostream& out) {
    // The run must not hang on the machine's network, and the summary is the output: the
    // engine's log still goes to player.log.
    engine::Device::PinNetwork(engine::NetworkLink::LocalNetwork);
    engine::Log::SetStdout(false);

    Bot bot(session);
    // Starts the bot's clock at the engine's present time, not at 0.
    bot.now = engine::Time::RealTime();
    std::vector<Stage> stages = MenuStages();
    for (Stage& stage : GameplayStages()) stages.push_back(std::move(stage));

    out << "autoplay: a first-run session (game clock at the end of each stage, and its length)\n";
    bool reached = PlayStages(bot, stages, out);
    PrintAdverts(bot.adverts, out);

    std::optional<int> expected = bot.coins.Expected();
    std::optional<int> saved = SavedCoins();
    out << "coins: " << (saved ? std::to_string(*saved) : std::string("none saved"))
        << ", expected " << bot.coins.Sum() << " = "
        << (expected ? std::to_string(*expected) : std::string("?")) << "\n";
    // Having `expected` is tested on its own because two empty optionals compare equal, and a run
    // with neither figure would pass. With figures of 100 + 100 + 300 - 150 + 100, the save must
    // hold exactly 450.
    bool paid = reached && expected && saved == expected;
    out << (paid ? "autoplay: reached the win panel with the coins paid\n"
                 : "autoplay: FAILED: the session did not end on the win panel with the coins "
                   "paid\n");
    return paid ? 0 : 1;
}

}  // namespace app
