#pragma once
// The graphics button of the settings panel: each press steps the graphics level, back and forth between the lowest
// and the highest, and its picture shows the stored level. Stepping up to the highest level first asks on a card,
// which applies it when pressed; closing the card turns the next press downwards.

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
struct UiSprite;
class UiImage;

class GfxButton : public Component {
public:
    static void Describe(Type<GfxButton>& type);

    Ref<UiImage> image;
    /// One picture per graphics level; its length is the number of levels.
    std::vector<std::shared_ptr<UiSprite>> icons;
    /// The card that warns before the highest level.
    Ref<GameObject> highGfxWarningNotification;
    bool pingPong = true;
    bool reverse = true;

    void OnClick() { Next(); }
    void Next();
    /// The level that a press goes to from `level`, turning `reverse` at the ends.
    int NextLevel(int level);

    void Frame() override;
};
