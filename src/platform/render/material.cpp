/*
 * Keeps a material's named shader inputs in short lists that are searched by name. Colours and
 * numbers share one list and textures have another, while SetColor, SetTexture and their getters
 * divert "_Color" and "_MainTex" to the plain fields. A setter overwrites an existing entry or
 * appends a new one, so a name occurs once in a list.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/render/asset_store.h"
#include "platform/scene/type.h"

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("sortingOrder", &Material::sortingOrder);
}

// The pointer leads into values_, so use it at once: a later append may move the entries.
Material::Value* Material::FindValue(std::string_view property) {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.name == property; });
    return it == values_.end() ? nullptr : &*it;
}

const Material::Value* Material::FindValue(std::string_view property) const {
    return const_cast<Material*>(this)->FindValue(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    if (Value* v = FindValue(property)) {
        v->vector = value.vec();
        // The name may have held a number before, so the kind is set again along with the value.
        v->isColor = true;
    } else {
        values_.push_back({std::string(property), value.vec(), true});
    }
}

// An unknown name gives transparent black. The kind is not checked: a number 0.5 reads back as
// (0.5, 0, 0, 0).
Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    const Value* v = FindValue(property);
    return v ? Color(v->vector) : Color(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view property, float value) {
    if (Value* v = FindValue(property)) {
        v->vector = Vec4(value, 0, 0, 0);
        v->isColor = false;
    } else {
        values_.push_back({std::string(property), Vec4(value, 0, 0, 0), false});
    }
}

float Material::GetFloat(std::string_view property) const {
    const Value* v = FindValue(property);
    return v ? v->vector.x : 0.0f;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    auto it =
        std::find_if(textures_.begin(), textures_.end(), [&](const NamedTexture& t) { return t.name == property; });
    if (it != textures_.end())
        it->texture = std::move(texture);
    else
        textures_.push_back({std::string(property), std::move(texture)});
}

// Null means either an unknown name or an entry that holds a null texture; HasProperty tells the
// two apart.
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture;
    for (const NamedTexture& t : textures_)
        if (t.name == property) return t.texture;
    return nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color" || property == "_MainTex") return true;
    if (FindValue(property)) return true;
    return std::any_of(textures_.begin(), textures_.end(), [&](const NamedTexture& t) { return t.name == property; });
}

// The named values are copied, but textures are held by shared pointer, so both materials refer to
// the same texture objects.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}
