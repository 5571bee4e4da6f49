#pragma once
// Scene build indices.
namespace trundlo {

constexpr int kSplashScene = 0;
constexpr int kMainMenuScene = 1;
constexpr int kGameplayScene = 2;

}  // namespace trundlo
