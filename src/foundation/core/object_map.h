#pragma once
// A map by cuckoo hashing: each key has three places in a power-of-two table, chosen by three hashes of its hash
// code, and a small stash takes the keys whose three places are full after a bounded chain of evictions. Look-ups
// probe at most three places and the stash; the table allocates only when it grows, by doubling. Keys are hashed
// with std::hash (as a 32-bit code) and compared with ==; a null key (of a pointer-like type) is refused.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

template <class K, class V>
class ObjectMap {
public:
    static constexpr uint32_t PRIME2 = 0xB4B82E39u;
    static constexpr uint32_t PRIME3 = 0xCED1C241u;

    ObjectMap() : ObjectMap(32, 0.8f) {}
    explicit ObjectMap(int initialCapacity) : ObjectMap(initialCapacity, 0.8f) {}
    ObjectMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0)
            Log::Error("initialCapacity must be >= 0: {}", initialCapacity);
        else if (initialCapacity > (1 << 30))
            Log::Error("initialCapacity is too large: {}", initialCapacity);
        if (loadFactor <= 0) Log::Error("loadFactor must be > 0: {}", loadFactor);
        // A valid map has a capacity of at least 1 and a positive load factor, whatever was asked.
        loadFactor_ = loadFactor > 0 ? loadFactor : 0.8f;
        Configure(nextPowerOfTwo(initialCapacity < 0 ? 0 : std::min(initialCapacity, 1 << 30)));
        keys_.assign(static_cast<size_t>(capacity_ + stashCapacity_), std::nullopt);
        values_.assign(keys_.size(), std::nullopt);
    }

    int size() const { return size_; }
    int capacity() const { return capacity_; }
    int stashSize() const { return stashSize_; }
    int stashCapacity() const { return stashCapacity_; }
    int threshold() const { return threshold_; }
    int hashShift() const { return hashShift_; }
    int pushIterations() const { return pushIterations_; }

    /// The previous value of the key, or nullopt.
    std::optional<V> put(const K& key, V value) {
        if (IsNull(key)) {
            Log::Error("key cannot be null");
            return std::nullopt;
        }
        return PutInternal(key, std::move(value));
    }

    /// The value of the key, or null.
    const V* get(const K& key) const {
        int slot = Find(key);
        return slot < 0 ? nullptr : &*values_[static_cast<size_t>(slot)];
    }
    V get(const K& key, V defaultValue) const {
        const V* found = get(key);
        return found ? *found : std::move(defaultValue);
    }

    /// The removed value, or nullopt.
    std::optional<V> remove(const K& key) {
        uint32_t h = HashOf(key);
        for (uint32_t index : {h & mask_, Hash2(h), Hash3(h)})
            if (keys_[index] && *keys_[index] == key) {
                keys_[index].reset();
                std::optional<V> old = std::move(values_[index]);
                values_[index].reset();
                --size_;
                return old;
            }
        for (int i = capacity_, n = capacity_ + stashSize_; i < n; ++i)
            if (*keys_[static_cast<size_t>(i)] == key) {
                std::optional<V> old = std::move(values_[static_cast<size_t>(i)]);
                RemoveStashIndex(i);
                --size_;
                return old;
            }
        return std::nullopt;
    }

    bool containsKey(const K& key) const { return Find(key) >= 0; }
    /// Scans every place from the last to the first; `identity` has no effect.
    bool containsValue(const V& value, bool identity = false) const { return findKey(value, identity).has_value(); }
    std::optional<K> findKey(const V& value, bool = false) const {
        for (int i = capacity_ + stashSize_ - 1; i >= 0; --i) {
            size_t s = static_cast<size_t>(i);
            if (keys_[s] && values_[s] && *values_[s] == value) return keys_[s];
        }
        return std::nullopt;
    }

    void clear() {
        if (size_ == 0) return;
        for (int i = 0, n = capacity_ + stashSize_; i < n; ++i) {
            keys_[static_cast<size_t>(i)].reset();
            values_[static_cast<size_t>(i)].reset();
        }
        size_ = 0;
        stashSize_ = 0;
    }
    /// Empties the map and, when it is larger, brings it down to `maximumCapacity` (a power of two of at least 1).
    void clear(int maximumCapacity) {
        if (capacity_ <= maximumCapacity) {
            clear();
            return;
        }
        size_ = 0;
        Resize(maximumCapacity);
    }
    /// Brings the capacity down to the smallest power of two that holds max(size, maximumCapacity).
    void shrink(int maximumCapacity) {
        if (maximumCapacity < 0) {
            Log::Error("maximumCapacity must be >= 0: {}", maximumCapacity);
            return;
        }
        if (size_ > maximumCapacity) maximumCapacity = size_;
        if (capacity_ <= maximumCapacity) return;
        Resize(nextPowerOfTwo(maximumCapacity));
    }
    /// Grows ahead of `additionalCapacity` more entries.
    void ensureCapacity(int additionalCapacity) {
        int n = size_ + additionalCapacity;
        if (n >= threshold_) Resize(nextPowerOfTwo(static_cast<int>(static_cast<float>(n) / loadFactor_)));
    }

    static int nextPowerOfTwo(int value) {
        if (value == 0) return 1;
        uint32_t v = static_cast<uint32_t>(value) - 1;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1);
    }
    /// From the modulo-37 table: 32 for 0.
    static int NumberOfTrailingZeros(int i) {
        uint32_t u = static_cast<uint32_t>(i);
        return Lookup()[(u & (0u - u)) % 37];
    }

