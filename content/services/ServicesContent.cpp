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
    GameObject* plugins = GameObject::Create("PluginManager");
    auto* manager = plugins->AddComponent<trundlo::PluginManager>();
    GameObject::Create("FirebaseAnalytics", plugins)
        ->AddComponent<trundlo::FirebaseAnalyticsHandler>();
    GameObject::Create("FireBaseInitializer", plugins)
        ->AddComponent<trundlo::FireBaseInitializer>();
    MakeCanvas("Canvas_Plugin", 90)->SetParent(plugins, false);
    manager->OnValidate();
}

void BuildRemoteConfigure() {
    GameObject* remote = GameObject::Create("RemoteConfigure");
    auto* handler = remote->AddComponent<trundlo::FirebaseRemoteConfigHandler>();
    handler->RemoteData = ShippedRemoteData();
    handler->dict = ShippedRemoteDefaults();
    remote->SetActive(false);  // the splash's start-up sequence activates it
}

void BuildGate() {
    GameObject* canvas = MakeCanvas("RemoteHandlingAds", 80);
    GameObject* notice = MakeRect(canvas, "AdNOshow", {0, 380, 900, 110});
    MakeImage(notice, "Background", {0, 0, 900, 110}, "panel", {0.1f, 0.1f, 0.1f, 0.85f});
    MakeText(notice, "Text", {0, 0, 860, 90}, "No advert is available right now.", 40,
             Color::White());
    notice->SetActive(false);

    auto* gate = canvas->AddComponent<trundlo::RemoteHandlingAds>();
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
