#pragma once
// Tweens that content attaches to objects, so that a move, turn, scale, colour change or volume fade plays without
// code. Each kind builds its
// tween from its fields whenever it is enabled, runs it on the default clock and removes itself (not its object)
// when the tween completes. Disabling stops the tween silently; enabling again starts a fresh one from where the
// object is then.

#include <string>

#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace LumoTween {

class TweenComponent : public Component {
public:
    static void Describe(Type<TweenComponent>& type);

    const TweenPtr& getTween() const { return tween; }

    void Enabled() override;
    void Disabled() override;

    /// Length in stepper time.
    float duration = 1;
    EaseSelection easeSelection = EaseSelection::Linear;
    /// Copied onto the tween: 0 plays once, -1 forever.
    int loopCount = 0;
    LoopType loopType = LoopType::Loop;

    /// The tween of the last enabling, or null.
    TweenPtr tween;
    /// The curve resolved from easeSelection at the last enabling.
    Ease ease = EaseFunctions::linear;
    /// Made at enabling: removes this component.
    Action onComplete;

protected:
    virtual TweenPtr createTween(float duration, Ease ease, Action onComplete) = 0;
};

class MoveTo : public TweenComponent {
public:
    static void Describe(Type<MoveTo>& type);
    Vec3 toPosition{0};

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

class MoveFrom : public TweenComponent {
public:
    static void Describe(Type<MoveFrom>& type);
    Vec3 fromPosition{0};

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

class MoveFromTo : public TweenComponent {
public:
    static void Describe(Type<MoveFromTo>& type);
    Vec3 fromPosition{0};
    Vec3 toPosition{0};

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

class MoveBy : public TweenComponent {
public:
    static void Describe(Type<MoveBy>& type);
    Vec3 byAmount{0};
    /// Each loop moves a further byAmount from where the last one ended; else every loop starts from the first start.
    bool newTargetOnLoop = false;

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

class RotateBy : public TweenComponent {
public:
    static void Describe(Type<RotateBy>& type);
    /// Euler angles in degrees, in the object's own axes.
    Vec3 byAmount{0};
    bool newTargetOnLoop = false;

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

class ScaleFromTo : public TweenComponent {
public:
    static void Describe(Type<ScaleFromTo>& type);
    Vec3 fromScale{1};
    Vec3 toScale{1};

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

/// A colour of the renderer's own material, named by `shaderColor`, from its value at enabling.
class ColorTo : public TweenComponent {
public:
    static void Describe(Type<ColorTo>& type);
    Color toColor{0, 0, 0, 0};
    std::string shaderColor = "_Color";

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

/// To the material colour's value at enabling.
class ColorFrom : public TweenComponent {
public:
    static void Describe(Type<ColorFrom>& type);
    Color fromColor{0, 0, 0, 0};
    std::string shaderColor = "_Color";

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

/// The volume of the object's audio source, from its value at enabling.
class VolumeTo : public TweenComponent {
public:
    static void Describe(Type<VolumeTo>& type);
    float toVolume = 0;

protected:
    TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};

}  // namespace LumoTween

/// The one colour tween component that content names without the tween library's prefix.
class ColorFromTo : public LumoTween::TweenComponent {
public:
    static void Describe(Type<ColorFromTo>& type);
    Color fromColor{0, 0, 0, 0};
    Color toColor{0, 0, 0, 0};
    std::string shaderColor = "_Color";

protected:
    LumoTween::TweenPtr createTween(float duration, Ease ease, Action onComplete) override;
};
