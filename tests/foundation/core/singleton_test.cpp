/*
 * Follows one singleton slot through its life: empty, claimed by the first component, contested by
 * a second, freed on destruction and claimed again by a third.
 */
#include <gtest/gtest.h>

#include "foundation/core/singleton.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"

namespace {

class Manager : public Singleton<Manager> {
public:
    static void Describe(Type<Manager>& type) { type.Base<Singleton<Manager>>(); }
    // The base step does the registering and logs a duplicate; the flag set after it shows that a
    // refused instance still runs to the end.
    void Created() override {
        Singleton::Created();
        ownStepRan = true;
    }
    bool ownStepRan = false;
};

TEST(SingletonTest, TheFirstRegistersASecondOnlyLogsAndAGoneOneIsAbsent) {
    World world;
    EXPECT_EQ(Manager::instance(), nullptr) << "never made on demand";
    LogCapture log;
    Manager& first = GameObject::Create("first").AddComponent<Manager>();
    Manager& second = GameObject::Create("second").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &first);
    EXPECT_TRUE(second.ownStepRan) << "the newcomer's own creation step still runs";
    ASSERT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Has(LogKind::Error,
                        {"Something went wrong.  There should never be more than one instance of ", "Manager"}));

    Destroy(first.gameObject());
    // The frame lets the destruction take effect. The slot then stays empty although the second
    // manager still exists.
    world.Frame(0);
    EXPECT_FALSE(Manager::instanceExists());
    EXPECT_EQ(Manager::instance(), nullptr) << "the second was never registered";
    Manager& third = GameObject::Create("third").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &third);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

}  // namespace
