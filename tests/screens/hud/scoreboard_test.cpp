#include <gtest/gtest.h>

#include <string>

#include "foundation/clock_kit.h"
#include "platform/ui/text.h"
#include "screens/scenes/hud/scoreboard.h"

namespace {

TEST(Scoreboard, ShowsOnlyPositiveScoresAndHighlightsByListIndex) {
    World world;
    GameObject& board = GameObject::Create("scores");
    Scoreboard& scores = board.AddComponent<Scoreboard>();
    Text& plain = GameObject::Create("score").AddComponent<Text>();
    Text& high = GameObject::Create("high score").AddComponent<Text>();
    scores.scorePrefab = &plain;
    scores.highScorePrefab = &high;
    scores.scoresPanel = &GameObject::Create("panel");

    // The highlight is entry 3 of the list, the third row shown once the 0 and the -5 are left out.
    scores.UpdateHighScores({900, 0, -5, 640, 120}, 3);
    scores.UpdateHighScores({900, 0, -5, 640, 120}, 3);  // a second call replaces the rows
    world.Frame(1 / 60.0f);
    Transform& panel = scores.scoresPanel->transform();
    ASSERT_EQ(panel.childCount(), 3u);
    std::string rows;
    for (size_t i = 0; i < panel.childCount(); ++i) {
        GameObject& row = panel.GetChild(i).gameObject();
        rows += row.GetComponent<Text>()->GetText() + (row.name.starts_with("high") ? "*" : "") + " ";
    }
    EXPECT_EQ(rows, "900 640* 120 ");
}

}  // namespace
