/*
 * Builds the connectivity watch and the hidden panel it is handed, with a retry button and a
 * progress bar.
 */
#include "content/kit/UiKit.h"
#include "content/widgets/LoadingBarFill.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/Internet.h"

namespace content {

using namespace engine;

Node* BuildNoInternetPanel(Node* canvas) {
    Node* holder = MakePanel(canvas, "Internet");
    // The watch sits on the holder, not on the panel, so hiding the panel leaves the watch's own
    // object active.
    auto* watch = holder->Add<trundlo::Internet>();

    Node* panel = MakePanel(holder, "NoInternetPanel");
    MakeVeil(panel, {0, 0, 0, 0.85f});
    MakeCard(panel, {0, 0, 1000, 600}, "No Internet");
    MakeText(panel, "Message", {0, -50, 900, 140}, "Check your connection, then tap Retry.", 40,
             Color::White());
    MakeButton(panel, "RetryButton", {0, 110, 320, 110}, "Retry",
               [watch = Ref<trundlo::Internet>(watch)] { watch->Retry(); });

    // The filler and the bar it fills share this node, so activating it shows the bar and starts
    // it from empty.
    Node* loading = MakeRect(panel, "LoadingBar", {0, 225, 700, 36});
    auto* fill = loading->Add<LoadingBarFill>();
    fill->bar = MakeFillBar(loading, "Fill", {0, 0, 700, 36});
    loading->Activate(false);
    panel->Activate(false);

    watch->noInternetPanel = panel;
    watch->loadingBar = loading;
    return holder;
}

}  // namespace content
