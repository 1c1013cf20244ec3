/*
 * Fills the results screen, plays the experience bar and then pays out and announces what the run
 * earned. Initialize stores the run's figures, Play waits for the start delay and starts the bar,
 * and the bar's end reaches OnXpBarComplete, which queues the cards and deals with the chests.
 * From there each path leads, directly or by callback, to TryShowSkillPointNotification, which
 * goes on to the daily challenge and the free chest. Those last two look at the panel's card
 * count, so the order decides what appears. Frame only keeps the counting texts in step with the
 * bar.
 */
#include "screens/results/stats_breakdown.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/app.h"
#include "foundation/core/colors.h"
#include "foundation/sound/sound_effects.h"
#include "platform/core/log.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/challenges/challenge_reward.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "run/player/player.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/i18n.h"
#include "screens/results/xp_bar.h"
#include "services/analytics/analytics.h"

namespace {

// Any fraction of a gold piece pays a whole one: 20 points at 0.075 are 1.5, so 2 gold.
int RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

/// The state the cards pay into when they show: the one held at that moment, since a cloud restore may have
/// replaced the one the results were given.
Save& CurrentSave() { return Storage::instance().save(); }

}  // namespace

void StatsBreakdown::Describe(Type<StatsBreakdown>& type) {
    type.Base<Component>()
        .Field("startDelay", &StatsBreakdown::startDelay)
        .Field("xpBar", &StatsBreakdown::xpBar)
        .Field("runScoreText", &StatsBreakdown::runScoreText)
        .Field("runGoldText", &StatsBreakdown::runGoldText)
        .Field("runDistanceText", &StatsBreakdown::runDistanceText)
        .Field("runKillStreakText", &StatsBreakdown::runKillStreakText)
        .Field("scoreTrophyIcon", &StatsBreakdown::scoreTrophyIcon)
        .Field("goldTrophyIcon", &StatsBreakdown::goldTrophyIcon)
        .Field("distanceTrophyIcon", &StatsBreakdown::distanceTrophyIcon)
        .Field("killStreakTrophyIcon", &StatsBreakdown::killStreakTrophyIcon)
        .Field("skillPointNotification", &StatsBreakdown::skillPointNotification)
        .Field("bonusGoldNotification", &StatsBreakdown::bonusGoldNotification)
        .Field("characterRevealNotification", &StatsBreakdown::characterRevealNotification)
        .Field("characterRevealCheckNotification", &StatsBreakdown::characterRevealCheckNotification)
        .Field("freeChestNotification", &StatsBreakdown::freeChestNotification)
        .Field("shopButton", &StatsBreakdown::shopButton)
        .Field("bonusGoldText", &StatsBreakdown::bonusGoldText)
        .Field("bonusGoldParticles", &StatsBreakdown::bonusGoldParticles)
        .Field("highScoreColor", &StatsBreakdown::highScoreColor)
        .Field("smallIcons", &StatsBreakdown::smallIcons)
        .Field("mediumIcons", &StatsBreakdown::mediumIcons)
        .Field("playing", &StatsBreakdown::playing)
        .Field("runXp", &StatsBreakdown::runXp)
        .Field("highScoreDelta", &StatsBreakdown::highScoreDelta)
        .Field("chestsCollected", &StatsBreakdown::chestsCollected)
        .Field("skillPointGained", &StatsBreakdown::skillPointGained)
        .Field("bonusGold", &StatsBreakdown::bonusGold)
        .Action("Play", &StatsBreakdown::PlayForTable)
        .Action("Finish", &StatsBreakdown::Finish);
}

// An empty list gives null, so callers can get no icon at all; otherwise an out-of-range number or
// an empty slot falls back to the first entry.
std::shared_ptr<UiSprite> StatsBreakdown::SmallIcon(Character character) const {
    const auto index = static_cast<size_t>(character);
    if (index < smallIcons.size() && smallIcons[index]) return smallIcons[index];
    return smallIcons.empty() ? nullptr : smallIcons.front();
}

std::shared_ptr<UiSprite> StatsBreakdown::MediumIcon(Character character) const {
    const auto index = static_cast<size_t>(character);
    if (index < mediumIcons.size() && mediumIcons[index]) return mediumIcons[index];
    return mediumIcons.empty() ? nullptr : mediumIcons.front();
}

void StatsBreakdown::Initialize(std::shared_ptr<Save> save, CharacterStats& stats, std::int64_t startXp,
                                const Player& player, std::int64_t boostXp, bool firstPlay, std::int64_t delta) {
    RunFigures run{player.points,          player.coins, player.distance(),   player.bestKillStreak,
                   player.chestsCollected, player.type,  player.characterName};
    Initialize(std::move(save), stats, startXp, run, boostXp, firstPlay, delta);
}

