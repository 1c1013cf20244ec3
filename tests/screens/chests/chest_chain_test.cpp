// The chest chain and its reel on the card panel: one card after another, the chest taken and its prize granted
// together, a card whose chest has gone closing itself, the close button ending the chain, and a skin won leading
// to the character select.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/app.h"
#include "foundation/core/app_services.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/characters/character_stats.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "screens/cards/chest_cards.h"
#include "screens/cards/notification_panel.h"
#include "screens/chests/chest_manager.h"
#include "screens/chests/chest_notification.h"
#include "screens/chests/chest_reward.h"
#include "screens/chests/describe_types.h"
#include "screens/localisation/localisation_kit.h"
#include "services/store/iap_manager.h"

namespace {

/// Prize folders of one gold prize of 100 and one Ninja skin, read as the game reads its prize templates.
const std::filesystem::path& PrizeFolder() {
    // Built on the first call and kept for the whole run, so the files are written and the
    // resource root added once, however many tests ask for it.
    static const std::filesystem::path folder = [] {
        std::filesystem::path dir = DataFolder::MakeTemporary();
        std::filesystem::create_directories(dir / "templates/chain_test/gold");
        std::filesystem::create_directories(dir / "templates/chain_test/skins");
        std::ofstream(dir / "templates/chain_test/gold/hundred.yaml")
            << "components:\n  ChestRewardGoldData: {goldAmount: 100, tier: Common, weighting: 1}\n";
        std::ofstream(dir / "templates/chain_test/skins/jade.yaml")
            << "components:\n  ChestRewardSkinData: {character: Ninja, skin: jade, tier: Rare, weighting: 1}\n";
        Resources::AddRoot(dir);
        return dir;
    }();
    return folder;
}

// A world with a card panel and a chest manager over a fresh save. The tests put chests in the
// save, start a chain, drive the card that is up with OpenUp(), Close() or CloseClick(), and check
// the chests and gold the save is left with.
class ChestChain : public LocalisedWorld {
protected:
    ChestChain() {
        // The prize files name component types, so the types are described and the reader is set
        // before a card looks for its prizes.
        Chests::DescribeTypes();
        Content::SetReader(Content::FolderReader(PrizeFolder().string()));
        // Dropping the instance after the change of folder makes the next one start from an empty
        // folder, so no chests or gold carry over from another test.
        DataFolder::Set(DataFolder::MakeTemporary());
        Storage::DropInstance();
        save = &Storage::instance().save();
        // The skin prize belongs to Ninja, so the save holds that character from the start.
        save->AddCharacter(Character::Ninja);
        // Gold is checked as a difference from this, so the tests do not depend on what a new save
        // starts with.
        startGold = save->currency;

        GameObject& holder = GameObject::Create("cards");
        holder.SetActive(false);
        holder.AddComponent<CanvasGroup>();
        panel = &holder.AddComponent<NotificationPanel>();
        panel->clock = &clock;
        holder.SetActive(true);

        GameObject& chain = GameObject::Create("chests");
        // The manager sleeps until both of its card templates are in place.
        chain.SetActive(false);
        manager = &chain.AddComponent<ChestManager>();
        manager->brownChestNotification = &CardTemplate(ChestType::Brown);
        manager->vornChestNotification = &CardTemplate(ChestType::Vorn);
        chain.SetActive(true);
        // Reads requestedCharacter without a check, so the manager must have set it before it
        // calls the hook.
        ChestManager::loadCharacterSelect = [this] { characterSelects.push_back(*ChestManager::requestedCharacter); };
        world.Frame(1 / 60.0f);
    }
    ~ChestChain() override {
        // The hook is static and holds a pointer to this fixture, so it is cleared before the
        // fixture goes. The requested character, the reader and the storage would outlive the test
        // in the same way.
        ChestManager::loadCharacterSelect = nullptr;
        ChestManager::requestedCharacter.reset();
        Content::SetReader({});
        Storage::DropInstance();
    }

    GameObject& PrizeTemplate(const char* name, bool gold) {
        GameObject& original = GameObject::Create(name);
        original.SetActive(false);
        original.AddComponent<RectTransform>();
        // Both arms of the conditional need one type: the gold card is cast to the shared base,
        // and the other then converts to it by itself.
        ChestRewardCard& card = gold ? static_cast<ChestRewardCard&>(original.AddComponent<ChestRewardGold>())
                                     : original.AddComponent<ChestRewardColor>();
        card.text = &GameObject::Create("label", &original.transform()).AddComponent<Text>();
        return original;
    }

