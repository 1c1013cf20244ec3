#pragma once
// The pop-ups of the game's services (the house advert, the store's sheet, the consent pop-up) and what they share:
// while one is up it takes all input, the back key too, and the rest of the game reads none. Each stands on its own
// overlay canvas above the game's interface, with a veil that takes the pointers, and runs on real time.

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class ServiceOverlay : public Component {
public:
    static void Describe(Type<ServiceOverlay>& type);

    /// Whether any pop-up of the services is up.
    static bool AnyUp();
    /// How many are up.
    static int count();
    /// Makes the input hold of the platform follow AnyUp.
    static void InstallInputHold();

    /// Whether the back key goes away with the pop-up: its object is put away (for panels without code of their own
    /// for the key, such as the leaderboards).
    bool closeOnBack = false;

    /// Seconds of real time that the pop-up takes to fade away when dismissed.
    float fadeOutDuration = 0.15f;

    /// Whether the back key went down in this frame, read through the hold. Only the topmost pop-up is told.
    bool BackPressed() const;
    /// Lets go of the input at once, fades the pop-up out (its canvas group, made when it has none) and destroys it.
    void Dismiss();
    bool dismissed() const { return dismissed_; }
    /// Dismisses the object's pop-up, or destroys the object when it is none.
    static void DismissOrDestroy(GameObject& object);

    void Enabled() override;
    void Frame() override;
    void Disabled() override;

private:
    Routine FadeOut();
    void LetGo();

    bool dismissed_ = false;
};

namespace ServiceCards {

/// The card panel's calls, which stand on a higher floor: an error card and a plain message card naming a
/// localisation key with its parameters. While one is empty the card is only logged.
inline std::function<void(const std::string& key)> showError;
inline std::function<void(const std::string& key, const std::string& parameter)> showMessage;

void ShowError(const std::string& key);
void ShowMessage(const std::string& key, const std::string& parameter);

}  // namespace ServiceCards
