#pragma once
// A gate over a remote-configuration store holding the shipped records, with the values
// each test sets; the gate starts disabled, as in the splash scene.
#include "content/services/RemoteDataRecords.h"
#include "game/ads/RemoteHandlingAds.h"
#include "tests/game/services/GameServicesTest.h"

namespace testing_support {

class GateTest : public GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        store = MakeRemoteHandler(content::ShippedRemoteData());
        // Built as a scene is, so the gate is disabled before anything sees it enabled.
        engine::World::Get().BeginBuild();
        engine::Node* object = engine::Node::Create("RemoteHandlingAds");
        notice = engine::Node::Create("AdNOshow", object);
        notice->Activate(false);
        gate = object->Add<trundlo::RemoteHandlingAds>();
        gate->AdNOshow = notice;
        gate->SetEnabled(false);
        engine::World::Get().EndBuild();
        Step();
    }
    void SetValue(std::string_view key, std::string value) {
        for (auto& r : store->RemoteData)
            if (r.key == key) r.value = std::move(value);
    }
    void Enable() {
        gate->SetEnabled(false);
        gate->SetEnabled(true);
    }

    Handler* store = nullptr;
    trundlo::RemoteHandlingAds* gate = nullptr;
    engine::Node* notice = nullptr;
};

}  // namespace testing_support
