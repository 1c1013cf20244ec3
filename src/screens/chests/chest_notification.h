#pragma once
// The chest card: one unopened chest of one tier on the card panel. When it comes up it builds the prizes this chest
// can give. A press (or the chain's automatic spin) starts the reel: the chest shakes as it winds up, then prize cards
// race past with a tick each, slowing over `spinDownDuration` while the ticks drop in pitch, until the last one lands
// with a thump; the chest bursts open on it and the card offers the next chest or close. At the landing the chest
// leaves the save and its prize is granted together, so nothing can end the card between the two. A card whose chest
// is no longer in the save (opened by another card meanwhile) closes itself without a prize.

#include <memory>
#include <string>
#include <vector>

#include "board/pieces/chest_type.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "screens/cards/notification.h"
#include "screens/chests/chest_prizes.h"

class ChestRewardCard;
class RectTransform;
class Save;
class Shaker;
class Text;
class UiImage;
struct UiSprite;

class ChestNotification : public Notification {
public:
    static void Describe(Type<ChestNotification>& type);

    enum class Phase { Waiting, WindUp, Rolling, Landing, Opened };

    float goldRatio = 0.4f;
    float skinRatio = 0.4f;
    float boostRatio = 0.2f;
    float maxWeightingMultiplier = 2;
    std::string boostRewardPath, goldRewardPath;
    std::vector<std::string> rewardPaths;
    std::int32_t maxBoostStacks = 5;
    /// Seconds over which the reel slows from its fastest step to its slowest; the chain sets it by chest number.
    float spinDownDuration = 9;
    /// Seconds of shaking before the first prize shows, and between the last prize and the chest opening.
    float windUpDuration = 0.7f;
    float landingDuration = 0.45f;
    /// Seconds between prizes at the reel's start and at its end.
    float fastestStep = 0.06f;
    float slowestStep = 0.55f;
    ChestType type = ChestType::Brown;

    Ref<RectTransform> currentHolder, previousHolder;
    Ref<Shaker> shaker;
    Ref<UiImage> highlight;
    std::vector<Ref<UiImage>> chestGlows;
    /// The chest's picture, closed until it opens.
    Ref<UiImage> chestImage;
    std::shared_ptr<UiSprite> openChestSprite;
    Ref<GameObject> spinButton, closeButton, nextChestButton, closeButtonRight;
    Ref<Text> countText;
    Ref<GameObject> skinRewardPrefab, goldRewardPrefab, boostRewardPrefab;

    std::vector<ChestPrize> rewards;
    int rewardIndex = -1;
    int previousRewardIndex = -1;
    bool spun = false;
    bool autoSpin = false;
    bool finalChest = false;
    bool hadReward = false;
    bool chestTaken = false;
    Phase phase = Phase::Waiting;
    /// Raised once the chest has opened on its prize.
    Event<> onChestOpen;

    void SetCount(int number);
    void SetButtonRightIcon(std::shared_ptr<UiSprite> picture);
    std::shared_ptr<UiSprite> GetButtonRightIcon() const;
    ChestRewardCard* currentReward() const;
    ChestRewardCard* previousReward() const;
    /// Whether the save still holds a chest of this card's tier.
    bool ChestInSave() const;
    int phaseValue() const { return static_cast<int>(phase); }

    /// Loads the prize definitions and weights this card's copies for the save.
    void BuildPrizes(Save& save);
    void Spin();
    /// One step of the reel: the next prize card, never the one just shown while another can come.
    void OnSpinStart();
    /// The last step: the chest leaves the save, the last prize is the prize and is granted.
    void OnFinalSpinStart();
    void OnChestOpen();
    void OnComplete() {}

    void Click() override;
    void OnShown() override;
    void Frame() override;

private:
    void ShowButtons(bool opened);
    void PlayTick(float progress);
    static void ShowCount(Text& label, int number);
    void PlayAtCamera(const std::string& name);
    Color highlightFrom_{1, 1, 1, 1}, highlightTo_{1, 1, 1, 1};
    float highlightClock_ = 1;
    float clock_ = 0;
    float nextStepAt_ = 0;
    bool built_ = false;
};
