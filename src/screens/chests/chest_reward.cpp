/*
 * Shows and grants the prize on a reel card: gold, a skin or a boost. The reel sets a card's data
 * and calls Initialize, which fills in text and pictures; many cards only race past and go no
 * further. The winning card alone gets Apply, which passes to the subclass's ApplyToSave, and then
 * OnOpened for its sound or animation. A boost card lives on after that, stacking earlier boosts
 * and counting down in Frame.
 */
#include "screens/chests/chest_reward.h"

#include <cmath>

#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/characters/character_prefabs.h"
#include "progression/characters/character_stats.h"
#include "progression/save/save.h"
#include "screens/localisation/i18n.h"

namespace {
void Play(const std::string& name, Vec3 at) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(name, at);
}

// Falls back to the built-in name when the prefabs give an empty one, so the text is not left
// without a hero.
std::string HeroName(Character kind) {
    std::string name = CharacterPrefabs::GetCharacterName(kind);
    return name.empty() ? std::string(NameOf(kind)) : name;
}
}  // namespace

void ChestRewardCard::Describe(Type<ChestRewardCard>& type) {
    type.Base<Component>().Field("text", &ChestRewardCard::text).Field("applied", &ChestRewardCard::applied);
}

// UpdateText is virtual, so this call already reaches the subclass's version, and data must be set
// by then. The label colour is the tier's, moved 22% of the way to white.
void ChestRewardCard::Initialize(Save&) {
    if (Text* label = text.get()) label->color = Color::Lerp(tierColor(), Color{1, 1, 1, 1}, 0.22f);
    UpdateText();
    i18n::onLanguageChange.Add(this, &ChestRewardCard::UpdateText);
}

// Pairs with the Add in Initialize; without it a language change would call a card that is gone.
void ChestRewardCard::Destroyed() { i18n::onLanguageChange.Remove(this, &ChestRewardCard::UpdateText); }

void ChestRewardCard::UpdateText() {
    if (Text* label = text.get()) label->font = i18n::font();
}

void ChestRewardCard::SetText(const std::string& value) {
    if (Text* label = text.get()) label->SetText(value);
}

// The chest card calls this at the landing and again at the opening. The flag lets the first call
// through, so the prize is granted once.
void ChestRewardCard::Apply(Save& save) {
    if (applied) return;
    applied = true;
    ApplyToSave(save);
}

// Gold.

void ChestRewardGold::Describe(Type<ChestRewardGold>& type) {
    type.Base<ChestRewardCard>().Field("image", &ChestRewardGold::image).Field("icons", &ChestRewardGold::icons);
}

void ChestRewardGold::Initialize(Save& save) {
    ChestRewardCard::Initialize(save);
    const ChestRewardGoldData* definition = gold();
    if (!definition || icons.empty()) return;
    if (UiImage* picture = image.get()) {
        const int last = static_cast<int>(icons.size()) - 1;
        // Keeps the index inside the list: with three icons, an index of 7 shows the last one and
        // -1 the first. The early return above ensures there is at least one.
        picture->sprite = icons[static_cast<size_t>(std::clamp(static_cast<int>(definition->iconIndex), 0, last))];
    }
}

void ChestRewardGold::UpdateText() {
    ChestRewardCard::UpdateText();
    const ChestRewardGoldData* definition = gold();
    if (!definition) return;
    const std::string word = i18n::GetString("gold");
    // Only tiers above Common are named: 50 gold reads "50", the translated word and "!", while a
    // rarer prize puts its tier in front.
    if (definition->tier == ChestReward::Tier::Common)
        SetText(fmt::format("{} {}!", definition->goldAmount, word));
    else
        SetText(fmt::format("{} {} {}!", ChestReward::TierName(definition->tier), definition->goldAmount, word));
}

void ChestRewardGold::ApplyToSave(Save& save) {
    if (const ChestRewardGoldData* definition = gold()) save.Deposit(definition->goldAmount, true, false);
}

// Skins.

void ChestRewardColor::Describe(Type<ChestRewardColor>& type) {
    type.Base<ChestRewardCard>().Field("image", &ChestRewardColor::image).Field("glow", &ChestRewardColor::glow);
}

Character ChestRewardColor::character() const {
    const ChestRewardSkinData* definition = skinData();
    // A card without a skin definition answers Ninja, so the hero means something only when skin()
    // is not empty.
    return definition ? definition->character : Character::Ninja;
}

std::string ChestRewardColor::skin() const {
    const ChestRewardSkinData* definition = skinData();
    return definition ? definition->skin : std::string();
}

void ChestRewardColor::Initialize(Save& save) {
    ChestRewardCard::Initialize(save);
    if (const ChestRewardSkinData* definition = skinData())
        if (UiImage* picture = image.get()) picture->sprite = definition->picture;
    if (UiImage* halo = glow.get()) {
        Color colour = tierColor();
        colour.a = 0.59f;
        halo->color = colour;
    }
}

void ChestRewardColor::UpdateText() {
    ChestRewardCard::UpdateText();
    const ChestRewardSkinData* definition = skinData();
    if (!definition) return;
    const std::string word = i18n::GetString("skin");
    if (definition->tier == ChestReward::Tier::Common)
        SetText(fmt::format("{} {}!", HeroName(definition->character), word));
    else
        SetText(
            fmt::format("{} {} {}!", ChestReward::TierName(definition->tier), HeroName(definition->character), word));
}

void ChestRewardColor::ApplyToSave(Save& save) {
    const ChestRewardSkinData* definition = skinData();
    if (!definition) return;
    // The lookup can come back empty, so it is checked here as well, although Build offers only
    // skins of heroes the save has.
    if (CharacterStats* stats = save.GetCharacter(definition->character)) stats->AddSkin(definition->skin);
    save.MarkSignificantChange();
}

