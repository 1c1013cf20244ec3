/*
 * Checks what heal and charge potions do to the player's two bars, and that they are finished by
 * the time UseBuff returns. The fixture fits the kit's bare bars with fills, a highlight and five
 * cells, then starts the life bar at one half. Potions are configured after they are created and
 * before they are used. The heal potion's highlight fade outlasts its use, so those tests go on
 * running the clock and look at the image and the potion afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "run/items_kit.h"
#include "run/pickups/charge_adjust_potion.h"
#include "run/pickups/heal_potion.h"
#include "screens/widgets/progress_bar.h"

namespace {

/// The player's life bar with its fill and highlight, and a charge bar of five empty cells.
class Potions : public ItemWorld {
protected:
    Potions() {
        fill = &lifebar->gameObject().AddComponent<ProgressBar>();
        lifebar->progressBar = fill;
        GameObject& glow = GameObject::Create("highlight", &lifebar->transform());
        // The highlight starts inactive, so finding it active later shows that a potion switched
        // it on.
        glow.SetActive(false);
        highlight = &glow.AddComponent<UiImage>();
        lifebar->highlight = highlight;
        for (int i = 0; i < 5; ++i) {
            auto& cell = GameObject::Create("cell", &chargeBar->transform()).AddComponent<ProgressBar>();
            // Cells and glows are added in pairs, which keeps the glow of a cell at the same index
            // as its fill.
            chargeBar->progressBars.emplace_back(&cell);
            chargeBar->glows.emplace_back(&GameObject::Create("glow", &chargeBar->transform()).AddComponent<UiImage>());
        }
        world.Frame(0);
        // Half full leaves room in both directions: the heals here bring it to at most 0.9, so no
        // result is hidden by the upper limit.
        lifebar->SetAmount(0.5f);
    }

    template <class T>
    T& MakePotion() {
        return GameObject::Create("potion").AddComponent<T>();
    }
    std::vector<float> Fills() const {
        std::vector<float> out;
        for (int i = 0; i < chargeBar->cellCount(); ++i) out.push_back(chargeBar->fill(i));
        return out;
    }

    ProgressBar* fill = nullptr;
    UiImage* highlight = nullptr;
};

TEST_F(Potions, AHealPotionFillsTheBarAndFadesTheHighlightOutOverItsDuration) {
    auto& potion = MakePotion<HealPotion>();
    potion.amount = 0.3f;
    Ref<HealPotion> ref(potion);
    int completions = 0;
    potion.onComplete.Add(nullptr, std::function<void()>([&] { ++completions; }));
    player->UseBuff(&potion);

    // 0.5 at the start plus 0.3 from the potion. No frame has run yet, so this and the next two
    // checks cover what happens inside the call.
    EXPECT_NEAR(lifebar->progress(), 0.8f, 1e-5f);
    EXPECT_EQ(completions, 1) << "a potion ends inside its own use";
    EXPECT_TRUE(player->buffs.empty());
    ASSERT_TRUE(highlight->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(highlight->color.g, 1);
    EXPECT_FLOAT_EQ(highlight->color.a, 1);

    // Half the alpha after 1 s means a fade of 2 s. A clock step of 0.05 s moves the alpha by
    // 0.025, which the margin of 0.03 covers; the later 1.05 s goes one step past the end.
    Run(1);
    EXPECT_NEAR(highlight->color.a, 0.5f, 0.03f) << "a linear fade";
    EXPECT_FLOAT_EQ(highlight->color.g, 1) << "only the alpha fades";
    EXPECT_TRUE(highlight->gameObject().activeSelf());
    Run(1.05f);
    EXPECT_NEAR(highlight->color.a, 0, 1e-5f);
    EXPECT_FALSE(highlight->gameObject().activeSelf()) << "hidden once faded";
    EXPECT_FALSE(ref) << "the potion is gone";
}

TEST_F(Potions, EverySecondPotionActsOnItsOwn) {
    for (int i = 0; i < 2; ++i) {
        auto& heal = MakePotion<HealPotion>();
        heal.amount = 0.2f;
        // The first heal has ended before the second is used, so they do not stack: 0.5 + 0.2 +
        // 0.2 gives 0.9.
        player->UseBuff(&heal);
        player->UseBuff(&MakePotion<ChargeAdjustPotion>());
    }
    EXPECT_NEAR(lifebar->progress(), 0.9f, 1e-5f);
    EXPECT_EQ(Fills(), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(player->buffs.empty());
}

TEST_F(Potions, AChargePotionFillsWholeCellsFirstAndStopsAtTheLast) {
    struct Case {
        float before;
        float charges;
        std::vector<float> after;
    };
    // The bar is one amount spread over the cells from the left: 1.5 + 1 = 2.5 gives 1, 1, 0.5,
    // while 4.5 + 3 = 7.5 stops at the five cells. The amounts are multiples of a quarter, which
    // floats hold exactly, so the fills can be compared with plain equality.
    for (const Case& c : {Case{0, 3, {1, 1, 1, 0, 0}}, Case{4.5f, 3, {1, 1, 1, 1, 1}},
                          Case{1.5f, 1, {1, 1, 0.5f, 0, 0}}, Case{0, 0.25f, {0.25f, 0, 0, 0, 0}}}) {
        // Takes away more than five cells can hold, so what the previous case left does not reach
        // this one.
        chargeBar->AdjustCharges(-99, false);
        chargeBar->SetChargeAmount(c.before);
        auto& potion = MakePotion<ChargeAdjustPotion>();
        potion.charges = c.charges;
        player->UseBuff(&potion);
        EXPECT_EQ(Fills(), c.after) << c.before << " + " << c.charges;
    }
}

TEST_F(Potions, WithoutAHolderOrItsBarsAPotionDoesNoHarm) {
    // Taken with no player: only the taking effects, and the bars stay as they were.
    auto& lone = MakePotion<HealPotion>();
    lone.amount = 0.3f;
    lone.Use(nullptr);
    MakePotion<ChargeAdjustPotion>().Use(nullptr);
    EXPECT_NEAR(lifebar->progress(), 0.5f, 1e-5f);
    EXPECT_EQ(Fills(), (std::vector<float>(5, 0)));

    // A player without bars (a death screen has taken them) still ends its potions.
    player->SetLifebar(nullptr);
    player->SetChargeBar(nullptr);
    auto& heal = MakePotion<HealPotion>();
    Ref<HealPotion> ref(heal);
    player->UseBuff(&heal);
    player->UseBuff(&MakePotion<ChargeAdjustPotion>());
    EXPECT_TRUE(player->buffs.empty());
    // A frame of no length is enough for the ended potion to go.
    world.Frame(0);
    EXPECT_FALSE(ref);
}

TEST_F(Potions, AHighlightThatGoesMidFadeEndsTheFadeQuietly) {
    auto& potion = MakePotion<HealPotion>();
    potion.amount = 0.1f;
    player->UseBuff(&potion);
    Run(0.5f);
    // The highlight is a child of the life bar and goes with it. The fixture's lifebar, fill and
    // highlight pointers must not be used after this.
    Destroy(lifebar->gameObject());  // the run's interface goes with its scene
    world.Frame(0);
    // Runs past the 2 s at which the fade would have ended. Getting to the end without a crash is
    // the whole check.
    Run(2);
    SUCCEED();
}

}  // namespace
