/*
 * Sets a toggle's state through the notifying or the silent setter, as the caller chooses.
 */
#include "foundation/core/x_toggle.h"

#include "platform/ui/toggle.h"

namespace XToggle {

void SetValue(Toggle& instance, bool value, bool silently) {
    if (silently)
        instance.SetIsOnWithoutNotify(value);
    else
        instance.SetIsOn(value);
}

}  // namespace XToggle
