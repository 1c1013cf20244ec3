/*
 * Runs the chain of chest cards and the prompt that offers found chests. The card panel starts the
 * chain through a hook installed here; each chest card, when closed, makes the next one from the
 * chest counts then in the save, until none is left or the close button ends it. State kept across
 * the chain decides how long a chest spins and whether the final card leads to the character
 * select scene. The prompt feeds the same chain once its advert or purchase has succeeded.
 */
#include "screens/chests/chest_manager.h"

#include <algorithm>

#include "foundation/core/app.h"
#include "foundation/core/base_scene.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "progression/characters/character_stats.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "screens/cards/chest_cards.h"
#include "screens/cards/notification_panel.h"
#include "screens/chests/chest_notification.h"
#include "screens/chests/chest_reward.h"
#include "services/store/iap_manager.h"

void ChestManager::Describe(Type<ChestManager>& type) {
    type.Base<Singleton<ChestManager>>()
        .Field("unlockChestsNotification", &ChestManager::unlockChestsNotification)
        .Field("brownChestNotification", &ChestManager::brownChestNotification)
        .Field("vornChestNotification", &ChestManager::vornChestNotification)
        .Field("characterSceneSprite", &ChestManager::characterSceneSprite)
        .Field("durationCurve", &ChestManager::durationCurve)
        .Field("maxDurationCurveChests", &ChestManager::maxDurationCurveChests)
        .Field("skinUnlockCharacter", &ChestManager::skinUnlockCharacter)
        .Field("consecutiveChests", &ChestManager::consecutiveChests)
        .Action("StartVornFirst", &ChestManager::StartVornFirst)
        .Action("StartBrownFirst", &ChestManager::StartBrownFirst)
        .Action("PromptToUnlockChests", &ChestManager::PromptForFoundChests);
}

// A duplicate that did not become the instance leaves the hook alone. The hook looks the instance
// up at each call and captures no pointer, so it does nothing when there is no manager.
void ChestManager::Created() {
    Singleton<ChestManager>::Created();
    if (instance() != this) return;
    NotificationPanel::startShowingChests = [](bool vornFirst, std::function<void()> onComplete, bool autoSpin) {
        if (ChestManager* chain = instance()) chain->StartShowingChests(vornFirst, std::move(onComplete), autoSpin);
    };
}

// A duplicate going away must not clear the hook of the live instance. The test is made before the
// base class's own teardown.
void ChestManager::Destroyed() {
    if (instance() == this) NotificationPanel::startShowingChests = nullptr;
    Singleton<ChestManager>::Destroyed();
}

void ChestManager::StartShowingChests(bool startWithVorns, std::function<void()> onComplete, bool autoSpin) {
    if (!Storage::instance().save().hasChests()) return;
    // -1 stands for no skin unlocked in this chain; both values are reset so that nothing carries
    // over from an earlier chain.
    skinUnlockCharacter = -1;
    consecutiveChests = 0;
    NextChest(startWithVorns, autoSpin, std::move(onComplete));
}

// The preferred kind is taken while the save has any, then the other kind. With startWithVorns, 0
// vorn and 2 brown chests give a brown card; with neither kind the result is null and the chain
// stops.
ChestNotification* ChestManager::NextChest(bool startWithVorns, bool autoSpin, std::function<void()> onComplete) {
    Save& save = Storage::instance().save();
    const GameObject* from = nullptr;
    const bool vorn = save.vornChests > 0, brown = save.brownChests > 0;
    if (startWithVorns)
        from = vorn ? vornChestNotification.get() : (brown ? brownChestNotification.get() : nullptr);
    else
        from = brown ? brownChestNotification.get() : (vorn ? vornChestNotification.get() : nullptr);
    if (!from) return nullptr;
    auto* card = Content::Instantiate(*from).GetComponent<ChestNotification>();
    if (!card) {
        Log::Error("[ChestManager] the chest card template " + from->name + " has no ChestNotification");
        return nullptr;
    }
    // Position on the duration curve, from 0 to 1. With a maximum of 10, the first chest gives 0,
    // the fourth 3 / 10 = 0.3, and the eleventh and later ones stay at 1. A maximum of 0 or less
    // gives 1 and avoids the division.
    const float at =
        maxDurationCurveChests > 0
            ? std::clamp(static_cast<float>(consecutiveChests) / static_cast<float>(maxDurationCurveChests), 0.0f, 1.0f)
            : 1.0f;
    // Without curve keys the card keeps its template's own duration.
    if (!durationCurve.Keys().empty()) card->spinDownDuration = durationCurve.Evaluate(at);
    card->SetTextKey("notification_chest_to_open", std::nullopt);
    card->autoSpin = autoSpin;
    card->SetCount(card->type == ChestType::Vorn ? save.vornChests : save.brownChests);
    // This card's chest is still in the save's counts, so a total of 1 means that nothing follows
    // it.
    card->finalChest = save.brownChests + save.vornChests == 1;
    card->dontPlayOpenSound = autoSpin;

    // Shared, so that the handler that goes on and the one that ends the chain hold the same
    // action.
    auto end = std::make_shared<std::function<void()>>(std::move(onComplete));
    // A skin won anywhere in the chain is remembered, and a later one replaces it. A skin from the
    // first of three chests therefore still puts the character icon on the third card, the final
    // one.
    card->onChestOpen.Add(&card->gameObject(), std::function<void()>([this, card] {
        if (auto* skin = dynamic_cast<ChestRewardColor*>(card->currentReward()))
            skinUnlockCharacter = static_cast<std::int32_t>(skin->character());
        if (card->finalChest && skinUnlockCharacter >= 0) card->SetButtonRightIcon(characterSceneSprite);
    }));
    // The subscription's number is kept so that the close button can cancel this handler.
    const std::uint64_t closed =
        card->onClose.Add(&card->gameObject(), std::function<void()>([this, card, startWithVorns, end] {
            // Selecting the skin comes before the scene change, so the character already wears it
            // when the scene opens.
            if (card->finalChest && skinUnlockCharacter >= 0) {
                const auto hero = static_cast<Character>(skinUnlockCharacter);
                if (CharacterStats* stats = Storage::instance().save().GetCharacter(hero)) stats->SelectLastSkin();
                SendToCharacterSelect(hero);
            }
            // Chests after the first spin by themselves, whatever the first one did. The preferred
            // kind and the completion action are handed on.
            NextChest(startWithVorns, true, *end);
        }));
    // The close button ends the chain: the closing that follows makes no next card.
    card->onCloseClick.Add(&card->gameObject(), std::function<void()>([card, end, closed] {
        // In time because the card raises onCloseClick before Close raises onClose. This also
        // skips the move to character select on a final card.
        card->onClose.Remove(closed);
        if (*end) (*end)();
    }));
    // Raised after the duration was worked out, so the first chest of a chain counts as 0.
    ++consecutiveChests;
    if (NotificationPanel* panel = NotificationPanel::instance())
        panel->QueueNotification(card);
    else
        Log::Error("[ChestManager] no card panel to show the chest on");
    return card;
}

