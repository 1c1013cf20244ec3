#pragma once
// A scene pool of instances of object templates, keyed by one of their components: the sound-source pool, the voxel
// chunk pool and the floating-text emitters derive from it. Instances made in advance wait deactivated under the
// pool's own object; a taken instance is the caller's until it is released.

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/pool.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"

template <class T>
class PrefabPool : public Component {
public:
    static void Describe(Type<PrefabPool>& type) {
        type.template Base<Component>()
            .Field("path", &PrefabPool::path)
            .Field("prefabs", &PrefabPool::prefabs)
            .Field("preCache", &PrefabPool::preCache)
            .Property("count", &PrefabPool::count);
    }

    /// A folder of templates ("templates/sources") added to `prefabs` at creation; blank for none.
    std::string path;
    /// The templates; at least one whenever an instance has to be made.
    std::vector<Ref<T>> prefabs;
    /// Instances made at creation.
    int preCache = 0;

    int count() const { return pool_ ? pool_->count() : 0; }

    /// A new instance of a template chosen at random, at the root of the active scene, placed as the template is.
    virtual Ref<T> NewGameObject() {
        if (prefabs.empty()) throw std::logic_error(gameObject().path() + ": a template pool has no templates");
        const T& original = *prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())))];
        return Ref<T>(&Content::Instantiate(original));
    }

    void Created() override {
        pool_.emplace([this] { return NewGameObject(); }, 0);
        if (std::string folder = Trimmed(path); !folder.empty()) LoadFolder(folder);
        for (int i = 0; i < preCache; ++i) {
            Ref<T> made = NewGameObject();
            made->transform().SetParent(&transform(), true);
            Release(made, true);
        }
    }

    /// A waiting instance (a random one, or the one released last), or a new one; its object activated when asked.
    /// Instances destroyed while they waited are passed over.
    virtual Ref<T> Take(bool random, bool activate) {
        Ref<T> item;
        do item = pool_->Take(random);
        while (!item);
        if (activate) item->gameObject().SetActive(true);
        return item;
    }

    virtual void Release(Ref<T> go, bool deactivate) {
        if (deactivate && go) go->gameObject().SetActive(false);
        pool_->Release(go);
    }

    /// Pools again every direct child of the pool's object that is not waiting; instances moved elsewhere stay out.
    virtual void ReleaseAll() {
        for (size_t i = 0; i < transform().childCount(); ++i) {
            Ref<T> child(transform().GetChild(i).gameObject().template GetComponent<T>());
            if (child && !pool_->Contains(child)) Release(child, true);
        }
    }

private:
    static std::string Trimmed(const std::string& text) {
        size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        size_t last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    }

    void LoadFolder(const std::string& folder) {
        std::string prefix = folder.back() == '/' ? folder : folder + "/";
        for (const std::string& name : Resources::List(folder, ".yaml"))
            if (T* found = Content::Template(prefix + name).template GetComponent<T>()) prefabs.push_back(found);
    }

    std::optional<Pool<Ref<T>>> pool_;
};
