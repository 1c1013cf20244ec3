/*
 * Books a run whose figures are set in the scene's fields into the saved state, then hands the
 * same figures to the results screen. Book must come before Play: it submits the bests, adds the
 * experience and fills the breakdown, boost and best-scores panels, while Play only starts the
 * breakdown's playback. QueueCard stands apart and puts a single card on the notification panel.
 */
#include "screens/results/results_preview.h"

#include <cmath>

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/storage.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/results/boost_panel_simple.h"
#include "screens/results/high_score_breakdown.h"
#include "screens/results/stats_breakdown.h"

void ResultsPreview::Describe(Type<ResultsPreview>& type) {
    type.Base<Component>()
        .Field("statsBreakdown", &ResultsPreview::statsBreakdown)
        .Field("boostPanel", &ResultsPreview::boostPanel)
        .Field("highScores", &ResultsPreview::highScores)
        .Field("highScoresPanel", &ResultsPreview::highScoresPanel)
        .Field("points", &ResultsPreview::points)
        .Field("coins", &ResultsPreview::coins)
        .Field("distance", &ResultsPreview::distance)
        .Field("bestKillStreak", &ResultsPreview::bestKillStreak)
        .Field("chestsCollected", &ResultsPreview::chestsCollected)
        .Field("xpBoostMultiplier", &ResultsPreview::xpBoostMultiplier)
        .Field("xpBoostMinutes", &ResultsPreview::xpBoostMinutes)
        .Action("Book", &ResultsPreview::Book)
        .Action("Play", &ResultsPreview::Play)
        .Action("QueueCard", &ResultsPreview::QueueCard);
}

void ResultsPreview::Book() {
    std::shared_ptr<Save> save = Storage::instance().shared();
    // The current character is dereferenced below, so a save without a character gets one first.
    if (!save->HasACharacter()) save->AddCharacter(Character::Ninja);
    if (xpBoostMultiplier > 0)
        save->AddBoost(Boost(Boost::Type::XP, TimeSpan::FromSeconds(xpBoostMinutes * 60.0), xpBoostMultiplier));
    // Read after the boost above was added, so a boost set on this component counts for this run
    // too.
    const std::vector<Boost> xpBoosts = save->GetActiveBoosts(Boost::Type::XP);

    // Both the flag and the delta must be read before SubmitHighScores; afterwards the save would
    // already hold this run's own bests. With a saved best of 1200 and 1350 points, the delta is
    // 150.
    const bool hadBest = save->HasHighScores();
    const std::int64_t delta = points - save->GetHighScore(Save::ScoreType::Score()).amount;
    save->SubmitHighScores(points, distance, coins, bestKillStreak);
    CharacterStats& stats = *save->GetCurrentCharacter();
    // Kept before AddXp because the bar needs the value it fills from, while `stats` then holds
    // the total.
    const std::int64_t startXp = stats.xp;
    // Rounded up, so a total multiplier of 0.5 on 101 points gives 51 extra experience, not 50.
    const auto boostXp =
        static_cast<std::int64_t>(std::ceil(Boost::GetMultiplierTotal(xpBoosts) * static_cast<float>(points)));
    stats.AddXp(points + boostXp);
    save->MarkSignificantChange();

    StatsBreakdown::RunFigures run{points,
                                   coins,
                                   distance,
                                   bestKillStreak,
                                   chestsCollected,
                                   save->currentCharacter,
                                   CharacterPrefabs::GetCharacterName(save->currentCharacter)};
    if (run.characterName.empty()) run.characterName = "Ninja";
    if (StatsBreakdown* screen = statsBreakdown.get())
        screen->Initialize(save, stats, startXp, run, boostXp, !hadBest, delta);
    if (BoostPanelSimple* panel = boostPanel.get()) panel->Initialize(xpBoosts);
    if (hadBest) {
        if (HighScoreBreakdown* best = highScores.get()) best->Initialize(*save);
        if (GameObject* panel = highScoresPanel.get()) panel->SetActive(true);
    }
}

void ResultsPreview::Play() {
    if (StatsBreakdown* screen = statsBreakdown.get()) screen->Play();
}

void ResultsPreview::QueueCard(std::string templateName) {
    NotificationPanel* panel = NotificationPanel::instance();
    if (!panel) return;
    panel->QueueNotification(Content::Instantiate(Content::Template(templateName)).GetComponent<Notification>());
}
