#pragma once
// The best-scores panel of the results: the saved best score, gold, distance and kill streak, each with the small
// icon of the character that holds it.

#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Save;
class Text;
class UiImage;
struct UiSprite;

class HighScoreBreakdown : public Component {
public:
    static void Describe(Type<HighScoreBreakdown>& type);

    Ref<Text> scoreText, goldText, distanceText, killStreakText;
    Ref<UiImage> scoreIcon, goldIcon, distanceIcon, killStreakIcon;
    /// The characters' small icons, by the character's number; a missing one takes the first.
    std::vector<std::shared_ptr<UiSprite>> smallIcons;

    void Initialize(const Save& save);
};
