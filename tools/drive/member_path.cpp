/*
 * Turns text such as "hero/view:Type.member.x" into a checked MemberPath and later finds the live
 * instance it names. Parse settles what the type tables can tell: the type, whether a path is
 * allowed, and the member or action. Find looks the instance up anew on each call, so a parsed
 * path keeps no pointer to an object that may since have gone.
 */
#include "member_path.h"

#include <stdexcept>

#include "foundation/core/live_instances.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

/// The ':' that ends the object path: the last one that is not part of a "::" inside a type's name.
size_t PathEnd(std::string_view text) {
    // Scans backwards, skipping a colon with another beside it. In "hero/view:ui::Label.text" both
    // colons of "::" are passed over and index 9 is returned. Empty text never enters the loop and
    // gives npos.
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != ':') continue;
        bool doubled = (i > 0 && text[i - 1] == ':') || (i + 1 < text.size() && text[i + 1] == ':');
        if (!doubled) return i;
    }
    return std::string_view::npos;
}

}  // namespace

MemberPath MemberPath::Parse(std::string_view text, bool action) {
    MemberPath path;
    path.text_ = text;
    std::string_view rest = text;
    if (size_t colon = PathEnd(text); colon != std::string_view::npos) {
        path.objectPath_ = text.substr(0, colon);
        rest = text.substr(colon + 1);
        if (path.objectPath_.empty()) throw std::runtime_error("an empty object path in " + path.text_);
    }
    // The object path is already cut off here, so a '.' in an object's name can't be taken for the
    // one after the type.
    size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
        throw std::runtime_error("expected Type." + std::string(action ? "Action" : "member") + ", not " + path.text_);
    std::string typeName(rest.substr(0, dot));
    std::string_view name = rest.substr(dot + 1);
    std::string_view part;
    // Everything after the second dot is the part: "Type.pos.x" gives name "pos" and part "x".
    if (size_t second = name.find('.'); second != std::string_view::npos) {
        part = name.substr(second + 1);
        name = name.substr(0, second);
    }

    path.type_ = typeName == "GameObject" ? &TypeOf<GameObject>() : TypeInfo::Find(typeName);
    if (!path.type_) throw std::runtime_error("there is no type " + typeName);
    // A registered finder marks a kept object. It is found by type alone, hence the refusal of a
    // path below.
    bool live = LiveInstances::Finder(*path.type_) != nullptr;
    if (!path.type_->isComponent() && path.type_ != &TypeOf<GameObject>() && !live)
        throw std::runtime_error(typeName + " is not a component, GameObject or a kept object");
    if (live && !path.objectPath_.empty())
        throw std::runtime_error(typeName + " is not on an object: name it without a path");
    if (path.type_ == &TypeOf<GameObject>() && path.objectPath_.empty())
        throw std::runtime_error("GameObject members need the object's path: PATH:" + path.text_);
    if (action) {
        if (!part.empty()) throw std::runtime_error("an action has no parts: " + path.text_);
        path.action_ = path.type_->FindAction(name);
        if (!path.action_) throw std::runtime_error(typeName + " has no action " + std::string(name));
    } else {
        path.member_ = path.type_->FindMember(name);
        if (!path.member_) throw std::runtime_error(typeName + " has no member " + std::string(name));
        path.part_ = part;
        // Whether the part exists ("z" of a Vec2) shows only on an instance.
        if (!part.empty() && !path.member_->getNumber)
            throw std::runtime_error(typeName + "." + std::string(name) + " has no parts");
    }
    return path;
}

void* MemberPath::Find(std::string& whyNot) const {
    if (!objectPath_.empty()) {
        GameObject* object = GameObject::Find(objectPath_);
        if (!object) {
            whyNot = "nothing is at " + objectPath_;
            return nullptr;
        }
        // The object is itself the instance here; for other types it only carries the component.
        if (type_ == &TypeOf<GameObject>()) return object;
        Component* component = object->GetComponent(*type_);
        if (!component) {
            whyNot = objectPath_ + " has no " + type_->name();
            return nullptr;
        }
        // Callers get FromComponent's result as an untyped pointer, to be used with this type's
        // table and not cast back to Component.
        return type_->FromComponent(component);
    }
    // Parse lets a kept type through only without a path, so it always gets this far. The finder
    // may exist while its object doesn't, which is reported as a null.
    if (const auto* finder = LiveInstances::Finder(*type_)) {
        void* kept = (*finder)();
        if (!kept) whyNot = "there is no live " + type_->name();
        return kept;
    }
    void* found = nullptr;
    World::Current().ForEachComponent([&](Component& component) {
        // A null result leaves `found` empty and the search goes on; after the first match, later
        // components are visited but ignored.
        if (!found) found = type_->FromComponent(&component);
    });
    if (!found) whyNot = "there is no live " + type_->name();
    return found;
}