// The character is noted before the load, so that it is in place when the scene comes up. An
// installed loadCharacterSelect takes the place of the ordinary scene load.
void ChestManager::SendToCharacterSelect(Character character) {
    requestedCharacter = character;
    if (loadCharacterSelect)
        loadCharacterSelect();
    else
        App::LoadScene(static_cast<int>(BaseScene::Scene::CharacterSelect));
}

UnlockChestNotification* ChestManager::PromptToUnlockChests(int numChests, std::function<void()> onComplete) {
    const GameObject* from = unlockChestsNotification.get();
    if (!from) {
        Log::Error("[ChestManager] no template for the found-chests prompt");
        return nullptr;
    }
    auto* card = Content::Instantiate(*from).GetComponent<UnlockChestNotification>();
    if (!card) {
        Log::Error("[ChestManager] the found-chests prompt " + from->name + " has no UnlockChestNotification");
        return nullptr;
    }
    card->UpdateText();
    auto end = std::make_shared<std::function<void()>>(std::move(onComplete));
    // Adds the found chests and opens them.
    auto unlock = [this, numChests, end] {
        // The chests must be in the save first, since StartShowingChests returns at once when
        // there are none. Brown chests lead, and the first card waits for the player to spin it.
        Storage::instance().save().AddBrownChests(numChests);
        StartShowingChests(false, *end, false);
    };
    // The advert's answer may come after the card has closed, so its handler captures the unlock
    // action and not the card. A result that is neither complete nor failed adds no chests and
    // shows no message.
    card->onClick.Add(&card->gameObject(), std::function<void()>([unlock] {
        App::ShowAd(AdPromptType::UnlockFoundChests, [unlock](IncentivizedAdResult result) {
            if (result == IncentivizedAdResult::Complete)
                unlock();
            else if (result == IncentivizedAdResult::Failed)
                if (NotificationPanel* panel = NotificationPanel::instance())
                    panel->ShowError("error_show_advert_failure");
        });
    }));
    // The purchase listener, subscribed once while the prompt is up.
    auto listening = std::make_shared<std::uint64_t>(0);
    card->onRemoveAdsClick.Add(&card->gameObject(), std::function<void()>([card, unlock, listening] {
        IAPManager* store = IAPManager::instance();
        if (!store) return;
        // 0 means not subscribed. Pressing the button again starts another purchase but adds no
        // second listener, which would add the found chests twice for one purchase.
        if (*listening == 0)
            *listening = store->onPurchaseComplete.Add(
                &card->gameObject(), std::function<void(const Product&)>([card, unlock](const Product& product) {
                    // The store reports other purchases here too; the regular and the sale product
                    // both count.
                    if (product.id != IAPManager::REMOVE_ADS.id && product.id != IAPManager::REMOVE_ADS_SALE.id) return;
                    card->Close();
                    unlock();
                }));
        // Started after the subscription, so even an immediate answer is heard.
        store->PurchaseIAP(IAPManager::REMOVE_ADS);
    }));
    // Declining the chests lets the caller go on.
    card->onCloseClick.Add(&card->gameObject(), std::function<void()>([end] {
        if (*end) (*end)();
    }));
    // The store is not tied to this card, so its listener is taken off whenever the card closes,
    // by whichever button. Setting the number back to 0 marks it as gone.
    card->onClose.Add(&card->gameObject(), std::function<void()>([listening] {
        if (IAPManager* store = IAPManager::instance(); store && *listening)
            store->onPurchaseComplete.Remove(*listening);
        *listening = 0;
    }));
    if (NotificationPanel* panel = NotificationPanel::instance()) panel->QueueNotification(card);
    return card;
}
