#pragma once
// The consent pop-up: asks whether the game may note how the player plays, with allow and don't-allow buttons and a
// privacy-policy button (hidden while the publisher's address is not set). Its texts come from its own translation
// table in the device's language. It stays up across scene loads until answered; the answer is stored before the
// callback hears it. It takes all input while it is up; the back key does nothing, as an answer is needed.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class GameObject;
class LocalizationSettings;
class Text;

class GdprConsentPopupWindow : public Component {
public:
    static void Describe(Type<GdprConsentPopupWindow>& type);

    /// Where the pop-up comes from.
    static inline std::string templatePath = "templates/services/consent_popup";

    Ref<LocalizationSettings> Localization;
    Ref<Text> TitleLabel, MessageLabel, AgeLabel, PrivacyButtonLabel, YesButtonLabel, NoButtonLabel;
    /// The privacy button, hidden while there is no address to open.
    Ref<GameObject> PrivacyButton;
    Event<> OnClose;

    /// Shows a new pop-up in the language of the code (the device's when empty); `onClose`, when given, hears
    /// whether tracking is allowed once the player has answered. Null when the template is missing (logged).
    static GdprConsentPopupWindow* Show(std::function<void(bool trackingAllowed)> onClose);
    static GdprConsentPopupWindow* Show(const std::string& languageCode,
                                        std::function<void(bool trackingAllowed)> onClose);
    /// Waits until the consent state is known, then asks the player when the rules apply and they never answered,
    /// else tells `onDone` the stored answer at once.
    static void ShowIfRequired(std::function<void(bool trackingAllowed)> onDone);

    void SetLanguage(const std::string& languageCode);
    void PrivacyButtonClicked();
    void YesButtonClicked();
    void NoButtonClicked();

    void Enabled() override;
    void Started() override;
    void Frame() override;

private:
    void Answer(bool allowed);
    static Routine ShowIfRequiredRoutine(std::function<void(bool)> onDone, Ref<GameObject> runner);

    bool answered_ = false;
};
