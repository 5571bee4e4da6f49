#pragma once
// The menu's shared widgets as the scene builds them, in a canvas of their own.
#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "platform/android/Activity.h"
#include "platform/android/PlayStore.h"
#include "platform/android/ShareSheet.h"
#include "tests/support/EngineTest.h"

class WidgetsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        android::Player::Reset();
        android::ShareSheet::Reset();
        android::PlayStore::Reset();
    }
    void TearDown() override {
        android::ShareSheet::Reset();
        android::PlayStore::Reset();
        EngineTest::TearDown();
    }

    // Builds the menu's widgets; nothing of them runs before the first Step.
    engine::Node* BuildMenu() {
        engine::World::Get().BeginBuild();
        canvas = content::MakeCanvas("Canvas");
        content::BuildMenuWidgets(canvas);
        engine::World::Get().EndBuild();
        return canvas;
    }
    engine::Node* At(const std::string& path) const {
        engine::Node* o = canvas->Find(path);
        if (!o) o = engine::World::Get().FindByPath(path);  // a widget with a canvas of its own
        EXPECT_NE(o, nullptr) << "no " << path;
        return o;
    }
    bool Shown(const std::string& path) const { return At(path)->isLive(); }

    engine::Node* canvas = nullptr;
};
