/*
 * Runs stages in order, one action step per engine frame, and writes out each stage's finish time
 * or why it ended early. Both functions time by bot.now, which is refreshed only after a frame, so
 * the caller must set it before the first stage.
 */
#include <cstdio>
#include <ostream>

#include "app/autoplay/Bot.h"
#include "app/autoplay/Screen.h"
#include "platform/engine/Engine.h"

namespace app::autoplay {

namespace {

// Padded to six characters, so 7.5 gives "  7.50 s" and times below 1000 line up.
std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f s", s);
    return text;
}

// Steps frames until every action of the stage is done; false when its time runs out.
bool PlayStage(Bot& bot, const Stage& stage, std::ostream& out) {
    bot.stage = stage.name;
    // The time limit covers the whole stage, not each action, and time spent under an advert
    // counts too.
    const double start = bot.now;
    for (const Action& action : stage.actions) {
        for (bool done = false; !done;) {
            if (bot.session.quit()) {
                out << "autoplay: the game quit during stage \"" << stage.name << "\"\n";
                return false;
            }
            if (bot.now - start > stage.timeoutSeconds) {
                out << "autoplay: stage \"" << stage.name << "\" stalled after "
                    << stage.timeoutSeconds << " s at: " << action.what << "\n"
                    << "  on screen: " << Describe() << "\n";
                return false;
            }
            // One gesture a frame; an advert in front takes the player's whole attention.
            done = !bot.adverts.Busy(bot.now, stage.name) && action.step(bot);
            // Stepped even when the action has just finished, so the next action begins on a later
            // frame.
            bot.session.StepFrame();
            bot.now = engine::Time::RealTime();
        }
    }
    return true;
}

}  // namespace

bool PlayStages(Bot& bot, const std::vector<Stage>& stages, std::ostream& out) {
    bool passed = true;
    for (const Stage& stage : stages) {
        const double start = bot.now;
        if (!PlayStage(bot, stage, out)) {
            passed = false;
            break;
        }
        out << "  " << Seconds(bot.now) << "  +" << Seconds(bot.now - start) << "  " << stage.name
            << "\n";
    }
    return passed;
}

}  // namespace app::autoplay
