#pragma once
// The services fixture plus the game's service statics back at their start state, and the
// small scene pieces the service tests share.
#include "game/ads/AdsController.h"
#include "game/ads/admob/AdmobManager.h"
#include "game/services/FirebaseRemoteConfigHandler.h"
#include "tests/app_services/ServicesTest.h"

namespace testing_support {

class GameServicesTest : public ServicesTest {
  protected:
    using Handler = trundlo::FirebaseRemoteConfigHandler;

    void SetUp() override {
        ServicesTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        Handler::RemoteConfigUpdated.UnsubscribeAll();
        Handler::RemoteConfigureFailed.UnsubscribeAll();
        trundlo::AdmobManager::DictUpdated = false;
    }

    // A facade that only serves as the debug switch (and the AdMob manager's holder); its
    // object stays inactive so none of its own behaviour runs.
    trundlo::AdsController* MakeFacade(bool debugMode, bool useRemoteIds = false) {
        engine::Node* ads = engine::Node::Create("Ads");
        ads->Activate(false);
        auto* facade = ads->Add<trundlo::AdsController>();
        auto* manager = ads->Add<trundlo::AdmobManager>();
        manager->_UseRemoteConfig = useRemoteIds;
        facade->DebugMode = debugMode;
        facade->_admobManager = manager;
        trundlo::AdsController::Instance = facade;
        return facade;
    }

    static Handler::remoteData Record(std::string key, Handler::Type type, std::string value = "") {
        Handler::remoteData r;
        r.key = std::move(key);
        r.valueType = type;
        r.value = std::move(value);
        return r;
    }

    Handler* MakeRemoteHandler(std::vector<Handler::remoteData> records, bool active = true) {
        engine::Node* remote = engine::Node::Create("RemoteConfigure");
        if (!active) remote->Activate(false);
        auto* handler = remote->Add<Handler>();
        handler->RemoteData = std::move(records);
        return handler;
    }

    static void WriteServer(const std::map<std::string, std::string>& values) {
        for (const auto& [key, value] : values)
            app_services::RemoteConfig::SetServerValue(key, value);
    }
};

}  // namespace testing_support
