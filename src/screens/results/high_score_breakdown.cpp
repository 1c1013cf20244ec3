/*
 * Shows the save's best amount for score, gold, distance and kill streak, each with the icon of
 * the character who reached it. Initialize does it all in one pass over a small table that pairs a
 * score type with its text and icon. Either may be absent without holding up the other rows.
 */
#include "screens/results/high_score_breakdown.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/save/save.h"

void HighScoreBreakdown::Describe(Type<HighScoreBreakdown>& type) {
    type.Base<Component>()
        .Field("scoreText", &HighScoreBreakdown::scoreText)
        .Field("goldText", &HighScoreBreakdown::goldText)
        .Field("distanceText", &HighScoreBreakdown::distanceText)
        .Field("killStreakText", &HighScoreBreakdown::killStreakText)
        .Field("scoreIcon", &HighScoreBreakdown::scoreIcon)
        .Field("goldIcon", &HighScoreBreakdown::goldIcon)
        .Field("distanceIcon", &HighScoreBreakdown::distanceIcon)
        .Field("killStreakIcon", &HighScoreBreakdown::killStreakIcon)
        .Field("smallIcons", &HighScoreBreakdown::smallIcons);
}

void HighScoreBreakdown::Initialize(const Save& save) {
    struct Row {
        Save::ScoreType type;
        Text* text;
        UiImage* icon;
    };
    const Row rows[] = {{Save::ScoreType::Score(), scoreText.get(), scoreIcon.get()},
                        {Save::ScoreType::Gold(), goldText.get(), goldIcon.get()},
                        {Save::ScoreType::Distance(), distanceText.get(), distanceIcon.get()},
                        {Save::ScoreType::KillStreak(), killStreakText.get(), killStreakIcon.get()}};
    for (const Row& row : rows) {
        const Save::CharacterScore best = save.GetHighScore(row.type);
        if (row.text) row.text->SetText(std::to_string(best.amount));
        if (!row.icon) continue;
        // The character's number is its place in smallIcons, so the icons must be listed in that
        // order. A negative number becomes a huge index and fails the range check.
        const auto index = static_cast<size_t>(best.character);
        // A character beyond the list, or with an empty slot, gets the first icon: with three
        // icons, number 5 shows number 0's. An empty list gives no sprite.
        std::shared_ptr<UiSprite> sprite = index < smallIcons.size() && smallIcons[index] ? smallIcons[index]
                                           : smallIcons.empty()                           ? nullptr
                                                                                          : smallIcons.front();
        row.icon->sprite = sprite;
        // Sized only once the new sprite is set; without one the element keeps its size.
        if (sprite)
            if (auto* rect = row.icon->GetComponent<RectTransform>())
                rect->sizeDelta = Vec2(row.icon->preferredSize(0), row.icon->preferredSize(1));
    }
}
