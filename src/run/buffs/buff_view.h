#pragma once
// One entry of the buff bar: the buff's icon, filled to the time left of its current stack, over its background icon,
// with the number of stacks from two up. When the buff completes the entry shows 0, pulses and fades away.

#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Buff;
class CanvasGroup;
class Text;
class TransformPulser;
class UiImage;

class BuffView : public Component {
public:
    static void Describe(Type<BuffView>& type);

    Ref<UiImage> foreground;
    Ref<UiImage> background;
    Ref<Text> count;
    Ref<TransformPulser> pulser;
    Ref<CanvasGroup> canvasGroup;

    Buff* buff() const;
    /// Shows the buff and follows it; a buff that has already completed starts the fade at once.
    void SetBuff(Buff* buff);
    /// A fade-out is running.
    bool deactivating() const;
    void Activate();
    /// Shows 0, pulses and fades out, then destroys the entry.
    void Deactivate();

    void Frame() override;

private:
    Ref<Buff> buff_;
    LumoTween::TweenPtr fade_;
};
