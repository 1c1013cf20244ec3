/*
 * Drives one chest card as a state machine that Frame advances through Waiting, WindUp, Rolling,
 * Landing and Opened. OnShown fills the weighted prize list and Spin leaves Waiting; Frame then
 * calls OnSpinStart for each step, OnFinalSpinStart when the roll time is over and OnChestOpen
 * after the landing pause. The timed phases share one clock, restarted as each begins. The prize
 * is whichever card sits under currentHolder, looked up afresh each time instead of being stored.
 * The save is asked for the chest again up to the landing, because it can lose the chest while
 * this card is up.
 */
#include "screens/chests/chest_notification.h"

#include <algorithm>

#include "effects/shaker.h"
#include "foundation/core/weighting.h"
#include "foundation/core/x_game_object.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "screens/chests/chest_reward.h"
#include "services/analytics/analytics.h"

namespace {
/// How far left of its place, towards the chest, a new prize appears.
constexpr float kSlideIn = 30;
}  // namespace

// The phase is published as the integer from phaseValue, so reordering the enum changes what
// readers of that property see.
void ChestNotification::Describe(Type<ChestNotification>& type) {
    type.Base<Notification>()
        .Field("goldRatio", &ChestNotification::goldRatio)
        .Field("skinRatio", &ChestNotification::skinRatio)
        .Field("boostRatio", &ChestNotification::boostRatio)
        .Field("maxWeightingMultiplier", &ChestNotification::maxWeightingMultiplier)
        .Field("boostRewardPath", &ChestNotification::boostRewardPath)
        .Field("goldRewardPath", &ChestNotification::goldRewardPath)
        .Field("rewardPaths", &ChestNotification::rewardPaths)
        .Field("maxBoostStacks", &ChestNotification::maxBoostStacks)
        .Field("spinDownDuration", &ChestNotification::spinDownDuration)
        .Field("windUpDuration", &ChestNotification::windUpDuration)
        .Field("landingDuration", &ChestNotification::landingDuration)
        .Field("fastestStep", &ChestNotification::fastestStep)
        .Field("slowestStep", &ChestNotification::slowestStep)
        .Field("type", &ChestNotification::type)
        .Field("currentHolder", &ChestNotification::currentHolder)
        .Field("previousHolder", &ChestNotification::previousHolder)
        .Field("shaker", &ChestNotification::shaker)
        .Field("highlight", &ChestNotification::highlight)
        .Field("chestGlows", &ChestNotification::chestGlows)
        .Field("chestImage", &ChestNotification::chestImage)
        .Field("openChestSprite", &ChestNotification::openChestSprite)
        .Field("spinButton", &ChestNotification::spinButton)
        .Field("closeButton", &ChestNotification::closeButton)
        .Field("nextChestButton", &ChestNotification::nextChestButton)
        .Field("closeButtonRight", &ChestNotification::closeButtonRight)
        .Field("countText", &ChestNotification::countText)
        .Field("skinRewardPrefab", &ChestNotification::skinRewardPrefab)
        .Field("goldRewardPrefab", &ChestNotification::goldRewardPrefab)
        .Field("boostRewardPrefab", &ChestNotification::boostRewardPrefab)
        .Field("autoSpin", &ChestNotification::autoSpin)
        .Field("finalChest", &ChestNotification::finalChest)
        .Property("spun", &ChestNotification::spun)
        .Property("chestTaken", &ChestNotification::chestTaken)
        .Property("phase", &ChestNotification::phaseValue)
        .Action("Spin", &ChestNotification::Spin)
        .Action("OnSpinStart", &ChestNotification::OnSpinStart)
        .Action("OnFinalSpinStart", &ChestNotification::OnFinalSpinStart)
        .Action("OnChestOpen", &ChestNotification::OnChestOpen)
        .Action("OnComplete", &ChestNotification::OnComplete)
        .Action("SetCount", &ChestNotification::SetCount);
}

void ChestNotification::SetCount(int number) {
    if (Text* label = countText.get()) ShowCount(*label, number);
}