void StatsBreakdown::Initialize(std::shared_ptr<Save> save, CharacterStats& stats, std::int64_t startXp,
                                const RunFigures& run, std::int64_t boostXp, bool firstPlay, std::int64_t delta) {
    save_ = std::move(save);
    characterName = run.characterName;
    characterIcon_ = MediumIcon(run.character);
    highScoreDelta = delta;
    chestsCollected = run.chestsCollected;
    runXp = run.points;
    // Cleared so that the end-of-bar steps can run again when the same screen is given another
    // run.
    completed_ = false;
    bonusGold = 0;

    if (XpBar* bar = xpBar.get()) bar->Initialize(startXp, runXp, boostXp, stats, SmallIcon(run.character));

    // Starts at zero because Frame counts it up with the bar; the other three figures show their
    // final value at once.
    if (Text* text = runScoreText.get()) text->SetText("0");
    if (Text* text = runGoldText.get()) text->SetText(std::to_string(run.coins));
    if (Text* text = runDistanceText.get()) text->SetText(std::to_string(run.distance));
    if (Text* text = runKillStreakText.get()) text->SetText(std::to_string(run.bestKillStreak));

    if (!firstPlay) {
        struct Figure {
            Save::ScoreType type;
            std::int64_t value;
            Text* text;
            GameObject* mark;
        };
        const Figure figures[] = {
            {Save::ScoreType::Score(), run.points, runScoreText.get(), scoreTrophyIcon.get()},
            {Save::ScoreType::Gold(), run.coins, runGoldText.get(), goldTrophyIcon.get()},
            {Save::ScoreType::Distance(), run.distance, runDistanceText.get(), distanceTrophyIcon.get()},
            {Save::ScoreType::KillStreak(), run.bestKillStreak, runKillStreakText.get(), killStreakTrophyIcon.get()},
        };
        for (const Figure& figure : figures) {
            if (!save_->IsHighScore(figure.type, figure.value)) continue;
            if (figure.text) figure.text->color = highScoreColor;
            if (figure.mark) figure.mark->SetActive(true);
        }
    }

    // Only the run's own points count toward a skill point; the boosts' share does not.
    skillPointGained = stats.GetLevel(startXp + runXp) > stats.GetLevel(startXp);
    completeChallenges_ = save_->ClearCompleteChallenges();
    if (GameObject* button = shopButton.get())
        if (services.setShopButtonStats) services.setShopButtonStats(*button, stats);
}

// The delay and the bar call back later, perhaps after this screen is gone, so both closures hold
// a Ref and check it before use. `onComplete` is kept in a member until OnXpBarComplete runs it.
// Without a bar the delay leads straight to the completion, so the payouts still happen.
void StatsBreakdown::Play(Action onComplete) {
    playing = true;
    onComplete_ = std::move(onComplete);
    Ref<StatsBreakdown> self(this);
    auto complete = [self] {
        if (StatsBreakdown* screen = self.get()) screen->OnXpBarComplete();
    };
    xpDelay_ = LumoTween::Delay::Make(startDelay, [self, complete] {
        StatsBreakdown* screen = self.get();
        if (!screen) return;
        if (XpBar* bar = screen->xpBar.get())
            bar->Play(complete);
        else
            complete();
    });
}

void StatsBreakdown::Finish() {
    // The delay must end first: its callback is what starts the bar, and XpBar::Finish does
    // nothing while no fill exists. In the other order the bar would start after the skip and run
    // its full length.
    if (xpDelay_ && !xpDelay_->IsComplete()) xpDelay_->Finish();
    if (XpBar* bar = xpBar.get()) bar->Finish();
}

void StatsBreakdown::Frame() {
    XpBar* bar = xpBar.get();
    if (bar && bar->playing()) {
        // Progress covers the run's own points only, so the score stops rising when the bar enters
        // the boosts' share. With runXp 200 and progress 0.5, the score shows 100 and the bonus
        // gold 8, from 7.5 rounded up.
        const float shown = std::floor(static_cast<float>(runXp) * bar->runXpProgress());
        if (Text* text = runScoreText.get()) text->SetText(std::to_string(static_cast<std::int64_t>(shown)));
        if (Text* text = bonusGoldText.get()) text->SetText(std::to_string(RoundUp(shown * goldPerXp)));
    }
    // Checked outside the playing branch, so the text can stay up after the bar has ended and is
    // hidden when there is no bar.
    if (Text* text = bonusGoldText.get()) text->gameObject().SetActive(bar && bar->AtMaxXp());
}

