/*
 * Keeps enabled drawables in the shared render list and manages their materials. The flags in
 * `ownsInstance_` run beside `sharedMaterials` and mark the slots that already hold a private
 * instance, so asking for it again makes no second copy.
 */
#include "platform/render/drawable.h"

#include "platform/render/asset_store.h"
#include "platform/scene/type.h"

void Drawable::Describe(Type<Drawable>& type) {
    type.Base<Component>()
        .Field("materials", &Drawable::sharedMaterials)
        .Field("castShadows", &Drawable::castShadows)
        .Field("receiveShadows", &Drawable::receiveShadows)
        .Field("sortingOrder", &Drawable::sortingOrder)
        .Property("visible", &Drawable::isVisible);
}

Drawable::~Drawable() { RenderList<Drawable>::Remove(slot_); }

void Drawable::Enabled() { RenderList<Drawable>::Add(this, slot_); }

void Drawable::Disabled() { RenderList<Drawable>::Remove(slot_); }

Material& Drawable::material(size_t index) {
    if (sharedMaterials.size() <= index) sharedMaterials.resize(index + 1);
    if (ownsInstance_.size() <= index) ownsInstance_.resize(index + 1, false);
    if (!ownsInstance_[index]) {
        auto& shared = sharedMaterials[index];
        // The instance takes the shared material's place in the slot, so materialFor returns it
        // from now on.
        shared = shared ? shared->Clone() : std::make_shared<Material>();
        ownsInstance_[index] = true;
    }
    return *sharedMaterials[index];
}

const std::shared_ptr<Material>& Drawable::sharedMaterial() const {
    // The result is a reference, so the empty case needs an object that outlives the call.
    static const std::shared_ptr<Material> none;
    return sharedMaterials.empty() ? none : sharedMaterials[0];
}

void Drawable::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(material);
    // The new material counts as shared, so the next call to material() clones it before handing
    // it out for writing.
    if (!ownsInstance_.empty()) ownsInstance_[0] = false;
}

Material* Drawable::materialFor(size_t index) const {
    if (sharedMaterials.empty()) return nullptr;
    // With two materials, sub-meshes 0, 1 and 2 get materials 0, 1 and 1.
    return sharedMaterials[std::min(index, sharedMaterials.size() - 1)].get();
}