// A count of 3 shows "3"; 0 or a negative count leaves an empty label. OnChestOpen reads this text
// back as its counter, so a format that no longer starts with the number would lose the count.
void ChestNotification::ShowCount(Text& label, int number) {
    label.SetText(number > 0 ? std::to_string(number) : std::string());
    // The badge the number sits on goes with it.
    if (Transform* badge = label.transform().parent()) badge->gameObject().SetActive(number > 0);
}

// The picture is looked for on a child named "Image" and, only if there is none, on "icon". When
// the child found has no UiImage the button stays as it is; the other name is not tried then.
void ChestNotification::SetButtonRightIcon(std::shared_ptr<UiSprite> picture) {
    if (GameObject* button = closeButtonRight.get())
        if (Transform* child = button->transform().Find("Image") ? button->transform().Find("Image")
                                                                 : button->transform().Find("icon"))
            if (auto* image = child->gameObject().GetComponent<UiImage>()) image->sprite = std::move(picture);
}

// Searches the same way as SetButtonRightIcon, so it returns the picture that call would replace.
// Null can mean a missing button, child or image, or an image with no sprite.
std::shared_ptr<UiSprite> ChestNotification::GetButtonRightIcon() const {
    if (GameObject* button = closeButtonRight.get())
        if (Transform* child = button->transform().Find("Image") ? button->transform().Find("Image")
                                                                 : button->transform().Find("icon"))
            if (auto* image = child->gameObject().GetComponent<UiImage>()) return image->sprite;
    return nullptr;
}

namespace {
// The first child with a card component wins, so a holder must carry one card at a time for the
// answer to be clear. OnSpinStart keeps to this by moving the old card out before the new one goes
// in.
ChestRewardCard* CardUnder(const Ref<RectTransform>& holder) {
    RectTransform* rect = holder.get();
    if (!rect) return nullptr;
    Transform& at = rect->transform();
    for (size_t i = 0; i < at.childCount(); ++i)
        if (auto* card = at.GetChild(i).gameObject().GetComponent<ChestRewardCard>()) return card;
    return nullptr;
}
}  // namespace

ChestRewardCard* ChestNotification::currentReward() const { return CardUnder(currentHolder); }
ChestRewardCard* ChestNotification::previousReward() const { return CardUnder(previousHolder); }

bool ChestNotification::ChestInSave() const {
    const Save& save = Storage::instance().save();
    return (type == ChestType::Vorn ? save.vornChests : save.brownChests) > 0;
}

// Emptying the holder matters as much as emptying the list: a card left there would be taken by
// currentReward for a prize of this chest.
void ChestNotification::BuildPrizes(Save& save) {
    rewards.clear();
    if (RectTransform* holder = currentHolder.get()) XTransform::DestroyAllChildren(holder->transform());
    std::vector<const ChestRewardData*> skins;
    for (const std::string& folder : rewardPaths) {
        std::vector<const ChestRewardData*> more = ChestPrizes::Load(folder);
        skins.insert(skins.end(), more.begin(), more.end());
    }
    ChestPrizes::Odds odds{goldRatio, skinRatio, boostRatio, maxWeightingMultiplier, maxBoostStacks};
    rewards = ChestPrizes::Build(ChestPrizes::Load(goldRewardPath), skins, ChestPrizes::Load(boostRewardPath), type,
                                 save, odds);
    built_ = true;
}

void ChestNotification::OnShown() {
    Notification::OnShown();
    // Another card may have opened this chest while this one waited in the queue.
    if (!ChestInSave()) {
        Close();
        return;
    }
    // Built at the first showing, not when the card is made, so the list takes in skins and boosts
    // won while the card waited. A later showing keeps the list and its weights.
    if (!built_) BuildPrizes(Storage::instance().save());
    // This hides the close button too, so the line that turns it on has to come after. The player
    // can leave the card until Spin takes the button away.
    ShowButtons(false);
    if (GameObject* button = closeButton.get()) button->SetActive(true);
    if (autoSpin)
        Spin();
    else if (GameObject* button = spinButton.get())
        button->SetActive(true);
}