    /// A chest card with a quick reel: the two holders, a close button and the next and done buttons.
    GameObject& CardTemplate(ChestType type) {
        GameObject& original = GameObject::Create(type == ChestType::Vorn ? "vorn" : "brown");
        original.SetActive(false);
        original.AddComponent<RectTransform>();
        ChestNotification& card = original.AddComponent<ChestNotification>();
        // A press has to start the reel here and not close the card; OpenUp() relies on it.
        card.closeOnClick = false;
        card.type = type;
        card.goldRewardPath = "templates/chain_test/gold";
        card.rewardPaths = {skinPrizes ? "templates/chain_test/skins" : ""};
        // The times are short so that the reel ends well inside the 20 seconds OpenUp() allows,
        // and the fastest step equals one pass of Frames().
        card.windUpDuration = 0.1f;
        card.landingDuration = 0.1f;
        card.fastestStep = 0.05f;
        card.slowestStep = 0.1f;
        card.text = &GameObject::Create("body", &original.transform()).AddComponent<Text>();
        card.currentHolder = &GameObject::Create("current", &original.transform()).AddComponent<RectTransform>();
        card.previousHolder = &GameObject::Create("previous", &original.transform()).AddComponent<RectTransform>();
        card.closeButton = &GameObject::Create("close", &original.transform());
        card.nextChestButton = &GameObject::Create("next", &original.transform());
        card.closeButtonRight = &GameObject::Create("done", &original.transform());
        card.goldRewardPrefab = &PrizeTemplate("gold prize", true);
        card.skinRewardPrefab = &PrizeTemplate("skin prize", false);
        return original;
    }

    // Finds the chest card under the panel, or null when there is none. It is looked up afresh
    // because each chest of a chain has a card of its own.
    ChestNotification* Up() const {
        std::vector<ChestNotification*> cards;
        panel->gameObject().GetComponentsInChildren<ChestNotification>(cards, false);
        return cards.empty() ? nullptr : cards.front();
    }
    void Frames(float seconds) {
        // The clock and the world move by the same 0.05 s, so a reel sees one time whichever of
        // them it follows.
        for (float t = 0; t < seconds; t += 0.05f) {
            clock.Step(0.05f);
            world.Frame(0.05f);
        }
    }
    /// Runs the card's reel until its chest opens.
    void OpenUp() {
        ChestNotification* card = Up();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(card, nullptr);
        // A card that spins by itself needs no press to start its reel.
        if (!card->autoSpin) card->Click();
        // At most 400 passes of 0.05 s, 20 s in all, so a reel that never opens its chest fails
        // the assertion below instead of hanging the test.
        for (int i = 0; i < 400 && card->phase != ChestNotification::Phase::Opened; ++i) Frames(0.05f);
        ASSERT_EQ(card->phase, ChestNotification::Phase::Opened);
    }

