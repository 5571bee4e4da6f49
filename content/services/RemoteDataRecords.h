#pragma once
// The remote keys the game reads as typed records, with their shipped values: one record per
// placement key, in the key table's order (so "ads_timer" is record 14).
#include <vector>

#include "game/services/FirebaseRemoteConfigHandler.h"

namespace content {

std::vector<trundlo::FirebaseRemoteConfigHandler::remoteData> ShippedRemoteData();
// The same values as in-app defaults, so a server without a key leaves its shipped value.
trundlo::FirebaseRemoteConfigHandler::Defaults ShippedRemoteDefaults();

}  // namespace content
