#pragma once
// A pool of reusable items over a provider function: Take hands out a waiting item (or a new one when none waits) and
// Release puts one back. Taken items belong to the caller until released; the pool does not track them.

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/random.h"

template <class T>
class Pool {
public:
    /// Calls the provider `prefill` times and releases each result. Throws std::invalid_argument without a provider.
    Pool(std::function<T()> provider, int prefill) : provider_(std::move(provider)) {
        if (!provider_) throw std::invalid_argument("Pool provider function");
        for (int i = 0; i < prefill; ++i) Release(provider_());
    }

    /// Number of items waiting.
    int count() const { return static_cast<int>(objects_.size()); }

    /// A waiting item (a random one, or the one released last), or a new one from the provider when none waits.
    T Take(bool random) {
        if (objects_.empty()) return provider_();
        size_t index = random ? static_cast<size_t>(Random::Range(0, count())) : objects_.size() - 1;
        T item = std::move(objects_[index]);
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    /// Puts the item back; releasing an item twice pools it twice.
    void Release(T item) { objects_.push_back(std::move(item)); }
    /// Forgets the waiting items without touching them.
    void Clear() { objects_.clear(); }
    bool Contains(const T& item) const {
        for (const T& o : objects_)
            if (o == item) return true;
        return false;
    }

private:
    std::vector<T> objects_;  // in the order released
    std::function<T()> provider_;
};
