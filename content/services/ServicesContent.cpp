// The service objects of the splash scene, kept across scene loads. Created in the order the
// services need each other: the analytics handler before the start-up check that initialises
// it, the remote-configuration store before the gate that reads it.
#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/services/RemoteDataRecords.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/services/FireBaseInitializer.h"
#include "game/services/FirebaseAnalyticsHandler.h"
#include "game/services/FirebaseRemoteConfigHandler.h"
#include "game/services/PluginManager.h"

namespace content {

using namespace engine;

namespace {

void BuildFirebaseObjects() {
    Node* plugins = Node::Create("PluginManager");
    auto* manager = plugins->Add<trundlo::PluginManager>();
    Node::Create("FirebaseAnalytics", plugins)->Add<trundlo::FirebaseAnalyticsHandler>();
    Node::Create("FireBaseInitializer", plugins)->Add<trundlo::FireBaseInitializer>();
    MakeCanvas("Canvas_Plugin", 90)->Reparent(plugins, false);
    manager->OnValidate();
}

void BuildRemoteConfigure() {
    Node* remote = Node::Create("RemoteConfigure");
    auto* handler = remote->Add<trundlo::FirebaseRemoteConfigHandler>();
    handler->RemoteData = ShippedRemoteData();
    handler->dict = ShippedRemoteDefaults();
    remote->Activate(false);  // the splash's start-up sequence activates it
}

void BuildGate() {
    Node* canvas = MakeCanvas("RemoteHandlingAds", 80);
    Node* notice = MakeRect(canvas, "AdNOshow", {0, 380, 900, 110});
    MakeImage(notice, "Background", {0, 0, 900, 110}, "panel", {0.1f, 0.1f, 0.1f, 0.85f});
    MakeText(notice, "Text", {0, 0, 860, 90}, "No advert is available right now.", 40,
             Color::White());
    notice->Activate(false);

    auto* gate = canvas->Add<trundlo::RemoteHandlingAds>();
    gate->AdNOshow = notice;
    gate->SetEnabled(false);  // the splash's start-up sequence enables it
}

}  // namespace

void BuildServiceObjects() {
    BuildFirebaseObjects();
    BuildRemoteConfigure();
    BuildGate();
}

}  // namespace content
