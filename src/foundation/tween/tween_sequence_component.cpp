/*
 * Started builds a sequence on the default clock and fills it with the listed components' tweens.
 */
#include "foundation/tween/tween_sequence_component.h"

#include "platform/scene/type.h"

namespace LumoTween {

void TweenSequenceComponent::Describe(Type<TweenSequenceComponent>& type) {
    type.Base<Component>()
        .Field("loopCount", &TweenSequenceComponent::loopCount)
        .Field("loop", &TweenSequenceComponent::loop)
        .Field("tweens", &TweenSequenceComponent::tweens);
}

void TweenSequenceComponent::Started() {
    sequence = TweenSequence::Make(true);
    sequence->OnComplete.Add(nullptr, [self = Ref<TweenSequenceComponent>(this)] {
        if (TweenSequenceComponent* c = self.get()) Destroy(*c);
    });
    // A component has a tween only once its Enabled has run, so parts enabled after this point are
    // not picked up.
    for (const Ref<TweenComponent>& part : tweens)
        if (TweenComponent* c = part.get(); c && c->getTween()) sequence->Add(c->getTween());
}

}  // namespace LumoTween
