/*
 * Registers the functions that the texture and sprite stores call when a name is not yet held.
 * Nothing is read at installation. Loading a sprite goes through the texture store, so both share
 * one texture, and both loaders must be set for sprites to load.
 */
#include "platform/render/asset_loaders.h"

#include <yaml-cpp/yaml.h>

#include "platform/render/asset_store.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/content_error.h"
#include "platform/storage/resources.h"

namespace RenderAssets {

void InstallLoaders() {
    AssetStore<Texture>::SetLoader([](std::string_view name) -> std::shared_ptr<Texture> {
        // A missing picture gives null, which the store does not keep, so a later Find asks again.
        auto bytes = Resources::LoadBytes(name, {".png"});
        if (!bytes) return nullptr;
        auto texture = Texture2D::FromImage(Image::Decode(*bytes, std::string(name) + ".png"));
        texture->name = std::string(name);
        return texture;
    });
    AssetStore<Sprite>::SetLoader([](std::string_view name) -> std::shared_ptr<Sprite> {
        auto texture = AssetStore<Texture>::Find(name);
        if (!texture) return nullptr;
        auto sprite = Sprite::Whole(texture);
        // The fields that the picture cannot carry (border, texels per unit, pivot) stand in a file beside it.
        ReadContext ctx;
        ctx.file = std::string(name) + ".yaml";
        if (auto text = Resources::LoadText(ctx.file)) {
            YAML::Node fields;
            try {
                fields = YAML::Load(*text);
            } catch (const YAML::Exception& error) {
                // yaml-cpp counts lines from zero.
                throw ContentError(ctx.file, error.mark.line + 1, error.msg);
            }
            // An empty file loads as a null node, so it also ends up here.
            if (!fields.IsMap()) ctx.Fail(fields, "a sprite's fields are written as a map");
            ReadMembers(TypeOf<Sprite>(), sprite.get(), fields, ctx);
        }
        return sprite;
    });
}

}  // namespace RenderAssets
