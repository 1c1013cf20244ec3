/*
 * Registers the eight call lists by name on top of what Component registers, so content can fill
 * them in; the `triggered` event is not registered here and is reached through code.
 */
#include "platform/ui/event_trigger.h"

#include "platform/scene/type.h"

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Base<Component>()
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag);
}
