#pragma once
// The base of every global manager (the time manager, the sound library, the card panel, ...): the first manager of a
// type to be created registers itself as `instance`; a second only logs an error and is neither registered nor
// destroyed. A manager stands on a scene object in content and is never made on demand. A destroyed manager reads as
// absent, and the next one of its type to be created takes its place.

#include <string>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

template <class T>
class Singleton : public Component {
public:
    static void Describe(Type<Singleton>& type) { type.template Base<Component>(); }

    /// The registered manager, or null; never creates one.
    static T* instance() { return registered_.get(); }
    static bool instanceExists() { return static_cast<bool>(registered_); }

    /// Registers the manager. A manager with a creation step of its own calls this first.
    void Created() override {
        if (registered_) {
            Log::Error("Something went wrong.  There should never be more than one instance of " +
                       detail::TypeNameOf(typeid(T)));
            return;
        }
        registered_ = gameObject().template GetComponent<T>();
    }

private:
    static inline Ref<T> registered_;
};
