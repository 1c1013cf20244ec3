#pragma once
// What a scene that starts the services carries (the character select, each time it starts): once the consent
// answer is known (asking the player when needed), it passes it to the advert manager, starts the analytics session
// only when tracking is allowed, and then starts the advertising service.

#include "platform/scene/component.h"

class ServicesStart : public Component {
public:
    static void Describe(Type<ServicesStart>& type);

    /// Whether the answer has come, and what it was.
    bool answered() const { return answered_; }
    bool trackingAllowed() const { return trackingAllowed_; }

    void Started() override;

private:
    bool answered_ = false;
    bool trackingAllowed_ = false;
};
