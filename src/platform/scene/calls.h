#pragma once
// Bindings that content writes for a button, an animation event or a timer: a list of calls, each an action of one
// component of a target object, with an argument when the action takes one. Written as
//
//     onClick: [{target: /panel/play, call: "Button.Press"}, {target: /, call: "Menu.Open", argument: shop}]
//
// An unknown type or action is refused when the document loads; instantiation re-points targets like any reference.

#include <string>
#include <vector>

#include "platform/scene/type.h"

struct Call {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr;  // picks the target's component
    const ActionInfo* action = nullptr;
    /// The argument as written: a single value as its text, a list or map as YAML; empty when there is none.
    std::string argument;
    bool structured = false;
};

class Calls {
public:
    std::vector<Call> calls;

    bool empty() const { return calls.empty(); }
    /// Runs every call in order. A call whose target or component has gone, or whose action throws, is logged as an
    /// error and skipped; the rest still run.
    void Invoke() const;
};

template <>
struct Codec<Calls> {
    static constexpr bool mayHoldRefs = true;
    static void Read(const YAML::Node& node, Calls& value, ReadContext& ctx);
    static std::string Print(const Calls& value);
    static void Remap(Calls& value, const RemapTable& table);
};
