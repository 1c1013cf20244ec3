#pragma once
// The chest chain: opens the player's unopened chests one card after another on the card panel, a tier first, until
// the player presses a card's close button or none is left. Each card, when it closes, makes the next, and every
// chest after the first spins by itself. When the chain won a skin, closing its last card selects the new skin and
// opens the character select on its hero. The card panel's start hook (NotificationPanel::startShowingChests) is
// this chain while the manager lives.

#include <functional>
#include <memory>
#include <optional>

#include "foundation/core/singleton.h"
#include "platform/animation/curve.h"
#include "platform/core/ref.h"
#include "run/player/character.h"

class ChestNotification;
class UnlockChestNotification;
struct UiSprite;

class ChestManager : public Singleton<ChestManager> {
public:
    static void Describe(Type<ChestManager>& type);

    /// The found-chests prompt (an UnlockChestNotification).
    Ref<GameObject> unlockChestsNotification;
    Ref<GameObject> brownChestNotification, vornChestNotification;
    /// Put on the last card's right-hand close button when the chain will end in the character select.
    std::shared_ptr<UiSprite> characterSceneSprite;
    /// Reel seconds by position in the chain, 0 for the first chest to 1 at `maxDurationCurveChests`.
    Curve durationCurve;
    std::int32_t maxDurationCurveChests = 10;

    std::int32_t skinUnlockCharacter = -1;
    std::int32_t consecutiveChests = 0;

    /// The hero the character select is asked to open on; the character select takes it (and clears it).
    static inline std::optional<Character> requestedCharacter;
    /// Loads the character select; the app installs it (tests replace it).
    static inline std::function<void()> loadCharacterSelect;

    /// Starts a chain when the save holds a chest; otherwise does nothing and `onComplete` does not run.
    void StartShowingChests(bool startWithVorns, std::function<void()> onComplete, bool autoSpin);
    /// Makes and queues the card of the next chest; none (and the chain ends) when no chest is left.
    ChestNotification* NextChest(bool startWithVorns, bool autoSpin, std::function<void()> onComplete);
    void SendToCharacterSelect(Character character);
    /// Offers the chests found in a run for a rewarded advert or the ad removal; either adds them as brown chests and
    /// starts a chain, brown first, with `onComplete` as its end action. A skipped advert adds nothing.
    UnlockChestNotification* PromptToUnlockChests(int numChests, std::function<void()> onComplete);

    void Created() override;
    void Destroyed() override;

private:
    void StartVornFirst() { StartShowingChests(true, {}, false); }
    void StartBrownFirst() { StartShowingChests(false, {}, false); }
    void PromptForFoundChests(int numChests) { PromptToUnlockChests(numChests, {}); }
};
