#pragma once
// A card offering double coins for a run; it behaves as the plain card, and its values change nothing.

#include <string>

#include "screens/cards/notification.h"

class DoubleCoinsNotification : public Notification {
public:
    static void Describe(Type<DoubleCoinsNotification>& type);

    /// Shows the template's texts.
    void OnShown() override {
        UpdateText();
        Notification::OnShown();
    }
    void SetValues(const std::string& characterName, int coins) {
        (void)characterName;
        (void)coins;
    }
};
