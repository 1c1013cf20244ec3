#pragma once
// Event<Args...> calls its handlers in the order added, as they stood when it was raised: a handler added during a
// raise waits for the next one, and one removed during a raise is still called by it. A handler belongs to an owner,
// is removed by (owner, member function) and is dropped when its owner goes. Veto<Args...> asks every handler and the
// one added last decides.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/entity.h"

namespace detail {

/// The bytes of a pointer to member function, comparable whatever its class.
struct MemberKey {
    std::array<unsigned char, 16> bytes{};
    bool set = false;

    template <class F>
    static MemberKey Of(F fn) {
        static_assert(sizeof(F) <= 16);
        MemberKey key;
        std::memcpy(key.bytes.data(), &fn, sizeof(F));
        key.set = true;
        return key;
    }
    template <class F>
    F As() const {
        F fn;
        std::memcpy(&fn, bytes.data(), sizeof(F));
        return fn;
    }
    bool operator==(const MemberKey&) const = default;
};

template <class R, class... Args>
class HandlerList {
public:
    using Thunk = R (*)(Entity* self, const MemberKey& key, Args... args);

    struct Handler {
        EntityId owner;  // empty for a handler that lives as long as the event
        Entity* self = nullptr;
        MemberKey key;  // set for a member handler
        Thunk thunk = nullptr;
        std::function<R(Args...)> fn;
        uint64_t serial = 0;
    };

    HandlerList() = default;
    // A copied event starts without handlers: handlers belong to the instance that they were added to.
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }
    HandlerList(HandlerList&&) = default;
    HandlerList& operator=(HandlerList&&) = default;

    template <class O>
    uint64_t Add(O* owner, R (O::*fn)(Args...)) {
        Handler h;
        h.owner = owner->id();
        h.self = owner;
        h.key = MemberKey::Of(fn);
        h.thunk = [](Entity* self, const MemberKey& key, Args... args) -> R {
            auto member = key.As<R (O::*)(Args...)>();
            return (static_cast<O*>(self)->*member)(std::forward<Args>(args)...);
        };
        return Push(std::move(h));
    }

    /// A handler of any callable; an owner of null keeps it for the life of the event.
    uint64_t Add(const Entity* owner, std::function<R(Args...)> fn) {
        Handler h;
        if (owner) h.owner = owner->id();
        h.fn = std::move(fn);
        return Push(std::move(h));
    }

    template <class O>
    void Remove(O* owner, R (O::*fn)(Args...)) {
        MemberKey key = MemberKey::Of(fn);
        EntityId id = owner->id();
        RemoveFirst([&](const Handler& h) { return h.owner == id && h.key == key; });
    }
    void Remove(uint64_t serial) {
        RemoveFirst([&](const Handler& h) { return h.serial == serial; });
    }
    /// Removes every handler of the owner.
    void RemoveAll(const Entity* owner) {
        if (!handlers_) return;
        EntityId id = owner->id();
        Own();
        std::erase_if(*handlers_, [&](const Handler& h) { return h.owner == id; });
    }
    void Clear() { handlers_.reset(); }

    /// Number of handlers whose owner is alive.
    size_t size() const {
        size_t n = 0;
        if (handlers_)
            for (const Handler& h : *handlers_) n += Live(h) ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

protected:
    static bool Live(const Handler& h) { return !h.owner || Entity::Alive(h.owner); }

    /// The handlers as they stand now; the list is copied only when a raise holds it and it changes.
    std::shared_ptr<std::vector<Handler>> Snapshot() const { return handlers_; }

    static R Call(const Handler& h, Args... args) {
        if (h.thunk) return h.thunk(h.self, h.key, std::forward<Args>(args)...);
        return h.fn(std::forward<Args>(args)...);
    }

private:
    uint64_t Push(Handler h) {
        static uint64_t nextSerial = 1;
        h.serial = nextSerial++;
        Own();
        std::erase_if(*handlers_, [](const Handler& old) { return !Live(old); });
        handlers_->push_back(std::move(h));
        return handlers_->back().serial;
    }

    template <class Match>
    void RemoveFirst(Match match) {
        if (!handlers_) return;
        Own();
        for (auto it = handlers_->begin(); it != handlers_->end(); ++it)
            if (match(*it)) {
                handlers_->erase(it);
                return;
            }
    }

    // Copy on write: a raise in progress keeps its own reference to the list it started with.
    void Own() {
        if (!handlers_)
            handlers_ = std::make_shared<std::vector<Handler>>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace detail

template <class... Args>
class Event : public detail::HandlerList<void, Args...> {
    using Base = detail::HandlerList<void, Args...>;

public:
    void Raise(Args... args) const {
        auto handlers = Base::Snapshot();
        if (!handlers) return;
        for (const auto& h : *handlers)
            if (Base::Live(h)) Base::Call(h, args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
};

template <class... Args>
class Veto : public detail::HandlerList<bool, Args...> {
    using Base = detail::HandlerList<bool, Args...>;

public:
    /// Asks every handler; the answer of the one added last decides. True when there is none.
    bool Ask(Args... args) const {
        bool answer = true;
        auto handlers = Base::Snapshot();
        if (!handlers) return answer;
        for (const auto& h : *handlers)
            if (Base::Live(h)) answer = Base::Call(h, args...);
        return answer;
    }
};