private:
    static const std::vector<int>& Lookup() {
        static const std::vector<int> table = [] {
            std::vector<int> t(37, 0);
            t[0] = 32;
            for (int k = 0; k < 32; ++k) t[(uint32_t(1) << k) % 37] = k;
            return t;
        }();
        return table;
    }

    static bool IsNull(const K& key) {
        if constexpr (requires { key == nullptr; })
            return key == nullptr;
        else
            return false;
    }
    static uint32_t HashOf(const K& key) { return static_cast<uint32_t>(std::hash<K>()(key)); }
    uint32_t Hash2(uint32_t h) const {
        h *= PRIME2;
        return (h ^ (h >> (static_cast<uint32_t>(hashShift_) & 31))) & mask_;
    }
    uint32_t Hash3(uint32_t h) const {
        h *= PRIME3;
        return (h ^ (h >> (static_cast<uint32_t>(hashShift_) & 31))) & mask_;
    }

    void Configure(int newCapacity) {
        capacity_ = newCapacity;
        threshold_ = static_cast<int>(static_cast<float>(newCapacity) * loadFactor_);
        mask_ = static_cast<uint32_t>(newCapacity - 1);
        hashShift_ = 31 - NumberOfTrailingZeros(newCapacity);
        stashCapacity_ = std::max(3, static_cast<int>(std::ceil(std::log(static_cast<double>(newCapacity)))) * 2);
        pushIterations_ =
            std::max(std::min(newCapacity, 8), static_cast<int>(std::sqrt(static_cast<double>(newCapacity))) / 8);
    }

    int Find(const K& key) const {
        uint32_t h = HashOf(key);
        for (uint32_t index : {h & mask_, Hash2(h), Hash3(h)})
            if (keys_[index] && *keys_[index] == key) return static_cast<int>(index);
        for (int i = capacity_, n = capacity_ + stashSize_; i < n; ++i)
            if (*keys_[static_cast<size_t>(i)] == key) return i;
        return -1;
    }

    /// Stores into an empty place, counting the entry and growing when the count before it reached the threshold.
    void StoreAt(uint32_t index, K key, V value) {
        keys_[index] = std::move(key);
        values_[index] = std::move(value);
        if (size_++ >= threshold_) Resize(capacity_ << 1);
    }

    std::optional<V> PutInternal(const K& key, V value) {
        if (int slot = Find(key); slot >= 0) {
            std::optional<V> old = std::move(values_[static_cast<size_t>(slot)]);
            values_[static_cast<size_t>(slot)] = std::move(value);
            return old;
        }
        PutNew(key, std::move(value));
        return std::nullopt;
    }

    /// Places a key known not to be in the map (putResize).
    void PutNew(K key, V value) {
        uint32_t h = HashOf(key);
        uint32_t i1 = h & mask_, i2 = Hash2(h), i3 = Hash3(h);
        for (uint32_t index : {i1, i2, i3})
            if (!keys_[index]) {
                StoreAt(index, std::move(key), std::move(value));
                return;
            }
        Push(std::move(key), std::move(value), i1, i2, i3);
    }

    void Push(K key, V value, uint32_t i1, uint32_t i2, uint32_t i3) {
        for (int i = 0;;) {
            uint32_t places[3] = {i1, i2, i3};
            uint32_t at = places[Random::Range(0, 3)];
            std::swap(key, *keys_[at]);
            std::swap(value, *values_[at]);
            // `key` and `value` are now the evicted entry.
            uint32_t h = HashOf(key);
            i1 = h & mask_;
            i2 = Hash2(h);
            i3 = Hash3(h);
            for (uint32_t index : {i1, i2, i3})
                if (!keys_[index]) {
                    StoreAt(index, std::move(key), std::move(value));
                    return;
                }
            if (++i == pushIterations_) break;
        }
        PutStash(std::move(key), std::move(value));
    }

    void PutStash(K key, V value) {
        if (stashSize_ == stashCapacity_) {
            Resize(capacity_ << 1);
            PutInternal(key, std::move(value));
            return;
        }
        size_t index = static_cast<size_t>(capacity_ + stashSize_);
        keys_[index] = std::move(key);
        values_[index] = std::move(value);
        ++stashSize_;
        ++size_;
    }

    void RemoveStashIndex(int index) {
        --stashSize_;
        int last = capacity_ + stashSize_;
        if (index < last) {
            keys_[static_cast<size_t>(index)] = std::move(keys_[static_cast<size_t>(last)]);
            values_[static_cast<size_t>(index)] = std::move(values_[static_cast<size_t>(last)]);
        }
        keys_[static_cast<size_t>(last)].reset();
        values_[static_cast<size_t>(last)].reset();
    }

    void Resize(int newCapacity) {
        int oldEnd = capacity_ + stashSize_;
        std::vector<std::optional<K>> oldKeys = std::move(keys_);
        std::vector<std::optional<V>> oldValues = std::move(values_);
        Configure(newCapacity);
        keys_.assign(static_cast<size_t>(capacity_ + stashCapacity_), std::nullopt);
        values_.assign(keys_.size(), std::nullopt);
        int oldSize = size_;
        size_ = 0;
        stashSize_ = 0;
        if (oldSize > 0)
            for (int i = 0; i < oldEnd; ++i)
                if (oldKeys[static_cast<size_t>(i)])
                    PutNew(std::move(*oldKeys[static_cast<size_t>(i)]), std::move(*oldValues[static_cast<size_t>(i)]));
    }

    int size_ = 0;
    std::vector<std::optional<K>> keys_;  // the main table, then the stash
    std::vector<std::optional<V>> values_;
    int capacity_ = 0;
    int stashSize_ = 0;
    float loadFactor_ = 0.8f;
    int hashShift_ = 0;
    uint32_t mask_ = 0;
    int threshold_ = 0;
    int stashCapacity_ = 0;
    int pushIterations_ = 0;
};
