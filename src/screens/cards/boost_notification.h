#pragma once
// The boost card of the character select's boost button: the longest of the active experience boosts, its
// multiplier and the hours it has left, on a ticket that bounces in a beat after the card shows. Without an active
// boost the card shows its template alone. It closes itself once its boost view is gone.

#include "platform/core/ref.h"
#include "screens/cards/notification.h"

class GameObject;
class Text;

class BoostNotification : public Notification {
public:
    static void Describe(Type<BoostNotification>& type);

    /// The boost view inside the card, with its multiplier and time lines.
    Ref<GameObject> boost;
    Ref<Text> multiplierText, durationText;

    void OnShown() override;
    void Frame() override;

private:
    bool hadView_ = false;
};
