/*
 * Passes a line to the info log, testing the facade and its switch on each call.
 */
#include "game/services/DebugStatus.h"

#include "game/ads/AdsController.h"

namespace trundlo {

void PrintDebugStatus(std::string_view text) {
    if (AdsController* facade = AdsController::Instance.get(); facade && facade->DebugMode)
        engine::Log::Info(text);
}

}  // namespace trundlo