// An automatic card was already started by OnShown. On others each press reaches Spin, where the
// spun flag lets only the first one through.
void ChestNotification::Click() {
    Notification::Click();
    if (!autoSpin) Spin();
}

void ChestNotification::Spin() {
    if (spun) return;
    if (!ChestInSave()) {
        Close();
        return;
    }
    // Set only after the chest check and not cleared in this file, so a card spins at most once.
    // The close button stays hidden from here until ShowButtons(true) at the opening.
    spun = true;
    if (GameObject* button = spinButton.get()) button->SetActive(false);
    if (GameObject* button = closeButton.get()) button->SetActive(false);
    if (Text* body = text.get()) body->gameObject().SetActive(false);
    phase = Phase::WindUp;
    clock_ = 0;
    PlayAtCamera("chest wind up");
    if (Shaker* shake = shaker.get()) shake->ShakeUp(windUpDuration, 3);
}

void ChestNotification::PlayTick(float progress) {
    SoundEffects* sounds = SoundEffects::instance();
    if (!sounds) return;
    if (SoundEffects::SoundEffect* tick = sounds->GetSoundEffect("chest notification tick")) {
        // The pitch falls from about 2.5 to 1 and is 1.75 halfway. The random part belongs to the
        // starting value, so it fades out as the reel slows and the last tick is exactly 1.
        tick->pitch = Math::Lerp(2.5f + Random::Range(-0.01f, 0.01f), 1.0f, progress);
        sounds->PlaySound(tick, Camera::main() ? Camera::main()->transform().position() : transform().position());
    }
}

void ChestNotification::PlayAtCamera(const std::string& name) {
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(name, Camera::main() ? Camera::main()->transform().position() : transform().position());
}

void ChestNotification::OnSpinStart() {
    // Outside Rolling the clock measures something else, so progress is fixed: 0 before the roll,
    // 1 after it. The floor of 0.001 prevents a division by zero when the duration is 0.
    const float progress = phase == Phase::Rolling ? std::clamp(clock_ / std::max(spinDownDuration, 0.001f), 0.0f, 1.0f)
                                                   : (phase == Phase::WindUp ? 0.0f : 1.0f);
    PlayTick(progress);
    // An empty list still ticks but makes no card, and hadReward stays false, which Frame relies
    // on once the chest is open.
    if (rewards.empty()) return;
    // The index on show goes into the draw so that it can be avoided. At the first draw it is -1,
    // which matches no entry.
    previousRewardIndex = rewardIndex;
    rewardIndex = Weighting::RandomWeightedIndex(rewards, previousRewardIndex);
    const ChestRewardData* definition = rewards[static_cast<size_t>(rewardIndex)].data;
    // Gold is the default; the two checks below replace it for skins and boosts.
    const Ref<GameObject>* original = &goldRewardPrefab;
    if (definition->kind() == PrizeKind::Skin) original = &skinRewardPrefab;
    if (definition->kind() == PrizeKind::Boost) original = &boostRewardPrefab;
    const GameObject* from = original->get();
    RectTransform* holder = currentHolder.get();
    if (!from || !holder) return;
    GameObject& made = Content::Instantiate(*from);
    auto* card = made.GetComponent<ChestRewardCard>();
    if (!card) {
        Log::Error("[ChestNotification] the prize card " + from->name + " has no prize card component");
        ::Destroy(made);
        return;
    }
    // The definition has to be in place before Initialize below, which takes the card's text and
    // picture from it.
    card->data = definition;
    hadReward = true;
    // The new card has no parent yet, so currentReward still finds the old one. It becomes the
    // trail, replacing the card there, or is destroyed when there is no trail holder.
    if (ChestRewardCard* current = currentReward()) {
        if (RectTransform* previous = previousHolder.get()) {
            XTransform::DestroyAllChildren(previous->transform());
            current->transform().SetParent(&previous->transform(), false);
            // Too small to read there: the trail shows only the picture.
            if (Text* label = current->text.get()) label->gameObject().SetActive(false);
            current->transform().SetLocalPosition(Vec3(0));
            current->transform().SetLocalScale(Vec3(1));
        } else {
            ::Destroy(current->gameObject());
        }
    }
    // The fade starts from the colour on show, not from the last target. Early steps are 0.06 s
    // apart and the fade takes 0.35 s, so it is often cut short and would otherwise jump.
    highlightFrom_ = highlight.get() ? highlight->color : Color{1, 1, 1, 1};
    highlightTo_ = definition->tierColor();
    highlightClock_ = 0;
    made.transform().SetParent(&holder->transform(), false);
    // Each prize comes out of the chest on the left, a little larger, and settles in the window.
    made.transform().SetLocalPosition(Vec3(-kSlideIn, 0, 0));
    // Only the starting offset and size are set here; Frame eases both back to rest.
    made.transform().SetLocalScale(Vec3(1.25f));
    made.SetActive(true);
    card->Initialize(Storage::instance().save());
}

