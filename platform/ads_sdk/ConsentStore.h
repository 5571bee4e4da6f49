#pragma once
// The consent module keeps the player's answer in consent.json of the data folder, so a later
// launch finds it and does not ask again:
//   {"status": "unknown"|"not_required"|"required"|"obtained", "refused": false}
namespace ads::detail {

struct Runtime;

inline constexpr const char* kConsentFileName = "consent.json";

// Reads the stored answer into `rt`; a missing file is a first launch, a damaged one is
// reported and consent is gathered again.
void LoadStoredConsent(Runtime& rt);
// Writes the answer `rt` holds now.
void StoreConsent(const Runtime& rt);

}  // namespace ads::detail
