#pragma once
// The enabled drawing components of one kind (cameras, lights, renderers), kept by the components themselves as they
// are enabled and disabled, so that a frame visits only what can draw. Order within a list is arbitrary; each entry
// carries the serial of its addition for ordering ties.

#include <cstdint>
#include <vector>

/// Where an entry sits in its list; -1 when it is not listed.
struct ListSlot {
    int index = -1;
    uint64_t serial = 0;
};

template <class T>
class RenderList {
public:
    static void Add(T* item, ListSlot& slot) {
        if (slot.index >= 0) return;
        static uint64_t serials = 0;
        slot.index = static_cast<int>(items().size());
        slot.serial = ++serials;
        items().push_back({item, &slot});
    }
    static void Remove(ListSlot& slot) {
        if (slot.index < 0) return;
        auto& list = items();
        auto at = static_cast<size_t>(slot.index);
        list[at] = list.back();
        list[at].slot->index = static_cast<int>(at);
        list.pop_back();
        slot.index = -1;
    }
    static size_t size() { return items().size(); }
    static T* at(size_t i) { return items()[i].item; }
    static uint64_t serialAt(size_t i) { return items()[i].slot->serial; }

private:
    struct Entry {
        T* item;
        ListSlot* slot;
    };
    static std::vector<Entry>& items() {
        static std::vector<Entry> list;
        return list;
    }
};