// Frame sets the phase to Landing before calling this, which makes the tick inside OnSpinStart
// play at its lowest pitch. The chest is taken first, then the last prize is drawn, then that same
// card is applied.
void ChestNotification::OnFinalSpinStart() {
    Save& save = Storage::instance().save();
    if (!ChestInSave()) {
        // Opened elsewhere while this reel ran: no chest, no prize.
        Close();
        return;
    }
    // Read before the chest is taken, so that opening it in the save cannot change the answer.
    const bool firstBrown = type == ChestType::Brown && !save.hasOpenedABrownChest;
    if (type == ChestType::Vorn)
        save.OnVornChestOpen();
    else
        save.OnBrownChestOpen();
    chestTaken = true;
    // Comes on top of the shift already made in ChestPrizes::Build, and affects this one draw
    // only. Weights of 4 common, 1 rare and 1 Vorn become 0, 2 and 1, so the common prizes seen
    // racing past drop out at the landing.
    if (firstBrown) ChestPrizes::IncreaseOdds(rewards, 0, 2, 1);
    OnSpinStart();
    if (ChestRewardCard* prize = currentReward()) prize->Apply(save);
    PlayAtCamera("chest land");
    if (Shaker* shake = shaker.get()) shake->ShakeDown(0.3f, 4);
}

void ChestNotification::OnChestOpen() {
    PlayAtCamera("chest open");
    PlayAtCamera("chest reveal");
    ChestRewardCard* prize = currentReward();
    // Without a prize the tier counts as Common, which gives the weakest shake below.
    const ChestReward::Tier tier = prize && prize->data ? prize->data->tier : ChestReward::Tier::Common;
    if (Shaker* shake = shaker.get()) {
        if (tier == ChestReward::Tier::Rare)
            shake->ShakeDown(1, 10);
        else if (tier == ChestReward::Tier::Vorn)
            shake->ShakeDown(3, 20);
        else
            shake->ShakeDown(0.5f, 5);
    }
    if (UiImage* chest = chestImage.get(); chest && openChestSprite) chest->sprite = openChestSprite;
    ShowButtons(true);
    // The prize was granted with the chest's taking; this only covers a reel driven from outside.
    if (prize) {
        prize->Apply(Storage::instance().save());
        prize->OnOpened();
    }
    // Raised after the buttons are set and the prize is applied, so listeners find the card in its
    // opened state, but before the count goes down.
    onChestOpen.Raise();
    if (Text* label = countText.get()) {
        int left = 0;
        // The label is the only store of the count here: "3" becomes 2, and "1" becomes 0, which
        // hides the badge. An empty label makes stoi throw, and left stays 0.
        try {
            left = std::stoi(label->text) - 1;
        } catch (const std::exception&) {
        }
        ShowCount(*label, left);
    }
    // Indexed by the integer value of the prize kind, so the order must follow that enum.
    const char* classes[] = {"ChestRewardGold", "ChestRewardColor", "ChestRewardBoost"};
    const std::string chestName = type == ChestType::Vorn ? "Vorn" : "Brown";
    const std::string className = prize && prize->data ? classes[static_cast<int>(prize->data->kind())] : "";
    const std::string tierName(prize ? ChestReward::TierName(tier) : "");
    // The cast gives null for a null prize as well as for gold and boosts, so those all take the
    // shorter log call.
    if (auto* skin = dynamic_cast<ChestRewardColor*>(prize)) {
        std::string hero = CharacterPrefabs::GetCharacterName(skin->character());
        Analytics::LogChestOpened(chestName, className, tierName,
                                  hero.empty() ? std::string(NameOf(skin->character())) : hero, skin->skin());
    } else {
        Analytics::LogChestOpened(chestName, className, tierName);
    }
    Log::Info(fmt::format("[ChestNotification] {} chest opened on a {} {}", chestName, tierName,
                          className.empty() ? "nothing" : className));
}

