#pragma once
// The shared widgets, one builder each, put together per scene by WidgetsContent.cpp.
namespace engine {
class GameObject;
}

namespace content {

// The connectivity watch with its no-internet panel, retry button and loading bar.
engine::GameObject* BuildNoInternetPanel(engine::GameObject* canvas);
// The alert dialog, hidden until a message is shown.
engine::GameObject* BuildAlertDialog(engine::GameObject* canvas);
engine::GameObject* BuildShareButton(engine::GameObject* canvas);

}  // namespace content
