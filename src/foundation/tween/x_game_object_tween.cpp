/*
 * Turns a scene object and two values into a tween, in one of two ways. Moves between given
 * points, scales and colours build their updater at once; moveBy and the rotations hand
 * Tween::Make a provider that builds it later, when the tween begins. The To and From variants
 * read the missing end from the object and delegate to their FromTo. Colours reach the material
 * through the object's Drawable, and volumes are passed on to XAudioTween.
 */
#include "foundation/tween/x_game_object_tween.h"

#include "foundation/tween/x_audio_tween.h"
#include "platform/audio/audio_source.h"
#include "platform/render/drawable.h"
#include "platform/scene/game_object.h"

namespace LumoTween::XGameObjectTween {

namespace {

// The returned setter keeps a Ref instead of a reference, so it may be called after the object is
// gone. The transform is fetched anew at each write.
Vector3ValueUpdater::Setter PositionSetter(GameObject& go) {
    return [target = Ref<GameObject>(&go)](const Vec3& v) {
        if (GameObject* o = target.get()) o->transform().SetLocalPosition(v);
    };
}

Vector3ValueUpdater::Setter ScaleSetter(GameObject& go) {
    return [target = Ref<GameObject>(&go)](const Vec3& v) {
        if (GameObject* o = target.get()) o->transform().SetLocalScale(v);
    };
}

// Takes a Ref where the setters above take the object, because the provider in rotateFromTo calls
// it without checking that the object still exists. The check is left to each write.
QuaternionValueUpdater::Setter RotationSetter(const Ref<GameObject>& target) {
    return [target](const Quat& q) {
        if (GameObject* o = target.get()) o->transform().SetLocalRotation(q);
    };
}

}  // namespace

TweenPtr moveFromTo(GameObject& go, const Vec3& fromPosition, const Vec3& toPosition, float duration, Ease ease,
                    Action onComplete, bool autoStep) {
    auto updater = std::make_shared<Vector3ValueUpdater>(fromPosition, toPosition, PositionSetter(go));
    return Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}

TweenPtr moveTo(GameObject& go, const Vec3& toPosition, float duration, Ease ease, Action onComplete, bool autoStep) {
    return moveFromTo(go, go.transform().localPosition(), toPosition, duration, ease, std::move(onComplete), autoStep);
}

TweenPtr moveFrom(GameObject& go, const Vec3& fromPosition, float duration, Ease ease, Action onComplete,
                  bool autoStep) {
    // Where the object stands at the call is the destination: one at x = 5 with a fromPosition of
    // x = 0 starts at 0 and slides back to 5.
    return moveFromTo(go, fromPosition, go.transform().localPosition(), duration, ease, std::move(onComplete),
                      autoStep);
}

TweenPtr moveTo(GameObject& go, const GameObject& otherGameObject, float duration, const Vec3& offset, Ease ease,
                Action onComplete, bool autoStep) {
    return moveFromTo(go, go.transform().localPosition(), otherGameObject.transform().position() + offset, duration,
                      ease, std::move(onComplete), autoStep);
}

TweenPtr moveBy(GameObject& go, const Vec3& byAmount, float duration, Ease ease, Action onComplete, bool autoStep,
                bool newTargetOnLoop) {
    // The start is read inside the provider, so it reflects any move made between this call and
    // the beginning of the tween. With newTargetOnLoop, an object at x = 1 moved by 2 goes from 1
    // to 3, and the provider then reads 3 and aims for 5.
    auto provider = [target = Ref<GameObject>(&go), byAmount]() -> std::shared_ptr<ValueUpdater> {
        GameObject* o = target.get();
        // With the object gone there is no start to read, so the tween gets an updater whose ends
        // are equal and whose setter does nothing.
        if (!o) return std::make_shared<Vector3ValueUpdater>(Vec3{0}, Vec3{0}, [](const Vec3&) {});
        Vec3 start = o->transform().localPosition();
        return std::make_shared<Vector3ValueUpdater>(start, start + byAmount, PositionSetter(*o));
    };
    return Tween::Make(provider, duration, ease, std::move(onComplete), autoStep, newTargetOnLoop);
}

TweenPtr rotateFromTo(GameObject& go, const Vec3& fromAngle, const Vec3& toAngle, float duration, Ease ease,
                      Action onComplete, bool autoStep, bool newTargetOnLoop) {
    // The angles are captured by value because the parameters are references that may no longer be
    // valid when the provider runs. Both ends are fixed, so building the updater again at a loop
    // gives the same two orientations; newTargetOnLoop moves nothing further here, unlike in
    // rotateBy.
    auto provider = [target = Ref<GameObject>(&go), fromAngle, toAngle]() -> std::shared_ptr<ValueUpdater> {
        return std::make_shared<QuaternionValueUpdater>(Math::Euler(fromAngle), Math::Euler(toAngle),
                                                        RotationSetter(target));
    };
    return Tween::Make(provider, duration, ease, std::move(onComplete), autoStep, newTargetOnLoop);
}

TweenPtr rotateTo(GameObject& go, const Vec3& toAngle, float duration, Ease ease, Action onComplete, bool autoStep,
                  bool newTargetOnLoop) {
    // The start angle is read at the call, not in the provider. A rotation made before the tween
    // begins is therefore not picked up, and a new updater at a loop starts from the same angle
    // again.
    return rotateFromTo(go, go.transform().localEulerAngles(), toAngle, duration, ease, std::move(onComplete), autoStep,
                        newTargetOnLoop);
}

TweenPtr rotateFrom(GameObject& go, const Vec3& fromAngle, float duration, Ease ease, Action onComplete, bool autoStep,
                    bool newTargetOnLoop) {
    return rotateFromTo(go, fromAngle, go.transform().localEulerAngles(), duration, ease, std::move(onComplete),
                        autoStep, newTargetOnLoop);
}

TweenPtr rotateBy(GameObject& go, const Vec3& byAmount, float duration, Ease ease, Action onComplete, bool autoStep,
                  bool newTargetOnLoop) {
    auto provider = [target = Ref<GameObject>(&go), byAmount]() -> std::shared_ptr<ValueUpdater> {
        GameObject* o = target.get();
        if (!o) return std::make_shared<QuaternionValueUpdater>(Quat{1, 0, 0, 0}, Quat{1, 0, 0, 0}, [](const Quat&) {});
        Quat start = o->transform().localRotation();
        // The order of the product matters: byAmount on the right turns about the object's own
        // axes, while swapping the factors would turn it about its parent's.
        return std::make_shared<QuaternionValueUpdater>(start, start * Math::Euler(byAmount), RotationSetter(target));
    };
    return Tween::Make(provider, duration, ease, std::move(onComplete), autoStep, newTargetOnLoop);
}

// The two unnamed flags stand before autoStep, so a caller passing arguments by position must fill
// them in first: a lone `false` after onComplete lands in ignoreX and leaves autoStep true.
TweenPtr scaleFromTo(GameObject& go, const Vec3& fromScale, const Vec3& toScale, float duration, Ease ease,
                     Action onComplete, bool, bool, bool autoStep) {
    auto updater = std::make_shared<Vector3ValueUpdater>(fromScale, toScale, ScaleSetter(go));
    return Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}

TweenPtr scaleTo(GameObject& go, const Vec3& toScale, float duration, Ease ease, Action onComplete, bool ignoreX,
                 bool ignoreY, bool autoStep) {
    return scaleFromTo(go, go.transform().localScale(), toScale, duration, ease, std::move(onComplete), ignoreX,
                       ignoreY, autoStep);
}

TweenPtr colorFromTo(GameObject& go, const Color& fromColor, const Color& toColor, float duration, Ease ease,
                     Action onComplete, const std::string& shaderColor, bool autoStep) {
    // The property name is copied into the setter, since the parameter may refer to a temporary,
    // as it does when the default argument is used.
    auto setter = [target = Ref<GameObject>(&go), shaderColor](const Color& c) {
        GameObject* o = target.get();
        if (!o) return;
        // Looking the component up at each write lets the tween follow a renderer that is added or
        // replaced while it runs. An object without one is skipped for that step, and the tween
        // goes on.
        if (Drawable* renderer = o->GetComponent<Drawable>()) renderer->material().SetColor(shaderColor, c);
    };
    auto updater = std::make_shared<ColorValueUpdater>(fromColor, toColor, std::move(setter));
    return Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}

namespace {
// Supplies the end that colorTo and colorFrom leave out. Without a Drawable it gives opaque white,
// so a colorTo on such an object is built from white to toColor and still runs its course.
Color MaterialColor(GameObject& go, const std::string& shaderColor) {
    Drawable* renderer = go.GetComponent<Drawable>();
    return renderer ? renderer->material().GetColor(shaderColor) : Color{1, 1, 1, 1};
}
}  // namespace

TweenPtr colorTo(GameObject& go, const Color& toColor, float duration, Ease ease, Action onComplete,
                 const std::string& shaderColor, bool autoStep) {
    return colorFromTo(go, MaterialColor(go, shaderColor), toColor, duration, ease, std::move(onComplete), shaderColor,
                       autoStep);
}

TweenPtr colorFrom(GameObject& go, const Color& fromColor, float duration, Ease ease, Action onComplete,
                   const std::string& shaderColor, bool autoStep) {
    return colorFromTo(go, fromColor, MaterialColor(go, shaderColor), duration, ease, std::move(onComplete),
                       shaderColor, autoStep);
}

TweenPtr volumeFromTo(GameObject& go, float fromVolume, float toVolume, float duration, Ease ease, Action onComplete,
                      bool autoStep) {
    // The source is looked up once, at the call, and the tween stays tied to it. This differs from
    // the colour tweens above: an AudioSource put on the object later is not written by a tween
    // already running.
    return XAudioTween::volumeFromTo(*go.GetComponent<AudioSource>(), fromVolume, toVolume, duration, ease,
                                     std::move(onComplete), autoStep);
}

TweenPtr volumeFrom(GameObject& go, float fromVolume, float duration, Ease ease, Action onComplete, bool autoStep) {
    return XAudioTween::volumeFrom(*go.GetComponent<AudioSource>(), fromVolume, duration, ease, std::move(onComplete),
                                   autoStep);
}

TweenPtr volumeTo(GameObject& go, float toVolume, float duration, Ease ease, Action onComplete, bool autoStep) {
    return XAudioTween::volumeTo(*go.GetComponent<AudioSource>(), toVolume, duration, ease, std::move(onComplete),
                                 autoStep);
}

}  // namespace LumoTween::XGameObjectTween
