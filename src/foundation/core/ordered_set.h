#pragma once
// A set that remembers insertion order: enumeration and CopyTo give the items in the order added, and an item
// removed and added again goes to the end.

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class OrderedSet {
public:
    OrderedSet() = default;
    explicit OrderedSet(Equal comparer) : index_(0, Hash(), std::move(comparer)) {}

    /// False when the item is already present.
    bool Add(const T& item) {
        if (index_.count(item)) return false;
        items_.push_back(item);
        index_.emplace(item, std::prev(items_.end()));
        return true;
    }
    /// Whether the item was present.
    bool Remove(const T& item) {
        auto it = index_.find(item);
        if (it == index_.end()) return false;
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }
    bool Contains(const T& item) const { return index_.count(item) > 0; }
    int Count() const { return static_cast<int>(index_.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    /// Writes the items in order from `arrayIndex` on; the array must have room.
    void CopyTo(std::vector<T>& array, size_t arrayIndex) const {
        for (const T& item : items_) array[arrayIndex++] = item;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::list<T> items_;
    std::unordered_map<T, typename std::list<T>::iterator, Hash, Equal> index_;
};
