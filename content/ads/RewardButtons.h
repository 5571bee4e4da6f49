#pragma once
// The advert companions the scenes attach to their panels and buttons.
namespace engine {
class Button;
class Node;
}  // namespace engine

namespace content {

// A button that offers a rewarded advert: locked, its decorations hidden, until one is ready.
void LockUntilRewardReady(engine::Button* button);
// A panel that shows the rectangle banner a moment after it opens, and hides it on closing.
void CarryRectangleBanner(engine::Node* panel);

}  // namespace content
