/*
 * Counts how often watchers report a change in a text or in a control's interactable state. A
 * watcher compares what it sees at a check with what it saw before, so the tests change a value,
 * run frames and read the count. Extra frames without a change show that one change is reported
 * once.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/widgets/value_change_watcher.h"
#include "widget_scene.h"

namespace {

class WatcherTest : public WidgetScene {};

TEST_F(WatcherTest, ATextWatcherFiresOnceAChangeAndWaitsWhileItsTextIsHidden) {
    GameObject& object = ui.Element("score", Vec2(0), Vec2(40, 10)).gameObject();
    Text& text = object.AddComponent<Text>();
    text.SetText("10");
    // Added after the text is set, and given no text field: it finds the Text on its own object
    // and takes "10" as its starting value.
    auto& watcher = object.AddComponent<TextChangeWatcher>();
    int fired = 0;
    watcher.onChange.Add(nullptr, [&] { ++fired; });
    Frames(1);
    EXPECT_EQ(fired, 0) << "the string it started with is no change";
    EXPECT_EQ(watcher.textField(), &text) << "the text of its own object";

    text.SetText("20");
    Frames(2);
    EXPECT_EQ(fired, 1);

    object.SetActive(false);
    text.SetText("30");
    Frames(2);
    // Two changes happen while hidden, but on showing again only 20 against 40 counts, which gives
    // a single call.
    text.SetText("40");
    Frames(2);
    EXPECT_EQ(fired, 1) << "nothing while hidden";
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(fired, 2) << "once, on the first check after it shows";
}

TEST_F(WatcherTest, ATextWatcherThatMindsNoVisibilityFiresWhileHidden) {
    GameObject& object = ui.Element("score", Vec2(0), Vec2(40, 10)).gameObject();
    Text& text = object.AddComponent<Text>();
    // The watcher sits on an object of its own, so it stays active when the text's object is
    // hidden.
    GameObject& watcherObject = GameObject::Create("watcher");
    auto& watcher = Add<TextChangeWatcher>(watcherObject, [&](TextChangeWatcher& w) {
        w.text = &text;
        w.ignoreInactive = false;
    });
    int fired = 0;
    watcher.onChange.Add(nullptr, [&] { ++fired; });
    Frames(1);
    object.SetActive(false);
    text.SetText("hidden");
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(WatcherTest, AnInteractableWatcherFiresOnEachFlipOfItsControl) {
    GameObject& object = ui.Panel("buy", Vec2(0), Vec2(20, 10)).gameObject();
    Button& button = object.AddComponent<Button>();
    auto& watcher = object.AddComponent<InteractableChangeWatcher>();
    int fired = 0;
    watcher.onChange.Add(nullptr, [&] { ++fired; });
    Frames(1);
    button.interactable = false;
    Frames(1);
    // A second frame with the control still off must add nothing to the count.
    Frames(1);
    button.interactable = true;
    Frames(1);
    EXPECT_EQ(fired, 2);
}

}  // namespace
