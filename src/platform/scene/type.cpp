/*
 * Keeps the registry of described types and does the untyped work on their member tables. Register
 * files each table in order and by name; copying, re-pointing, reading and printing then run
 * through the MemberInfo functions, which take void pointers to an instance viewed as exactly that
 * type. Upcast turns such a view into a base's.
 */
#include "platform/scene/type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

TypeInfo::TypeInfo(std::string name) : name_(std::move(name)) {}

namespace {
std::vector<const TypeInfo*>& allTypes() {
    // Built on the first call, so a type can register during static initialisation, whichever
    // source file is initialised first.
    static std::vector<const TypeInfo*> types;
    return types;
}
std::unordered_map<std::string, const TypeInfo*>& typesByName() {
    static std::unordered_map<std::string, const TypeInfo*> types;
    return types;
}
}  // namespace

void TypeInfo::Register(const TypeInfo* type) {
    allTypes().push_back(type);
    // A second type of the same name replaces the first here, while both stay in the list.
    typesByName()[type->name()] = type;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto it = typesByName().find(std::string(name));
    return it == typesByName().end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeInfo::All() { return allTypes(); }

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    // Later entries win, so a type's own member hides a base's of the same name.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view name) const {
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const BaseLink& b : bases_)
        if (b.base->IsA(other)) return true;
    return false;
}

void* TypeInfo::Upcast(void* self, const TypeInfo& other) const {
    if (this == &other) return self;
    // Each link casts the pointer one step up, since a base may sit at another address inside the
    // object.
    for (const BaseLink& b : bases_)
        if (void* up = b.base->Upcast(b.up(self), other)) return up;
    return nullptr;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const { return createComponent_ ? createComponent_() : nullptr; }

std::shared_ptr<void> TypeInfo::CreatePlain() const { return createPlain_ ? createPlain_() : nullptr; }

void TypeInfo::CopyFields(void* self, const void* from) const {
    // Base has already put adapted base fields into members_, so one loop covers them too;
    // properties have no copy function and are passed over.
    for (const MemberInfo& m : members_)
        if (m.copy) m.copy(self, from);
}

void TypeInfo::RemapRefs(void* self, const RemapTable& table) const {
    for (const MemberInfo& m : members_)
        if (m.remap) m.remap(self, table);
}

std::string detail::TypeNameOf(const std::type_info& info) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. It turns 6Wander into Wander; if it
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

const TypeInfo* detail::FindPlainType(std::string_view name, const TypeInfo& base) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || !type->canCreate() || type->isComponent() || !type->IsA(base)) return nullptr;
    return type;
}

void ReadMembers(const TypeInfo& type, void* self, const YAML::Node& node, ReadContext& ctx, std::string_view skip) {
    // A null node leaves the fields as they are.
    if (node.IsNull()) return;
    if (!node.IsMap()) ctx.Fail(node, "expected a map of " + type.name() + " fields");
    for (const auto& entry : node) {
        std::string key = detail::ScalarOf(entry.first, ctx);
        if (!skip.empty() && key == skip) continue;
        const MemberInfo* member = type.FindMember(key);
        // The lines below use member, so they count on Fail not returning.
        if (!member) ctx.Fail(entry.first, type.name() + " has no field " + key);
        if (!member->read) ctx.Fail(entry.first, type.name() + "." + key + " cannot be set");
        member->read(self, entry.second, ctx);
    }
}

std::string PrintMembers(const TypeInfo& type, const void* self) {
    // A type without fields prints as {}, whose length of two the pointer codec checks for.
    std::string text = "{";
    bool first = true;
    for (const MemberInfo& m : type.members()) {
        if (!m.isField) continue;
        if (!first) text += ", ";
        first = false;
        text += m.name + ": " + m.print(self);
    }
    return text + "}";
}

std::string PrintRef(const Entity* entity) {
    if (!entity) return "none";
    // An object prints like /root/child, a component like /root/child:Type.
    if (auto* object = dynamic_cast<const GameObject*>(entity)) return "/" + object->path();
    if (auto* component = dynamic_cast<const Component*>(entity))
        return "/" + component->gameObject().path() + ":" + component->type().name();
    return "?";
}
