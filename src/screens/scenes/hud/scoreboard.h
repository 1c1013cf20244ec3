#pragma once
// A list of best scores, one row a score from a text template, the highlighted one (the score just made) from its
// own template. Scores below 1 are left out; the highlight keeps its place in the given list.

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
class Text;

class Scoreboard : public Component {
public:
    static void Describe(Type<Scoreboard>& type);

    Ref<Text> scorePrefab;
    Ref<Text> highScorePrefab;
    /// The rows' parent.
    Ref<GameObject> scoresPanel;

    void UpdateHighScores(const std::vector<std::int64_t>& scores, int highlightIndex);
};

/// The run's top bar laid out for a wide screen: a wider kill-streak box and the score moved in beside it.
class WideScreenUiTop : public Component {
public:
    static void Describe(Type<WideScreenUiTop>& type);

    Ref<GameObject> killStreak;
    Ref<GameObject> score;

    void Started() override;
};