void StatsBreakdown::Destroyed() {
    if (xpDelay_) xpDelay_->Stop(false);
}

// Copies a card template and returns the copy's Notification. A missing template or component is
// logged and gives null; callers then leave out that one card and carry on with the steps after
// it.
Notification* StatsBreakdown::MakeCard(const Ref<GameObject>& original) const {
    const GameObject* from = original.get();
    if (!from) {
        Log::Error("[StatsBreakdown] a card template is missing");
        return nullptr;
    }
    Notification* card = Content::Instantiate(*from).GetComponent<Notification>();
    if (!card) Log::Error("[StatsBreakdown] the card template " + from->name + " has no Notification");
    return card;
}

// Runs the steps after the bar in a fixed order: the caller's callback, the final figures and
// bonus gold, the advert, the cards and then the chests. Cards queued here come ahead of the
// skill-point card, which waits for the chest step.
void StatsBreakdown::OnXpBarComplete() {
    // The bar completes once; a finish after the end must not pay twice.
    if (completed_) return;
    completed_ = true;
    playing = false;
    if (onComplete_) {
        // Moved out and reset before the call, so the callback runs once and may itself set a new
        // one through Play without losing it here.
        Action done = std::move(onComplete_);
        onComplete_ = {};
        done();
    }
    Save& save = *save_;
    NotificationPanel* panel = NotificationPanel::instance();

    // 1-2. The final score, and the bonus gold of a character at its highest level.
    if (Text* text = runScoreText.get()) text->SetText(std::to_string(runXp));
    XpBar* bar = xpBar.get();
    // Worked out afresh from the whole run, since Frame's last text may stand at a partial count.
    // At the highest level 1001 points give 75.075, so 76 gold; below it the amount is 0.
    bonusGold = bar && bar->AtMaxXp() ? RoundUp(static_cast<float>(runXp) * goldPerXp) : 0;
    if (Text* text = bonusGoldText.get()) text->SetText(std::to_string(bonusGold));
    save.Deposit(bonusGold, true, false);

    // 3. The advert, only after a run without chests.
    if (chestsCollected <= 0 && services.shouldShowInterstitial && services.shouldShowInterstitial()) {
        Analytics::LogInterstitialShow("end_of_run");
        if (services.showInterstitial) services.showInterstitial();
    }

    // 4. The high-score bonus, paid when its card shows.
    if (highScoreDelta >= 1)
        if (Notification* card = MakeCard(bonusGoldNotification)) {
            // Beating a best of 1200 with 1350 points gives a delta of 150, so 450 gold.
            const int amount = RoundUp(static_cast<float>(highScoreDelta) * bonusGoldMultiplier);
            card->SetTextKey("notification_high_score_bonus_gold", TextParams{Colors::RichTextGold(amount)});
            // The flag is shared because copying a std::function copies its captures; with a plain
            // bool each copy would keep its own and could pay again.
            auto paid = std::make_shared<bool>(false);
            card->onShown.Add(card, std::function<void()>([amount, paid] {
                                  if (*paid) return;
                                  *paid = true;
                                  CurrentSave().Deposit(amount, true, true);
                              }));
            if (panel) panel->QueueNotification(card);
        }

    // 5. A card for each completed challenge that reveals a character; the last leads to the character select
    // unless a skill-point card follows.
    std::vector<std::shared_ptr<Challenge>> reveals;
    for (const auto& challenge : completeChallenges_)
        if (challenge && challenge->GetReward<CharacterReward>()) reveals.push_back(challenge);
    for (size_t i = 0; i < reveals.size(); ++i) {
        const Challenge& challenge = *reveals[i];
        const Character revealed = challenge.GetReward<CharacterReward>()->character;
        // With three reveals and no skill point gained, the first two use the check card and the
        // third the leading one, whose click changes scene. With a skill point gained all three
        // use the check card.
        const bool leads = i + 1 == reveals.size() && !skillPointGained;
        Notification* card = MakeCard(leads ? characterRevealNotification : characterRevealCheckNotification);
        if (!card) continue;
        const std::string description =
            i18n::GetString(challenge.descriptionKey.value_or(""),
                            TextParams(challenge.descriptionParams.begin(), challenge.descriptionParams.end()));
        card->SetTextKey("notification_challenge_complete",
                         TextParams{description, challenge.reward->GetDescriptionString().value_or("")});
        card->SetIcon(MediumIcon(revealed));
        if (leads)
            card->onClick.Add(card, std::function<void()>([revealed] {
                                  // The request must come before the load, as it applies to the
                                  // next load of the character select.
                                  if (services.requestCharacter) services.requestCharacter(revealed);
                                  App::LoadScene(BaseScene::Scene::CharacterSelect);
                              }));
        if (panel) panel->QueueNotification(card);
    }

    // 6. Challenges completed since Initialize leave the list without a card.
    save.ClearCompleteChallenges();

    // 7. The chests found in the run.
    Ref<StatsBreakdown> self(this);
    // Both chest services are given this to call when they are done, so the skill-point card and
    // the checks behind it wait for the chests. The Ref covers a screen destroyed in the meantime.
    auto next = [self] {
        if (StatsBreakdown* screen = self.get()) screen->TryShowSkillPointNotification();
    };
    if (chestsCollected <= 0) {
        TryShowSkillPointNotification();
    } else if (!save.adsRemoved && save.hasOpenedABrownChest && services.promptToUnlockChests) {
        services.promptToUnlockChests(chestsCollected, next);
    } else {
        // Added before the chain is looked for, so the chests are in the save even when nothing
        // can show them.
        save.AddBrownChests(chestsCollected);
        if (NotificationPanel::startShowingChests) {
            NotificationPanel::startShowingChests(false, next, false);
        } else {
            Log::Warning("[StatsBreakdown] no chest chain to show the chests found");
            TryShowSkillPointNotification();
        }
    }

    // 8. One coin flies for each bonus gold, at most 25.
    if (bonusGold >= 1) PlayCoinBurst();
}

