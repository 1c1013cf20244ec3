#pragma once
// Sets an interface toggle, telling its listeners or not.

class Toggle;

namespace XToggle {

/// With `silently` the toggle's listeners are not told, and stay attached.
void SetValue(Toggle& instance, bool value, bool silently);

}  // namespace XToggle
