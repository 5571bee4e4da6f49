#pragma once
// The shared widgets, one builder each, put together per scene by WidgetsContent.cpp.
namespace engine {
class Node;
}

namespace content {

// The connectivity watch with its no-internet panel, retry button and loading bar.
engine::Node* BuildNoInternetPanel(engine::Node* canvas);
// The alert dialog, hidden until a message is shown.
engine::Node* BuildAlertDialog(engine::Node* canvas);
engine::Node* BuildShareButton(engine::Node* canvas);

}  // namespace content
