// Once a scene has settled, a frame allocates nothing on the heap: counted with a global
// allocator of this test program's own, on the test's thread only. With TRUNDLO_ALLOC_TRACE
// set, each counted allocation prints its call stack (addr2line -Cfi turns it into lines).
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "app/Session.h"
#include "game/core/DataManager.h"
#include "tests/support/EngineTest.h"

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) {
        allocations++;
        if (std::getenv("TRUNDLO_ALLOC_TRACE")) {
            counting = false;
            void* frames[24];
            int n = backtrace(frames, 24);
            backtrace_symbols_fd(frames, n, 2);
            write(2, "----\n", 5);
            counting = true;
        }
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

class SteadyFrameAllocations : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        engine::Log::SetLogFile("");
        EngineTest::TearDown();
    }
    // Heap allocations made by `frames` frames.
    long AllocationsOver(int frames) {
        allocations = 0;
        counting = true;
        long stepped = session.Run(frames / 60.0);
        counting = false;
        EXPECT_EQ(stepped, frames);
        return allocations;
    }
    app::Session session;
};

}  // namespace

TEST_F(SteadyFrameAllocations, HeadlessMenu) {
    session.Boot(dataDir, 60);
    session.Run(90);  // splash, start-up services, the menu's opening fly-by
    ASSERT_EQ(engine::World::Get().ActiveSceneIndex(), kMenuScene);
    EXPECT_EQ(AllocationsOver(3600), 0);
}

TEST_F(SteadyFrameAllocations, IdleGameplay) {
    session.Boot(dataDir, 60);
    session.Run(7);
    auto& data = _Scripts::DataManager::Instance();
    data.CurrentMode(1);
    data.CurrentLevel(0);
    data.CurrentPlayer(0);
    engine::World::Get().LoadScene(kGameplayScene);
    session.Run(60);  // the level settles: the walker stands, nothing is pressed
    ASSERT_EQ(engine::World::Get().ActiveSceneIndex(), kGameplayScene);
    EXPECT_EQ(AllocationsOver(3600), 0);
}
