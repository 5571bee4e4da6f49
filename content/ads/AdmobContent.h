#pragma once
// The AdMob manager as the splash scene configures it: three banner units (0 left, 1 right,
// 2 centre rectangle), one unit of every full-screen format and the app-open unit.
namespace engine {
class Node;
}
namespace trundlo {
class AdmobManager;
}

namespace content {

// Creates the manager's object under `parent` (the facade's object, so it is kept across
// scene loads with it) and returns the manager for the facade's reference.
trundlo::AdmobManager* BuildAdmobManager(engine::Node* parent);

}  // namespace content
