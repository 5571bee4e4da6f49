/*
 * Logs the failure first, then shows the same text if the scene has an alert.
 */
#include "game/ui/SaveFailureNotice.h"

#include "game/ui/AlertMessage.h"

namespace trundlo {

void TellSaveFailed(const std::string& message) {
    engine::Log::Error("Not saved: " + message);
    if (AlertMessage* alert = AlertMessage::Instance.get()) alert->ShowAlert_Ok("", message);
}

}  // namespace trundlo
