/*
 * Keeps one finder per type, keyed by the address of its TypeInfo; registering a type again
 * replaces its finder.
 */
#include "foundation/core/live_instances.h"

#include <unordered_map>

namespace LiveInstances {

namespace {
std::unordered_map<const TypeInfo*, std::function<void*()>>& Finders() {
    // Built on first use, so registration works even during static initialisation.
    static std::unordered_map<const TypeInfo*, std::function<void*()>> finders;
    return finders;
}
}  // namespace

void Register(const TypeInfo& type, std::function<void*()> find) { Finders()[&type] = std::move(find); }

const std::function<void*()>* Finder(const TypeInfo& type) {
    auto it = Finders().find(&type);
    return it == Finders().end() ? nullptr : &it->second;
}

}  // namespace LiveInstances