// One particle leaves every 0.02 seconds and the duration sets how many there are: 10 gold run for
// 0.2 seconds, 25 or more reach the 0.5 second cap. The sound does not depend on the particle
// system; it plays for less than 10 gold.
void StatsBreakdown::PlayCoinBurst() {
    if (ParticleSystem* particles = bonusGoldParticles.get()) {
        Burst burst;
        burst.time = 0;
        burst.count = MinMaxCurve(1);
        burst.cycles = 0;
        burst.interval = 0.02f;
        particles->emission.bursts = {burst};
        particles->main.duration = std::clamp(static_cast<float>(bonusGold) * 0.02f, 0.0f, 0.5f);
        particles->Play();
    }
    if (bonusGold < 10)
        if (SoundEffects* sounds = SoundEffects::instance())
            sounds->PlaySound("coins animated", transform().position());
}

void StatsBreakdown::TryShowSkillPointNotification() {
    if (skillPointGained)
        if (Notification* card = MakeCard(skillPointNotification)) {
            // The run's experience was added before the results were set up, so the level just
            // reached is itself counted; hence a total of 1, not 0, still means the first.
            const bool first = CurrentSave().CombinedCharacterLevelsGained() <= 1;
            card->SetTextKey(first ? "notification_first_level_up" : "notification_level_up",
                             TextParams{Colors::RichTextGreen(characterName)});
            card->SetIcon(characterIcon_);
            card->onClick.Add(card, std::function<void()>([] { App::LoadScene(BaseScene::Scene::Shop); }));
            if (NotificationPanel* panel = NotificationPanel::instance()) panel->QueueNotification(card);
        }
    TryDailyChallengeCompleteNotification();
    TryShowFreeChestNotification();
}

void StatsBreakdown::TryDailyChallengeCompleteNotification() {
    NotificationPanel* panel = NotificationPanel::instance();
    Save& save = CurrentSave();
    std::shared_ptr<Challenge> daily = save.dailyChallenge();
    const int up = panel ? panel->count() : 0;
    // The first daily challenge is completed here only when no other card is up; after that, a
    // complete daily challenge of either kind is announced whatever the count.
    if (dynamic_cast<FirstDailyChallenge*>(daily.get()) && daily->hasStarted() && up <= 0) daily->Complete();
    if (daily->complete && panel) panel->ShowDailyChallengeComplete();
}

// Comes last and gives way to any other card on the panel. The chest must also be ready, an advert
// available and the player not yet told.
void StatsBreakdown::TryShowFreeChestNotification() {
    NotificationPanel* panel = NotificationPanel::instance();
    if (!panel || panel->count() > 0) return;
    Save& save = CurrentSave();
    if (!save.freeChestReady() || !App::IsAdReady() || save.notifiedOfFreeChest) return;
    if (Notification* card = MakeCard(freeChestNotification)) panel->QueueNotification(card);
}
