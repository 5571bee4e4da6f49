/*
 * Moves the consent status and refused flag between the runtime and a small JSON file in the data
 * folder. Loading checks the file step by step and gives up with a warning at the first problem,
 * leaving the runtime's values as they were. Storing writes the whole file anew each time.
 */
#include "platform/ads_sdk/ConsentStore.h"

#include <optional>
#include <string>

#include "platform/ads_sdk/SdkRuntime.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace ads::detail {

namespace {

using engine::Json;

std::string PathOfFile() {
    return engine::DataFolder::PathOf(kConsentFileName);
}

void Reject(const std::string& path, const std::string& why) {
    engine::Log::Warning(path + ": " + why + "; consent is gathered again");
}

}  // namespace

void LoadStoredConsent(Runtime& rt) {
    const std::string path = PathOfFile();
    if (!engine::DataFolder::Exists(path)) return;
    std::string error;
    auto text = engine::DataFolder::ReadText(path, &error);
    if (!text) return Reject(path, "cannot be read (" + error + ")");
    std::string why;
    auto parsed = engine::TryParseJson(*text, &why);
    if (!parsed) return Reject(path, "does not parse (" + why + ")");
    const Json& root = *parsed;
    if (!root.is_object()) return Reject(path, "is not one JSON object");
    auto found = root.find("status");
    // A missing status, one that is not a string and an unknown name all end as nullopt, so one
    // check below covers them.
    auto status = found != root.end() && found->is_string()
                      ? ConsentStatusNamed(found->get<std::string>())
                      : std::nullopt;
    if (!status) return Reject(path, "status must be unknown, not_required, required or obtained");
    bool refused = false;
    // A file without the flag means not refused, but a flag of the wrong type rejects the whole
    // file.
    if (root.contains("refused")) {
        if (!root.at("refused").is_boolean()) return Reject(path, "refused must be true or false");
        refused = root.at("refused").get<bool>();
    }
    // Assigned only after every check has passed, so a rejected file cannot leave half an answer
    // behind.
    rt.consentStatus = *status;
    rt.consentRefused = refused;
}

void StoreConsent(const Runtime& rt) {
    Json root;
    root["status"] = std::string(ConsentStatusName(rt.consentStatus));
    root["refused"] = rt.consentRefused;
    std::string error;
    // A failed write is only logged; the answer in memory still holds for this run.
    if (!engine::DataFolder::WriteTextAtomic(PathOfFile(), engine::PrettyJson(root) + "\n", &error))
        engine::Log::Warning("Could not store the consent answer in " + PathOfFile() + ": " +
                             error);
}

}  // namespace ads::detail
