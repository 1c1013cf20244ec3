#pragma once
// Plain objects that scripts may reach by their type's name as they reach components: the saved state, the selected
// hero's record. A floor that keeps such an object registers how to find the live one; the drive tool asks here for
// types that are not components.

#include <functional>

class TypeInfo;

namespace LiveInstances {

/// `find` gives the live instance as the type's table sees it, or null when there is none now.
void Register(const TypeInfo& type, std::function<void*()> find);

/// The finder of the type; null when none is registered.
const std::function<void*()>* Finder(const TypeInfo& type);

}  // namespace LiveInstances
