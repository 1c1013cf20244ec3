/*
 * Fills a panel with rows of scores and, in a second component, adjusts the top bar on wide
 * screens. UpdateHighScores clears the panel and builds the list anew, so it can be called again
 * with other scores.
 */
#include "screens/scenes/hud/scoreboard.h"

#include <string>

#include "foundation/core/app.h"
#include "foundation/core/x_game_object.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void Scoreboard::Describe(Type<Scoreboard>& type) {
    type.Base<Component>()
        .Field("scorePrefab", &Scoreboard::scorePrefab)
        .Field("highScorePrefab", &Scoreboard::highScorePrefab)
        .Field("scoresPanel", &Scoreboard::scoresPanel);
}

void Scoreboard::UpdateHighScores(const std::vector<std::int64_t>& scores, int highlightIndex) {
    GameObject* panel = scoresPanel.get();
    if (!panel) return;
    // Everything under the panel goes, so it should hold nothing but rows.
    XTransform::DestroyAllChildren(panel->transform());
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i] < 1) continue;
        // The index counts the given list, left-out scores included: for 50, 0, 30 and index 2 the
        // row of 30 is highlighted. An index of -1 highlights none.
        const Ref<Text>& prefab = static_cast<int>(i) == highlightIndex ? highScorePrefab : scorePrefab;
        if (!prefab) continue;
        Text& row = Content::Instantiate(*prefab, &panel->transform());
        row.SetText(std::to_string(scores[i]));
        row.transform().SetLocalScale(Vec3(1));
    }
}

void WideScreenUiTop::Describe(Type<WideScreenUiTop>& type) {
    type.Base<Component>().Field("killStreak", &WideScreenUiTop::killStreak).Field("score", &WideScreenUiTop::score);
}

void WideScreenUiTop::Started() {
    // Other screens keep the layout set in the scene.
    if (!App::isWideScreen()) return;
    if (GameObject* box = killStreak.get())
        if (RectTransform* rect = box->GetComponent<RectTransform>()) rect->sizeDelta = {34, 10};
    if (GameObject* box = score.get())
        if (RectTransform* rect = box->GetComponent<RectTransform>()) rect->anchoredPosition = {34, -1};
}
