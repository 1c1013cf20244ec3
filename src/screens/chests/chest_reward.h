#pragma once
// A prize card: what a chest card's reel shows for one prize definition, in the tier's colour, and what grants the
// prize. Granting is separate from the show: the chest card grants the prize in the same step as it takes the chest
// from the save (once: `applied` guards it), and plays the card's reveal (OnOpened) when the chest opens, so that no
// moment exists where the chest is gone and the prize not yet given.

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "progression/save/boost.h"
#include "screens/chests/chest_reward_data.h"

class Save;
class Text;
class UiImage;
struct UiSprite;

class ChestRewardCard : public Component {
public:
    static void Describe(Type<ChestRewardCard>& type);

    Ref<Text> text;
    /// The definition shown; owned by the templates, never written.
    const ChestRewardData* data = nullptr;
    bool applied = false;

    Color tierColor() const { return data ? data->tierColor() : ChestReward::DUD_COLOR; }

    /// Sets the card up for the save: colours and texts.
    virtual void Initialize(Save& save);
    /// Writes the prize text in the current language's font.
    virtual void UpdateText();
    /// Grants the prize once; later calls do nothing.
    void Apply(Save& save);
    /// The reveal when the chest opens: sounds and animation, no change to the save.
    virtual void OnOpened() {}

    void Destroyed() override;

protected:
    virtual void ApplyToSave(Save& save) = 0;
    void SetText(const std::string& value);
};

class ChestRewardGold : public ChestRewardCard {
public:
    static void Describe(Type<ChestRewardGold>& type);
    Ref<UiImage> image;
    std::vector<std::shared_ptr<UiSprite>> icons;

    const ChestRewardGoldData* gold() const { return dynamic_cast<const ChestRewardGoldData*>(data); }
    void Initialize(Save& save) override;
    void UpdateText() override;

protected:
    void ApplyToSave(Save& save) override;
};

/// The skin card.
class ChestRewardColor : public ChestRewardCard {
public:
    static void Describe(Type<ChestRewardColor>& type);
    Ref<UiImage> image;
    Ref<UiImage> glow;

    const ChestRewardSkinData* skinData() const { return dynamic_cast<const ChestRewardSkinData*>(data); }
    Character character() const;
    std::string skin() const;
    void Initialize(Save& save) override;
    void UpdateText() override;
    void OnOpened() override;

protected:
    void ApplyToSave(Save& save) override;
};

class ChestRewardBoost : public ChestRewardCard {
public:
    static void Describe(Type<ChestRewardBoost>& type);
    Ref<Text> countdownText;
    Ref<UiImage> ticketImage;
    float stackAnimationDuration = 1;
    const ChestRewardBoostData* boostData = nullptr;
    std::optional<Boost> boost;
    std::vector<Boost> previousBoosts;
    float multiplier = 1;

    void Initialize(Save& save) override;
    void UpdateText() override;
    void OnOpened() override;
    void SetBoostData(const ChestRewardBoostData* definition, Save& save);
    void SetBoost(const Boost& value);
    /// One ticket behind the first for each earlier boost of the kind, each adding its share to the rate.
    void AnimateTicketStack();
    void Frame() override;

protected:
    void ApplyToSave(Save& save) override;

private:
    int stacked_ = 0;
    float stackClock_ = -1;
    std::vector<Boost> toStack_;
};
