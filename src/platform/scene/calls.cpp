/*
 * Reads lists of calls from YAML, prints them, remaps their targets and runs them. Type and action
 * are looked up once, while reading; the argument stays text and is decoded at each Invoke.
 * Targets are references that are settled later, so the check for the component is deferred as
 * well. Errors in reading go to ctx.Fail, whereas Invoke logs them and carries on with the next
 * call.
 */
#include "platform/scene/calls.h"

#include "platform/core/log.h"
#include "platform/scene/content.h"

namespace {

// Question marks stand in for a missing type or action, so a half-filled call can still be
// printed.
std::string NameOf(const Call& call) {
    return (call.type ? call.type->name() : "?") + "." + (call.action ? call.action->name : "?");
}

void ReadCall(const YAML::Node& node, Call& call, ReadContext& ctx) {
    if (!node.IsMap()) ctx.Fail(node, "expected a call: {target: /path, call: Type.Action, argument: value}");
    // An empty YAML::Node reads as a defined null, so what was written is tracked apart.
    YAML::Node target, what, argument;
    bool hasTarget = false, hasCall = false, hasArgument = false;
    for (const auto& entry : node) {
        std::string key = detail::ScalarOf(entry.first, ctx);
        if (key == "target") {
            target = entry.second;
            hasTarget = true;
        } else if (key == "call") {
            what = entry.second;
            hasCall = true;
        } else if (key == "argument") {
            argument = entry.second;
            hasArgument = true;
        } else {
            ctx.Fail(entry.first, "unknown key " + key + " (a call has target, call and argument)");
        }
    }
    // The checks from here on rely on Fail not returning: call.type and call.action are used right
    // after their null tests.
    if (!hasCall) ctx.Fail(node, "a call needs call: Type.Action");
    if (!hasTarget) ctx.Fail(node, "a call needs a target");

    std::string text = detail::ScalarOf(what, ctx);
    // Splits at the first dot: Door.Open gives the type Door and the action Open, and further dots
    // would stay in the action's name.
    size_t dot = text.find('.');
    if (dot == std::string::npos) ctx.Fail(what, "expected Type.Action, not " + text);
    std::string typeName = text.substr(0, dot), actionName = text.substr(dot + 1);
    call.type = TypeInfo::Find(typeName);
    if (!call.type) ctx.Fail(what, "unknown component type " + typeName);
    if (!call.type->isComponent()) ctx.Fail(what, typeName + " is not a component");
    call.action = call.type->FindAction(actionName);
    if (!call.action) ctx.Fail(what, typeName + " has no action " + actionName);
    // Tests whether the key was written, not its value, so an explicit null counts as an argument.
    if (call.action->takesArgument && !hasArgument) ctx.Fail(what, text + " needs an argument");
    if (!call.action->takesArgument && hasArgument) ctx.Fail(argument, text + " takes no argument");
    if (hasArgument) {
        // A scalar is kept as its bare text, so Invoke does not parse it as YAML a second time; a
        // list, map or null is dumped and loaded again. The flag tells Invoke which of the two was
        // done.
        call.structured = !argument.IsScalar();
        call.argument = call.structured ? YAML::Dump(argument) : argument.Scalar();
    }

    // Refused while the node is at hand, so the error points into the content instead of appearing
    // at the first Invoke.
    if (target.IsNull() || (target.IsScalar() && (target.Scalar().empty() || target.Scalar() == "none")))
        ctx.Fail(target, "a call needs a target");
    Codec<Ref<GameObject>>::Read(target, call.target, ctx);
    // Runs after the target's own fixup, so the target is known by then.
    const TypeInfo* type = call.type;
    Call* slot = &call;
    // The closure keeps a pointer to the call and a reference to ctx, so both must stay in place
    // until the deferred work has run.
    ctx.Defer([slot, type, target, &ctx] {
        // A target that is still null passes here; Invoke reports it.
        if (GameObject* object = slot->target.get(); object && !object->GetComponent(*type))
            ctx.Fail(target, "/" + object->path() + " has no " + type->name());
    });
}

}  // namespace

void Codec<Calls>::Read(const YAML::Node& node, Calls& value, ReadContext& ctx) {
    // Cleared before the null test, so a null node gives an empty list and not the old calls.
    value.calls.clear();
    if (node.IsNull()) return;
    if (!node.IsSequence()) ctx.Fail(node, "expected a list of calls");
    // Sized first: the fixups of the targets hold on to their calls.
    value.calls.resize(node.size());
    for (size_t i = 0; i < node.size(); ++i) ReadCall(node[i], value.calls[i], ctx);
}

std::string Codec<Calls>::Print(const Calls& value) {
    std::string text = "[";
    for (const Call& call : value.calls) {
        // Text longer than the opening bracket means that a call is already written, so a comma is
        // due.
        if (text.size() > 1) text += ", ";
        text += "{target: " + PrintRef(call.target.get()) + ", call: " + NameOf(call);
        if (call.action && call.action->takesArgument) text += ", argument: " + call.argument;
        text += "}";
    }
    return text + "]";
}

void Codec<Calls>::Remap(Calls& value, const RemapTable& table) {
    // Only the target refers to an object; type and action stay as they are.
    for (Call& call : value.calls) Codec<Ref<GameObject>>::Remap(call.target, table);
}

void Calls::Invoke() const {
    for (const Call& call : calls) {
        // A call without a type or an action is passed over silently.
        if (!call.type || !call.action) continue;
        // Target and component are looked up at each run, since either can disappear after
        // reading.
        GameObject* target = call.target.get();
        if (!target) {
            Log::Error("A call to {} has no target: it has gone", NameOf(call));
            continue;
        }
        Component* component = target->GetComponent(*call.type);
        if (!component) {
            Log::Error("A call to {} finds no {} on {}", NameOf(call), call.type->name(), target->path());
            continue;
        }
        // Each call gets its own context, so deferred work never mixes between calls; the text in
        // file names the call and its target.
        ReadContext ctx;
        ctx.file = "call " + NameOf(call) + " on " + target->path();
        ctx.findTemplate = [](std::string_view name, const YAML::Node&) { return &Content::Template(name); };
        try {
            YAML::Node argument = call.structured ? YAML::Load(call.argument) : YAML::Node(call.argument);
            call.action->invoke(call.type->FromComponent(component), argument, ctx);
            // Anything deferred during the action runs inside the same try, so its failure is
            // logged too and the remaining calls still run.
            ctx.RunDeferred();
        } catch (const std::exception& error) {
            Log::Error("{} on {}: {}", NameOf(call), target->path(), error.what());
        }
    }
}
