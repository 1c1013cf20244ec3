/*
 * Copies an object tree from the top down, in two passes. CopyTreeInto fills one object, then
 * creates and fills its children, entering each original's id in the table with its copy;
 * references copied on the way still point where the originals' do. RemapTree then walks the
 * finished copy and re-points them, so it must run after copying ends: a reference may name an
 * object that is copied later.
 */
#include "platform/scene/tree_copy.h"

#include <stdexcept>

#include "platform/scene/type.h"

void CopyTreeInto(const GameObject& from, GameObject& to, RemapTable& table,
                  const std::function<void(const Component&, Component&)>& copied) {
    table.map[from.id()] = &to;
    to.SetTag(from.tag());
    to.SetLayer(from.layer());
    to.SetActive(from.activeSelf());
    const Transform& t = from.transform();
    to.transform().SetLocalPlacement(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& original : from.components()) {
        const TypeInfo& type = original->type();
        std::unique_ptr<Component> made = type.CreateComponent();
        // Null means the type is abstract or has no default constructor.
        if (!made) throw std::logic_error("a " + type.name() + " cannot be copied: the type cannot be made");
        // Both pointers go through FromComponent because the field functions expect the type's own
        // view, whose address may differ from the Component's.
        type.CopyFields(type.FromComponent(made.get()), type.FromComponent(original.get()));
        made->SetEnabled(original->enabled());
        Component& adopted = to.AdoptComponent(std::move(made), type);
        table.map[original->id()] = &adopted;
        if (copied) copied(*original, adopted);
    }
    for (size_t i = 0; i < t.childCount(); ++i) {
        const GameObject& child = t.GetChild(i).gameObject();
        CopyTreeInto(child, GameObject::Create(child.name, &to.transform()), table, copied);
    }
}

std::unique_ptr<GameObject> CopyTree(const GameObject& original, RemapTable& table,
                                     const std::function<void(const Component&, Component&)>& copied) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(original.name);
    CopyTreeInto(original, *root, table, copied);
    return root;
}

void RemapTree(GameObject& root, const RemapTable& table) {
    for (const auto& component : root.components()) {
        const TypeInfo& type = component->type();
        if (type.hasRefs()) type.RemapRefs(type.FromComponent(component.get()), table);
    }
    for (size_t i = 0; i < root.transform().childCount(); ++i)
        RemapTree(root.transform().GetChild(i).gameObject(), table);
}
