/*
 * Tests how a buff counts its stacks down and how the buff bar shows it. A recording buff notes
 * each count change with the time, while the fixture steps the clock by hand, so intervals can be
 * compared with exact numbers. The bar tests add a hand-built bar with one inactive entry as its
 * template; buffs reach it through the player's list or through the player's onBuffAdded event. A
 * completed buff stays in memory until the next world frame, so its records have to be read before
 * that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/transform_pulser.h"
#include "platform/scene/content.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "run/buffs/buff.h"
#include "run/buffs/buff_view.h"
#include "run/buffs/buffs_view.h"
#include "run/items_kit.h"

namespace {

/// Records the count changes it is told of, with the clock's time.
class Charge : public Buff {
public:
    static void Describe(Type<Charge>& type) { type.Base<Buff>(); }
    std::vector<std::pair<float, int>> changes;
    float now = 0;
    void SetIcon(std::shared_ptr<UiSprite> picture) { icon_ = std::move(picture); }
    void SetMaxStacks(int stacks) { maxStacks_ = stacks; }

protected:
    void OnCountChange(int delta) override {
        // Noted before the base class reacts, so the record is there even when this change ends
        // the buff.
        changes.emplace_back(now, delta);
        Buff::OnCountChange(delta);
    }
};

class Buffs : public ItemWorld {
protected:
    Charge& MakeBuff(int count, float stackTime) {
        Charge& buff = GameObject::Create("charge").AddComponent<Charge>();
        // The maximum goes first because SetCount clamps to it.
        buff.SetMaxStacks(5);
        buff.SetCount(count);
        // Forgets the change made by the set-up, so the tests count only their own.
        buff.changes.clear();
        // A stack time of 0 means a buff without a countdown.
        buff.autoDecrement = stackTime > 0;
        buff.autoDecrementTime = stackTime;
        buff.onComplete.Add(nullptr, std::function<void()>([this] { ++completions; }));
        return buff;
    }
    void Advance(Charge& buff, float seconds) {
        // Rounds to whole tenths: 14.9 seconds are 149 steps, even if the float product falls
        // slightly short.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            clock.Step(0.1f);
            elapsed += 0.1f;
            // Set after the step, so a change made during the step carries the time before it, up
            // to 0.1 early. The tolerance of 0.11 in the countdown test allows for that.
            if (Ref<Charge>(buff)) buff.now = elapsed;
        }
    }
    float elapsed = 0;
    int completions = 0;
};

// Three stacks of 5 seconds leave at 5, 10 and 15. At 14.9 one stack is left and nothing has
// completed; at 15.1 the last has gone and completed the buff.
TEST_F(Buffs, ACountdownTakesOneStackPerIntervalAndTheLastCompletesTheBuff) {
    Charge& buff = MakeBuff(3, 5);
    Ref<Charge> ref(buff);
    buff.Use(player);
    EXPECT_EQ(buff.transform().parent(), &player->transform());
    Advance(buff, 14.9f);
    EXPECT_EQ(buff.count(), 1);
    EXPECT_EQ(completions, 0);
    Advance(buff, 0.2f);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(buff.changes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(buff.changes[i].first, 5.0f * static_cast<float>(i + 1), 0.11f);
        EXPECT_EQ(buff.changes[i].second, -1);
    }
    // Only now is the completed buff destroyed; the checks on its changes above still needed it.
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
}

// Without a restart the stack would go at 5 seconds. The count is raised at 4, so it still holds
// at 8.9, which is 4.9 into the new interval, and drops by 9.1.
TEST_F(Buffs, AStackAddedMidIntervalRestartsTheInterval) {
    Charge& buff = MakeBuff(1, 5);
    buff.Use(player);
    Advance(buff, 4);
    buff.SetCount(2);
    Advance(buff, 4.9f);
    EXPECT_EQ(buff.count(), 2) << "the restarted interval has not run out yet";
    Advance(buff, 0.2f);
    EXPECT_EQ(buff.count(), 1);
    // About 0.1 of the next 5 seconds has passed, which leaves roughly 0.98.
    EXPECT_NEAR(buff.normalizedTime(), 1, 0.05f);
}

TEST_F(Buffs, SettingTheCountClampsAndReportsOnlyRealChanges) {
    struct Case {
        int set;
        int stored;
        size_t changes;
        bool completes;
    };
    // Each case starts from 2 stacks with a maximum of 5: setting 2 reports nothing, 9 is stored
    // as 5 with one change, and -3 is stored as 0 and completes the buff.
    for (const Case c : {Case{2, 2, 0, false}, Case{9, 5, 1, false}, Case{-3, 0, 1, true}}) {
        Charge& buff = MakeBuff(2, 0);
        // The counter runs on through all the cases, so only the difference belongs to this one.
        const int before = completions;
        buff.SetCount(c.set);
        EXPECT_EQ(buff.count(), c.stored) << "set " << c.set;
        EXPECT_EQ(buff.changes.size(), c.changes) << "set " << c.set;
        EXPECT_EQ(completions - before, c.completes ? 1 : 0) << "set " << c.set;
        EXPECT_FLOAT_EQ(buff.normalizedTime(), 1) << "without a countdown the time stays full";
    }
    Charge& buff = MakeBuff(1, 0);
    buff.Complete();
    // Completing twice has to be harmless; no frame runs in between, so the same buff takes both
    // calls.
    buff.Complete();
    EXPECT_TRUE(buff.completed());
}

TEST_F(Buffs, TheGrayscaleIconIsTheBackgroundIcon) {
    Charge& buff = MakeBuff(1, 0);
    EXPECT_EQ(buff.GetGrayscaleIcon(), buff.iconBackground());
}

class BuffBar : public Buffs {
protected:
    BuffBar() {
        GameObject& row = GameObject::Create("buff bar");
        bar = &row.AddComponent<BuffsView>();
        layout = &row.AddComponent<HorizontalLayoutGroup>();
        bar->layoutGroup = layout;
        // Looked up by the number of entries: two entries use the second value, 3.
        bar->countSpacing = {4, 3, 2};
        GameObject& entry = GameObject::Create("entry", &row.transform());
        BuffView& view = entry.AddComponent<BuffView>();
        view.foreground = &GameObject::Create("icon", &entry.transform()).AddComponent<UiImage>();
        view.count = &GameObject::Create("count", &entry.transform()).AddComponent<Text>();
        view.canvasGroup = &entry.AddComponent<CanvasGroup>();
        view.pulser = &entry.AddComponent<TransformPulser>();
        // The fade checks below fit this half second: at 0.3 seconds an entry is partly faded, at
        // 0.6 it is gone.
        view.pulser->duration = 0.5f;
        // Keeps the template out of Entries(), which asks for active objects only. Copies start
        // inactive too and have to be switched on.
        entry.SetActive(false);
        bar->entryTemplate = &view;
    }
    /// The entries under the bar, the template left out.
    std::vector<BuffView*> Entries() const {
        std::vector<BuffView*> all;
        bar->gameObject().GetComponentsInChildren<BuffView>(all, false);
        return all;
    }
    Charge& Take(int count) {
        Charge& buff = MakeBuff(count, 5);
        buff.SetIcon(icon);
        buff.Use(player);
        // The list lets a bar that is given the player later find the buff; the event tells a bar
        // that already has the player. The icon must be set before either, as a buff without one
        // gets no entry.
        player->buffs.push_back(&buff);
        player->onBuffAdded.Raise(&buff);
        return buff;
    }

    BuffsView* bar = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    std::shared_ptr<UiSprite> icon = std::make_shared<UiSprite>();
};

TEST_F(BuffBar, EntriesAppearForHeldAndNewBuffsButNotForBuffsWithoutIconOrAlreadyOver) {
    Take(1);
    bar->SetPlayer(player);
    EXPECT_EQ(Entries().size(), 1u) << "a buff held before the bar knew the player";

    Charge& stacked = Take(3);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_FLOAT_EQ(layout->spacing, 3) << "spacing by number of entries";
    // The number of entries and the spacing change at once with the event, while the labels are
    // read only after a frame has passed.
    world.Frame(0.01f);
    BuffView* second = Entries()[1];
    EXPECT_EQ(second->buff(), &stacked);
    EXPECT_EQ(second->count->text, "3");
    EXPECT_TRUE(second->count->gameObject().activeSelf()) << "stacks show from two up";
    EXPECT_FALSE(Entries()[0]->count->gameObject().activeSelf());

    Charge& plain = MakeBuff(1, 5);
    plain.Use(player);
    player->onBuffAdded.Raise(&plain);
    EXPECT_EQ(Entries().size(), 2u) << "a buff without icon gets no entry";

    Charge& potion = MakeBuff(1, 0);
    // With an icon set, being over is the only reason left for the bar to turn this buff down.
    potion.SetIcon(icon);
    potion.Use(player);
    potion.SetCount(0);  // done inside its own use
    player->onBuffAdded.Raise(&potion);
    EXPECT_EQ(Entries().size(), 2u) << "a buff that is already over gets no entry";
}

TEST_F(BuffBar, TheEntryOfACompletedBuffShowsZeroFadesAndGoes) {
    bar->SetPlayer(player);
    Charge& buff = Take(2);
    ASSERT_EQ(Entries().size(), 1u);
    // A Ref and not a pointer, since the end of the test asks whether the entry is gone.
    Ref<BuffView> entry(Entries()[0]);
    buff.Complete();
    EXPECT_EQ(entry->count->text, "0");
    EXPECT_TRUE(entry->deactivating());
    // This frame destroys the buff while its entry is still fading, so the entry must no longer
    // ask it for a count.
    world.Frame(0.01f);
    EXPECT_EQ(entry->count->text, "0") << "the count of a gone buff is not shown again";

    Run(0.3f);
    EXPECT_LT(entry->canvasGroup->alpha, 0.6f);
    EXPECT_GT(entry->canvasGroup->alpha, 0.2f);
    Run(0.3f);
    EXPECT_FALSE(entry) << "the faded entry is destroyed";
}

TEST_F(BuffBar, AnEntryGivenABuffThatIsAlreadyOverFadesAtOnce) {
    Charge& buff = MakeBuff(1, 0);
    buff.Complete();
    // Copied by hand, because the bar itself makes no entry for a buff that is over.
    BuffView& entry = Content::Instantiate(*bar->entryTemplate, &bar->transform());
    entry.gameObject().SetActive(true);
    Ref<BuffView> ref(entry);
    entry.SetBuff(&buff);
    EXPECT_TRUE(entry.deactivating());
    Run(0.6f);
    EXPECT_FALSE(ref);
}

}  // namespace