// Before the opening all three are hidden. Afterwards the left close button always shows, joined
// by the right-hand one on the final chest or by the next button on the others.
void ChestNotification::ShowButtons(bool opened) {
    if (GameObject* button = closeButton.get()) button->SetActive(opened);
    if (GameObject* button = closeButtonRight.get()) button->SetActive(opened && finalChest);
    if (GameObject* button = nextChestButton.get()) button->SetActive(opened && !finalChest);
}

void ChestNotification::Frame() {
    const float dt = Time::deltaTime();
    if (highlightClock_ < 1) {
        highlightClock_ = std::min(1.0f, highlightClock_ + dt / 0.35f);
        // Squaring makes the fade start slowly: halfway through its time it has covered a quarter
        // of the way. Each glow keeps its own alpha, so only the hue follows the tier.
        const float t = highlightClock_ * highlightClock_;
        const Color colour = Color::Lerp(highlightFrom_, highlightTo_, t);
        if (UiImage* glow = highlight.get()) glow->color = Color{colour.r, colour.g, colour.b, glow->color.a};
        for (const Ref<UiImage>& image : chestGlows)
            if (UiImage* glow = image.get()) glow->color = Color{colour.r, colour.g, colour.b, glow->color.a};
    }
    if (ChestRewardCard* current = currentReward()) {
        Transform& at = current->transform();
        // The share of the offset that remains after this frame. At 60 frames a second it is about
        // 0.73, so a scale of 1.25 becomes 1.18 and an offset of -30 becomes -22. A frame of 1/16
        // s or longer gives 0 and snaps the card into place.
        const float settle = std::max(0.0f, 1 - dt * 16);
        if (at.localScale().x > 1) at.SetLocalScale(Vec3(1 + (at.localScale().x - 1) * settle));
        if (at.localPosition().x < 0) at.SetLocalPosition(Vec3(at.localPosition().x * settle, 0, 0));
    }
    switch (phase) {
        case Phase::Waiting:
            if (!ChestInSave()) Close();
            return;
        case Phase::WindUp:
            clock_ += dt;
            if (clock_ >= windUpDuration) {
                phase = Phase::Rolling;
                clock_ = 0;
                // The first prize appears at time 0 of the roll through the call below, so the
                // second is due one fastest step later.
                nextStepAt_ = fastestStep;
                OnSpinStart();
            }
            return;
        case Phase::Rolling: {
            clock_ += dt;
            const float progress = std::clamp(clock_ / std::max(spinDownDuration, 0.001f), 0.0f, 1.0f);
            // Tested before the step time, so a frame that passes both makes only the final prize.
            if (clock_ >= spinDownDuration) {
                phase = Phase::Landing;
                clock_ = 0;
                OnFinalSpinStart();
            } else if (clock_ >= nextStepAt_) {
                OnSpinStart();
                // The cube keeps the reel fast for long and brakes it late: with the default
                // settings the gap is still about 0.12 s halfway through, then grows towards 0.55
                // s.
                nextStepAt_ = clock_ + Math::Lerp(fastestStep, slowestStep, progress * progress * progress);
            }
            return;
        }
        case Phase::Landing:
            clock_ += dt;
            if (clock_ >= landingDuration) {
                phase = Phase::Opened;
                OnChestOpen();
            }
            return;
        // hadReward tells a prize that has removed itself from a chest that never had one; without
        // it, a card with an empty list would close as soon as it opened.
        case Phase::Opened:
            // A boost prize removes itself once its boost or an earlier one has run out.
            if (hadReward && !currentReward()) Close();
            return;
    }
}