    bool skinPrizes = false;
    int startGold = 0;
    Save* save = nullptr;
    NotificationPanel* panel = nullptr;
    ChestManager* manager = nullptr;
    std::vector<Character> characterSelects;
};

TEST_F(ChestChain, ThreeChestsOpenVornFirstEachAfterTheFirstSpinningByItselfAndTheLastEndsTheChain) {
    save->AddVornChests(2);
    save->AddBrownChests(1);
    // The durations expected below fit the curve read at the chests already opened over
    // maxDurationCurveChests: 0/2 gives 0.5, 1/2 gives 0.4, halfway down, and 2/2 gives 0.3.
    manager->durationCurve = Curve({{0, 0.5f}, {1, 0.3f}});
    manager->maxDurationCurveChests = 2;
    int ended = 0;
    // This chain starts through the panel's static hook, the way the daily card starts one; the
    // other tests call the manager directly. The last argument leaves the first reel waiting for a
    // press.
    NotificationPanel::startShowingChests(
        true, [&] { ++ended; }, false);
    struct Step {
        ChestType type;
        bool autoSpin, final;
        float duration;
        int vornLeft, brownLeft;
    };
    // The counts are what the save holds once that row's chest is open, and the final row is the
    // one that leaves no chest of either type.
    const Step steps[] = {{ChestType::Vorn, false, false, 0.5f, 1, 1},
                          {ChestType::Vorn, true, false, 0.4f, 0, 1},
                          {ChestType::Brown, true, true, 0.3f, 0, 0}};
    int k = 0;
    for (const Step& step : steps) {
        ChestNotification* card = Up();
        ASSERT_NE(card, nullptr) << "card " << k;
        EXPECT_EQ(card->type, step.type) << k;
        EXPECT_EQ(card->autoSpin, step.autoSpin) << k;
        EXPECT_EQ(card->finalChest, step.final) << k;
        EXPECT_FLOAT_EQ(card->spinDownDuration, step.duration) << k;
        // The checks above read the card before its spin. Those below need it opened, when its
        // chest has left the save and its buttons have been switched.
        OpenUp();
        EXPECT_EQ(save->vornChests, step.vornLeft) << k;
        EXPECT_EQ(save->brownChests, step.brownLeft) << k;
        // While chests remain the next button is offered; on the last card the done button stands
        // in its place.
        EXPECT_EQ(card->nextChestButton->activeSelf(), !step.final) << k;
        EXPECT_EQ(card->closeButtonRight->activeSelf(), step.final) << k;
        // Close() lets the chain go on to its next chest, where CloseClick() would end it.
        card->Close();
        Frames(0.1f);
        ++k;
    }
    EXPECT_EQ(Up(), nullptr);
    EXPECT_EQ(save->currency - startGold, 300) << "one prize a chest";
    EXPECT_EQ(ended, 0) << "a chain that runs out of chests ends without its end action";
    EXPECT_TRUE(save->hasOpenedABrownChest);
}

TEST_F(ChestChain, TheCloseButtonEndsTheChainOnceAndLeavesAChestNotYetTakenInTheSave) {
    save->AddBrownChests(2);
    int ended = 0;
    manager->StartShowingChests(
        false, [&] { ++ended; }, false);
    ChestNotification* card = Up();
    ASSERT_NE(card, nullptr);
    // Pressed before the reel has started. A chest leaves the save at the reel's last step, so
    // both are still there and no prize has been granted.
    card->CloseClick();
    Frames(0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Up(), nullptr) << "no further card";
    EXPECT_EQ(panel->queued(), 0);
    EXPECT_EQ(save->brownChests, 2) << "closed before its reel's last step";
    EXPECT_EQ(save->currency - startGold, 0);
}

TEST_F(ChestChain, ACardEndedAfterItsChestWasTakenHasGrantedItsPrizeOnce) {
    save->AddBrownChests(1);
    manager->StartShowingChests(false, {}, true);
    ChestNotification* card = Up();
    ASSERT_NE(card, nullptr);
    // Stops at the first frame that finds the chest taken, which comes before the card reaches
    // Opened. The test needs that gap, because the card is torn down inside it.
    for (int i = 0; i < 400 && !card->chestTaken; ++i) Frames(0.05f);
    ASSERT_TRUE(card->chestTaken);
    ASSERT_NE(card->phase, ChestNotification::Phase::Opened) << "taken, not yet open";
    EXPECT_EQ(save->brownChests, 0);
    EXPECT_EQ(save->currency - startGold, 100) << "the prize comes with the chest's taking";
    // The back key closes the panel, which destroys its cards without their close handlers.
    panel->Close();
    Frames(1);
    EXPECT_EQ(Up(), nullptr);
    EXPECT_EQ(save->currency - startGold, 100) << "granted once";
}

TEST_F(ChestChain, ACardWhoseChestWasOpenedElsewhereClosesItselfWithoutAPrize) {
    save->AddBrownChests(1);
    // Two chains for one chest: the second card waits in the queue.
    manager->StartShowingChests(false, {}, false);
    // The one chest is still in the save when both chains start, so each makes a card. Whether a
    // chest is left has to be settled again when the second card's turn comes.
    manager->StartShowingChests(false, {}, false);
    EXPECT_EQ(panel->queued(), 1);
    OpenUp();
    EXPECT_EQ(save->currency - startGold, 100);
    // Closing the first card brings up the second, which finds a count of 0; the second of frames
    // gives it time to close.
    Up()->Close();
    Frames(1);
    EXPECT_EQ(Up(), nullptr) << "the queued card found its chest gone and closed";
    EXPECT_EQ(panel->queued(), 0);
    EXPECT_EQ(save->currency - startGold, 100) << "no second prize";
    EXPECT_EQ(save->brownChests, 0);
}

TEST_F(ChestChain, ASkinWonInTheChainSelectsItAndOpensTheCharacterSelectOnItsHeroWhenTheLastCardCloses) {
    save->hasOpenedABrownChest = true;
    // Only the skin can come: no gold prizes in the chain's cards.
    for (const Ref<GameObject>* original : {&manager->brownChestNotification, &manager->vornChestNotification}) {
        // The chain's cards are made from these templates, so the change has to come before the
        // chain starts.
        auto* card = (*original)->GetComponent<ChestNotification>();
        card->goldRewardPath = "";
        card->rewardPaths = {"templates/chain_test/skins"};
    }
    // Two chests, so that the skin comes from a card that is not the last.
    save->AddBrownChests(2);
    manager->StartShowingChests(false, {}, false);
    OpenUp();
    // The manager remembers the hero as a number until the chain ends, while the skin itself is in
    // the save as soon as the chest opens.
    EXPECT_EQ(manager->skinUnlockCharacter, static_cast<int>(Character::Ninja));
    EXPECT_TRUE(save->HasSkin(Character::Ninja, "jade"));
    Up()->Close();
    Frames(0.2f);
    EXPECT_TRUE(characterSelects.empty()) << "not before the chain's last card";
    ChestNotification* last = Up();
    ASSERT_NE(last, nullptr);
    // The skin is owned now, so the last chest can give nothing: its reel has no prize to show.
    OpenUp();
    last->Close();
    Frames(0.2f);
    // The last chest gave nothing, so the hero asked for is the one remembered from the first
    // card.
    EXPECT_EQ(characterSelects, std::vector<Character>{Character::Ninja});
    EXPECT_EQ(save->GetCharacter(Character::Ninja)->selectedSkin(), "jade");
}

TEST_F(ChestChain, FoundChestsOpenForACompletedAdvertOrTheAdRemovalAndStayShutOtherwise) {
    GameObject& prompt = GameObject::Create("found chests");
    prompt.SetActive(false);
    prompt.AddComponent<UnlockChestNotification>();
    manager->unlockChestsNotification = &prompt;
    GameObject& storeHolder = GameObject::Create("store");
    storeHolder.SetActive(false);
    IAPManager& store = storeHolder.AddComponent<IAPManager>();
    storeHolder.SetActive(true);
    // The toggler belongs to App and outlives the test, so the last line sets it back.
    App::focusedToggler().SetToggled(true, true);
    IncentivizedAdResult advert = IncentivizedAdResult::Skipped;
    // Answers inside the call with whatever advert holds at that moment, so a case sets its result
    // before the press and can check the save straight after it.
    AppServices::showIncentivizedAd = [&](std::function<void(IncentivizedAdResult)> done) { done(advert); };
    int ended = 0;
    // Looks for a Notification of whatever kind, where Up() wants a chest card: the prompt and the
    // error card have to be found too.
    const auto cardUp = [this] {
        std::vector<Notification*> cards;
        panel->gameObject().GetComponentsInChildren<Notification>(cards, false);
        return cards.empty() ? nullptr : cards.front();
    };

    struct Case {
        IncentivizedAdResult result;
        int brownChests;
        bool chestCard;
    };
    // The 2 found chests reach the save on Complete; a skipped or failed advert leaves it at 0 and
    // starts no chain.
    for (const Case& c : {Case{IncentivizedAdResult::Skipped, 0, false}, Case{IncentivizedAdResult::Failed, 0, false},
                          Case{IncentivizedAdResult::Complete, 2, true}}) {
        advert = c.result;
        manager->PromptToUnlockChests(2, [&] { ++ended; });
        ASSERT_NE(cardUp(), nullptr);
        cardUp()->Click();
        EXPECT_EQ(save->brownChests, c.brownChests) << static_cast<int>(c.result);
        EXPECT_EQ(Up() != nullptr, c.chestCard) << static_cast<int>(c.result);
        // There is a chest card in the Complete case alone. Its close button runs the prompt's end
        // action, which makes the single count checked after the loop.
        if (Up()) Up()->CloseClick();
        Frames(0.5f);
        while (Notification* left = cardUp()) left->Close();  // the error card of the failed advert
    }
    EXPECT_EQ(ended, 1) << "the chain's close button ran the prompt's end action";

    // The chain closed above left its 2 chests in the save, so the count is emptied for the 3
    // below to come from this offer alone.
    save->brownChests = 0;
    UnlockChestNotification* offer = manager->PromptToUnlockChests(3, {});
    // From here the offer waits for a purchase and goes by the product's id: the chest pack leaves
    // the count at 0, and the ad removal adds the 3.
    offer->OnRemoveAdsClick();
    store.onPurchaseComplete.Raise(Product{IAPManager::CHEST_TIER_1.id});
    EXPECT_EQ(save->brownChests, 0) << "a chest pack bought meanwhile does not unlock the found chests";
    store.onPurchaseComplete.Raise(Product{IAPManager::REMOVE_ADS.id});
    // Still the full 3, since the card that has just come up has not yet taken its chest.
    EXPECT_EQ(save->brownChests, 3);
    ASSERT_NE(Up(), nullptr) << "the chain has begun in the prompt's place";
    // The hook refers to this test's locals, so it must not outlive them.
    AppServices::showIncentivizedAd = nullptr;
    App::focusedToggler().SetToggled(false, true);
}

}  // namespace
