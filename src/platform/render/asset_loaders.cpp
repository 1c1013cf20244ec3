#include "platform/render/asset_loaders.h"

#include "platform/render/asset_store.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/resources.h"

namespace RenderAssets {

void InstallLoaders() {
    AssetStore<Texture>::SetLoader([](std::string_view name) -> std::shared_ptr<Texture> {
        auto bytes = Resources::LoadBytes(name, {".png"});
        if (!bytes) return nullptr;
        auto texture = Texture2D::FromImage(Image::Decode(*bytes, std::string(name) + ".png"));
        texture->name = std::string(name);
        return texture;
    });
    AssetStore<Sprite>::SetLoader([](std::string_view name) -> std::shared_ptr<Sprite> {
        auto texture = AssetStore<Texture>::Find(name);
        return texture ? Sprite::Whole(texture) : nullptr;
    });
}

}  // namespace RenderAssets
