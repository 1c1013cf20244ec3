/*
 * Builds the consent pop-up from its template, fills in its texts and passes the player's answer
 * on. ShowIfRequired first waits in a routine until the applicability is known, then either shows
 * the pop-up or reports the current state directly. Both buttons lead to Answer, which stores the
 * choice, dismisses the window and raises OnClose. The callback does not receive the clicked value
 * but reads it back from the consent state, so storing has to come before raising.
 */
#include "services/consent/gdpr_consent_popup_window.h"

#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "services/consent/gdpr.h"
#include "services/consent/localization_settings.h"
#include "services/service_overlay.h"
#include "services/web_page.h"

void GdprConsentPopupWindow::Describe(Type<GdprConsentPopupWindow>& type) {
    type.Base<Component>()
        .Field("Localization", &GdprConsentPopupWindow::Localization)
        .Field("TitleLabel", &GdprConsentPopupWindow::TitleLabel)
        .Field("MessageLabel", &GdprConsentPopupWindow::MessageLabel)
        .Field("AgeLabel", &GdprConsentPopupWindow::AgeLabel)
        .Field("PrivacyButtonLabel", &GdprConsentPopupWindow::PrivacyButtonLabel)
        .Field("YesButtonLabel", &GdprConsentPopupWindow::YesButtonLabel)
        .Field("NoButtonLabel", &GdprConsentPopupWindow::NoButtonLabel)
        .Field("PrivacyButton", &GdprConsentPopupWindow::PrivacyButton)
        .Action("PrivacyButtonClicked", &GdprConsentPopupWindow::PrivacyButtonClicked)
        .Action("YesButtonClicked", &GdprConsentPopupWindow::YesButtonClicked)
        .Action("NoButtonClicked", &GdprConsentPopupWindow::NoButtonClicked);
}

GdprConsentPopupWindow* GdprConsentPopupWindow::Show(std::function<void(bool)> onClose) {
    return Show(std::string(), std::move(onClose));
}

// Has two ways to fail, both logged and answered with null: the template cannot be made, or the
// object made from it lacks this component. In the second case the object already exists and is
// destroyed, so that it does not stay behind.
GdprConsentPopupWindow* GdprConsentPopupWindow::Show(const std::string& languageCode,
                                                     std::function<void(bool)> onClose) {
    GameObject* made = nullptr;
    try {
        made = &Content::Instantiate(Content::Template(templatePath));
    } catch (const ContentError& problem) {
        Log::Error(std::string("[GdprLocalization] GdprConsentPopupWindow prefab not found. Popup won't show.") + " (" +
                   problem.what() + ")");
        return nullptr;
    }
    auto* popup = made->GetComponent<GdprConsentPopupWindow>();
    if (!popup) {
        Log::Error("[GdprLocalization] GdprConsentPopupWindow prefab not found. Popup won't show.");
        Destroy(*made);
        return nullptr;
    }
    DontDestroyOnLoad(*made);
    popup->SetLanguage(languageCode);
    // The callback is moved into the handler and may be empty, hence the test. Tracking is looked
    // up when the event is raised, not now, because the answer does not exist yet.
    popup->OnClose.Add(popup, std::function<void()>([onClose = std::move(onClose)] {
                           if (onClose) onClose(Gdpr::IsTrackingAllowed());
                       }));
    return popup;
}

// The waiting runs on a separate runner object, as there may be no pop-up at all, and none exists
// yet.
void GdprConsentPopupWindow::ShowIfRequired(std::function<void(bool)> onDone) {
    CoroutineRunner& runner = CoroutineRunner::Create("GdprPopupCoroutineRunner");
    runner.StartRoutine(ShowIfRequiredRoutine(std::move(onDone), Ref<GameObject>(&runner.gameObject())));
}

// Owns its callback and runner reference by value, because the routine can last many frames beyond
// the call that started it.
Routine GdprConsentPopupWindow::ShowIfRequiredRoutine(std::function<void(bool)> onDone, Ref<GameObject> runner) {
    while (!Gdpr::IsInitialized()) {
        // Not known, and not being found out: the preferences were reset since it was known.
        if (!Gdpr::requestRunning()) Gdpr::Initialize();
        // Initialize can finish within the call, from the stored value or with no service set;
        // this second check then avoids waiting a frame. With a request under way the loop looks
        // again on the next frame.
        if (Gdpr::IsInitialized()) break;
        co_await NextFrame();
    }
    // Also catches what the callback throws when it is called directly, so that the runner is
    // still destroyed below.
    try {
        if (Gdpr::IsConsentPromptRequired())
            Show(std::string(), onDone);
        else if (onDone)
            onDone(Gdpr::IsTrackingAllowed());
    } catch (const std::exception& problem) {
        Log::Error(std::string("[GDPR] the consent could not be asked for: ") + problem.what());
    }
    if (GameObject* object = runner.get()) Destroy(*object);
}

// Without a localization component the labels keep the texts they have. The language is set before
// the labels, since each SetLabel reads the translations that SetLanguage has just chosen. The ids
// must exist both in the table and in LocalizationSettings::BuiltInEnglish.
void GdprConsentPopupWindow::SetLanguage(const std::string& languageCode) {
    LocalizationSettings* texts = Localization.get();
    if (!texts) return;
    texts->SetLanguage(languageCode);
    texts->SetLabel(TitleLabel.get(), "gdpr_title");
    texts->SetLabel(MessageLabel.get(), "gdpr_message");
    texts->SetLabel(AgeLabel.get(), "gdpr_age_consent_message");
    texts->SetLabel(PrivacyButtonLabel.get(), "gdpr_privacy_button");
    texts->SetLabel(YesButtonLabel.get(), "gdpr_allow_button");
    texts->SetLabel(NoButtonLabel.get(), "gdpr_dontallow_button");
}

void GdprConsentPopupWindow::Enabled() {
    // Its buttons work in any scene, one without an event system too.
    if (!EventSystem::current()) gameObject().AddComponent<EventSystem>();
}

void GdprConsentPopupWindow::Started() {
    // An empty policy address hides the button, and PrivacyButtonClicked tests the address again
    // when it is clicked.
    if (GameObject* button = PrivacyButton.get()) button->SetActive(!WebPage::PrivacyPolicy().empty());
}

void GdprConsentPopupWindow::Frame() {
    // The back key is held from the game, and asks nothing of the pop-up: it waits for an answer.
    if (auto* overlay = gameObject().GetComponent<ServiceOverlay>()) (void)overlay->BackPressed();
}

void GdprConsentPopupWindow::PrivacyButtonClicked() {
    const std::string address = WebPage::PrivacyPolicy();
    if (!address.empty()) WebPage::Open(address);
}

void GdprConsentPopupWindow::YesButtonClicked() { Answer(true); }

void GdprConsentPopupWindow::NoButtonClicked() { Answer(false); }

// The first answer wins: a second click, on either button, changes nothing stored and does not
// raise OnClose again.
void GdprConsentPopupWindow::Answer(bool allowed) {
    if (answered_) return;
    answered_ = true;
    Gdpr::SetTrackingAllowed(allowed);
    ServiceOverlay::DismissOrDestroy(gameObject());
    OnClose.Raise();
}
