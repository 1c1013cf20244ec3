#pragma once
// Shared drawing assets by name: meshes, materials, textures and sprites. Content names an asset ("mesh:
// models/bandit") and gets the one shared instance; an asset that is not yet in the store is asked of the store's
// loader (textures load picture files; the game sets loaders for baked meshes). A kind of asset declares
// `kAssetKind` (its word in errors) and `AssetBase` (the store it lives in: Texture2D and RenderTexture share the
// store of Texture).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/render_error.h"
#include "platform/scene/codec.h"
#include "platform/scene/type.h"

template <class T>
concept SharedAsset = requires {
    T::kAssetKind;
    typename T::AssetBase;
};

template <class T>
class AssetStore {
public:
    /// Makes the asset of a name, or returns null when there is none; throws RenderError for a damaged one.
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    /// The asset of this name: the one added or loaded before, else the loader's (kept from then on); null when
    /// there is none. Throws RenderError when the loader finds it damaged.
    static std::shared_ptr<T> Find(std::string_view name) {
        State& s = state();
        if (auto it = s.assets.find(std::string(name)); it != s.assets.end()) return it->second;
        if (!s.loader) return nullptr;
        std::shared_ptr<T> made = s.loader(name);
        if (made) {
            if (made->name.empty()) made->name = std::string(name);
            s.assets.emplace(std::string(name), made);
        }
        return made;
    }
    /// Adds or replaces the asset of a name; it takes that name.
    static void Add(std::string name, std::shared_ptr<T> asset) {
        asset->name = name;
        state().assets[std::move(name)] = std::move(asset);
    }
    static void SetLoader(Loader loader) { state().loader = std::move(loader); }
    /// Forgets every asset (the loader stays).
    static void Clear() { state().assets.clear(); }

private:
    struct State {
        std::unordered_map<std::string, std::shared_ptr<T>> assets;
        Loader loader;
    };
    static State& state() {
        static State s;
        return s;
    }
};

/// A shared asset is written as its name, or "none"; kinds that describe their members may also be written as a map
/// of them, which makes a new asset of their own.
template <SharedAsset T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::shared_ptr<T>& value, ReadContext& ctx) {
        if (node.IsNull()) {
            value = nullptr;
            return;
        }
        if (node.IsMap()) {
            if constexpr (Described<T> && std::is_default_constructible_v<T>) {
                auto made = std::make_shared<T>();
                ReadMembers(TypeOf<T>(), made.get(), node, ctx);
                value = std::move(made);
                return;
            } else {
                ctx.Fail(node, std::string("a ") + std::string(T::kAssetKind) + " is written as its name");
            }
        }
        std::string name = detail::ScalarOf(node, ctx);
        if (name.empty() || name == "none") {
            value = nullptr;
            return;
        }
        std::shared_ptr<typename T::AssetBase> found;
        try {
            found = AssetStore<typename T::AssetBase>::Find(name);
        } catch (const RenderError& error) {
            ctx.Fail(node, error.what());
        }
        if (!found) ctx.Fail(node, std::string("no ") + std::string(T::kAssetKind) + " is named " + name);
        value = std::dynamic_pointer_cast<T>(found);
        if (!value) ctx.Fail(node, name + " is not a " + std::string(T::kAssetKind));
    }
    static std::string Print(const std::shared_ptr<T>& value) {
        if (!value) return "none";
        return value->name.empty() ? "(unnamed " + std::string(T::kAssetKind) + ")" : value->name;
    }
};