void ChestRewardColor::OnOpened() {
    Vec3 at = transform().position();
    // The sound is played at the card's height but at x 0, wherever the card sits sideways.
    at.x = 0;
    Play("cloth", at);
}

// Boosts.

void ChestRewardBoost::Describe(Type<ChestRewardBoost>& type) {
    type.Base<ChestRewardCard>()
        .Field("countdownText", &ChestRewardBoost::countdownText)
        .Field("ticketImage", &ChestRewardBoost::ticketImage)
        .Field("stackAnimationDuration", &ChestRewardBoost::stackAnimationDuration)
        .Field("multiplier", &ChestRewardBoost::multiplier)
        .Action("AnimateTicketStack", &ChestRewardBoost::AnimateTicketStack);
}

void ChestRewardBoost::Initialize(Save& save) {
    ChestRewardCard::Initialize(save);
    // Replaces the tier tint the base class has just set, so it has to come after that call.
    if (Text* label = text.get()) label->color = Color{0, 0, 0, 1};
    if (auto* definition = dynamic_cast<const ChestRewardBoostData*>(data)) SetBoostData(definition, save);
}

void ChestRewardBoost::SetBoostData(const ChestRewardBoostData* definition, Save& save) {
    boostData = definition;
    if (!definition) return;
    // Taken before ApplyToSave adds the new boost, so the list holds only earlier boosts of this
    // kind. The figure starts from this prize's own multiplier; the earlier ones are added later,
    // ticket by ticket.
    previousBoosts = save.GetActiveBoosts(definition->type);
    multiplier += definition->multiplier;
    UpdateText();
}

void ChestRewardBoost::UpdateText() {
    ChestRewardCard::UpdateText();
    // The multiplier is a fraction: 0.5 shows as "50%". The cast cuts off what remains after the
    // whole percent.
    SetText(fmt::format("{}%", static_cast<int>(multiplier * 100.0f)));
}

void ChestRewardBoost::ApplyToSave(Save& save) {
    if (!boostData) return;
    Boost made(boostData->type, TimeSpan::FromHours(boostData->durationHours), boostData->multiplier);
    // The card keeps its own copy of the boost for the countdown and the expiry check in Frame.
    SetBoost(made);
    save.AddBoost(made);
}

void ChestRewardBoost::SetBoost(const Boost& value) {
    boost = value;
    std::erase_if(previousBoosts, [&](const Boost& other) { return value.Equals(&other); });
}

void ChestRewardBoost::OnOpened() { AnimateTicketStack(); }

void ChestRewardBoost::AnimateTicketStack() {
    Play("key", transform().position());
    // Works on a copy of the list, so the animation has its own fixed set to count through.
    // Setting the clock to 0 is what lets Frame begin.
    toStack_ = previousBoosts;
    stacked_ = 0;
    stackClock_ = 0;
}

void ChestRewardBoost::Frame() {
    // The size test also keeps the division below from meeting an empty list.
    if (stackClock_ >= 0 && stacked_ < static_cast<int>(toStack_.size())) {
        stackClock_ += Time::deltaTime();
        const float step = stackAnimationDuration / static_cast<float>(toStack_.size());
        // Tickets are spread evenly: with 1 s and four boosts they come at 0.25, 0.5, 0.75 and 1
        // s. The loop catches up after a long frame, so one of 0.6 s adds two at once.
        while (stacked_ < static_cast<int>(toStack_.size()) && stackClock_ >= step * static_cast<float>(stacked_ + 1)) {
            const int k = ++stacked_;
            if (UiImage* ticket = ticketImage.get()) {
                GameObject& copy = Content::Instantiate(ticket->gameObject(), ticket->transform().parent());
                copy.transform().SetSiblingIndex(0);
                auto* from = ticket->GetComponent<RectTransform>();
                // Each copy is placed relative to the original, not to the copy before it: the
                // second sits at (-4, 4) from it and is halfway to black.
                if (auto* rect = copy.GetComponent<RectTransform>(); rect && from)
                    rect->anchoredPosition = from->anchoredPosition + Vec2(-2, 2) * static_cast<float>(k);
                if (auto* image = copy.GetComponent<UiImage>())
                    image->color = Color::Lerp(ticket->color, Color{0, 0, 0, 1}, 0.25f * static_cast<float>(k));
                Play("key", transform().position());
            }
            // k counts from 1, hence the -1. When the last ticket is down, the figure is the sum
            // of this boost and all the earlier ones.
            multiplier += toStack_[static_cast<size_t>(k - 1)].multiplier;
            UpdateText();
        }
    }
    if (Text* countdown = countdownText.get()) {
        countdown->gameObject().SetActive(boost.has_value());
        if (boost) {
            const TimeSpan left = boost->timeRemaining();
            // Hours are the total and do not roll over into days: 25 h 3 min 7 s shows as
            // "25:03:07".
            const auto hours = static_cast<int>(std::floor(left.TotalHours()));
            countdown->SetText(
                fmt::format("{}:{:02}:{:02}", hours, std::max(0, left.Minutes()), std::max(0, left.Seconds())));
        }
    }
    // The figure on the card includes the earlier boosts, so it stops being true when any one of
    // them runs out, not just this one. While a card has no boost of its own, only the earlier
    // ones count.
    bool expired = boost && boost->hasExpired();
    for (const Boost& earlier : previousBoosts) expired = expired || earlier.hasExpired();
    if (expired) ::Destroy(*this);
}
