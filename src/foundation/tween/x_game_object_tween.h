#pragma once
// Tweens of one property of a scene object: its local position, rotation or scale, a colour of its renderer's own
// material, or the volume of its audio source. Each wires a value updater to a
// setter that writes the object only while it exists, so a tween that outlives its object runs out harmlessly. A
// missing end is read from the object when the factory is called, except by moveBy and rotateBy, which read it when
// the tween begins (and, with newTargetOnLoop, at every loop, so each loop goes a further step). Rotations are Euler
// angles in degrees. A duration of 0 or less completes at once and leaves the object as it was.

#include <string>

#include "foundation/tween/tween.h"
#include "platform/core/math.h"

class GameObject;

namespace LumoTween::XGameObjectTween {

TweenPtr moveFromTo(GameObject& go, const Vec3& fromPosition, const Vec3& toPosition, float duration,
                    Ease ease = nullptr, Action onComplete = {}, bool autoStep = true);
TweenPtr moveTo(GameObject& go, const Vec3& toPosition, float duration, Ease ease = nullptr, Action onComplete = {},
                bool autoStep = true);
TweenPtr moveFrom(GameObject& go, const Vec3& fromPosition, float duration, Ease ease = nullptr, Action onComplete = {},
                  bool autoStep = true);
/// To the other object's world position plus `offset`, both read now.
TweenPtr moveTo(GameObject& go, const GameObject& otherGameObject, float duration, const Vec3& offset,
                Ease ease = nullptr, Action onComplete = {}, bool autoStep = true);
TweenPtr moveBy(GameObject& go, const Vec3& byAmount, float duration, Ease ease = nullptr, Action onComplete = {},
                bool autoStep = true, bool newTargetOnLoop = false);

/// Between the orientations of the two angles, so 0 to 360 about one axis turns nothing.
TweenPtr rotateFromTo(GameObject& go, const Vec3& fromAngle, const Vec3& toAngle, float duration, Ease ease = nullptr,
                      Action onComplete = {}, bool autoStep = true, bool newTargetOnLoop = false);
TweenPtr rotateTo(GameObject& go, const Vec3& toAngle, float duration, Ease ease = nullptr, Action onComplete = {},
                  bool autoStep = true, bool newTargetOnLoop = false);
TweenPtr rotateFrom(GameObject& go, const Vec3& fromAngle, float duration, Ease ease = nullptr, Action onComplete = {},
                    bool autoStep = true, bool newTargetOnLoop = false);
/// Turns further by `byAmount` in the object's own axes, after its rotation when the tween begins.
TweenPtr rotateBy(GameObject& go, const Vec3& byAmount, float duration, Ease ease = nullptr, Action onComplete = {},
                  bool autoStep = true, bool newTargetOnLoop = false);

/// All three axes are tweened; `ignoreX` and `ignoreY` have no effect.
TweenPtr scaleFromTo(GameObject& go, const Vec3& fromScale, const Vec3& toScale, float duration, Ease ease = nullptr,
                     Action onComplete = {}, bool ignoreX = false, bool ignoreY = false, bool autoStep = true);
TweenPtr scaleTo(GameObject& go, const Vec3& toScale, float duration, Ease ease = nullptr, Action onComplete = {},
                 bool ignoreX = false, bool ignoreY = false, bool autoStep = true);

/// A named colour of the renderer's own material, fetched again at every step.
TweenPtr colorFromTo(GameObject& go, const Color& fromColor, const Color& toColor, float duration, Ease ease = nullptr,
                     Action onComplete = {}, const std::string& shaderColor = "_Color", bool autoStep = true);
TweenPtr colorTo(GameObject& go, const Color& toColor, float duration, Ease ease = nullptr, Action onComplete = {},
                 const std::string& shaderColor = "_Color", bool autoStep = true);
TweenPtr colorFrom(GameObject& go, const Color& fromColor, float duration, Ease ease = nullptr, Action onComplete = {},
                   const std::string& shaderColor = "_Color", bool autoStep = true);

/// The volume of the object's audio source, through XAudioTween.
TweenPtr volumeFromTo(GameObject& go, float fromVolume, float toVolume, float duration, Ease ease = nullptr,
                      Action onComplete = {}, bool autoStep = true);
TweenPtr volumeFrom(GameObject& go, float fromVolume, float duration, Ease ease = nullptr, Action onComplete = {},
                    bool autoStep = true);
TweenPtr volumeTo(GameObject& go, float toVolume, float duration, Ease ease = nullptr, Action onComplete = {},
                  bool autoStep = true);

}  // namespace LumoTween::XGameObjectTween
