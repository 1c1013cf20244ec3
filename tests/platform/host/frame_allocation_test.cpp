// A frame in which nothing is created or destroyed allocates nothing. Every global operator new is counted, so this
// test runs in a binary of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/scene/content.h"
#include "platform/scene/lifetime.h"
#include "platform/scene/routine.h"
#include "platform/scene/spinner.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

/// Waits in a routine across frames and game seconds, as game logic does.
class Pulse : public Component {
public:
    static void Describe(Type<Pulse>&) {}
    void Started() override { StartRoutine(Beat()); }
    Routine Beat() {
        while (true) {
            co_await NextFrame();
            ++beats;
            co_await WaitSeconds(0.05);
        }
    }
    int beats = 0;
};

TEST(FrameAllocation, AFrameThatCreatesNothingAllocatesNothing) {
    TypeOf<Pulse>();
    Content::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/still.yaml") return "objects: {}\n";
        return std::nullopt;
    });
    AppLoop loop(AppConfig{{"still"}, "", true}, std::make_unique<FixedFrameClock>(1 / 60.0f));
    loop.Start();
    for (int i = 0; i < 50; ++i) {
        GameObject& object = GameObject::Create("spinner");
        object.AddComponent<Spinner>().degreesPerSecond = Vec3{0, 90, 10};
        GameObject& child = GameObject::Create("child", &object.transform());
        child.AddComponent<Lifetime>().seconds = 1e6f;
        child.AddComponent<Pulse>();
    }
    // The first frames start everything and let the lists reach their size.
    for (int i = 0; i < 10; ++i) loop.Step();

    long before = allocations.load();
    for (int i = 0; i < 120; ++i) loop.Step();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(GameObject::Find("spinner/child")->GetComponent<Pulse>()->beats, 30) << "the routines ran";
}

}  // namespace
