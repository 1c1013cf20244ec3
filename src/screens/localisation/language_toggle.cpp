/*
 * Keeps a switch and the current language in step in both directions. A language change sets the
 * switch silently, while switching on runs OnToggle, which tells the manager and then saves the
 * preference. Created fills references left empty before using them, and Destroyed removes the
 * handler it added to the shared language event.
 */
#include "screens/localisation/language_toggle.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/localisation/i18n.h"

void LanguageToggle::Describe(Type<LanguageToggle>& type) {
    type.Base<Component>()
        .Field("language", &LanguageToggle::language)
        .Field("text", &LanguageToggle::text)
        .Field("toggle", &LanguageToggle::toggle)
        .Action("OnToggle", &LanguageToggle::OnToggle);
}

void LanguageToggle::Created() {
    if (!toggle) toggle = GetComponent<Toggle>();
    if (!text) text = gameObject().GetComponentInChildren<Text>(true);
    if (Text* label = text.get()) label->font = i18n::GetFontForLanguage(language);
    if (Toggle* t = toggle.get()) {
        // Set without notifying, so that showing the state is not taken for a choice by the
        // player.
        t->SetIsOnWithoutNotify(i18n::instance() && i18n::instance()->language() == language);
        t->valueChanged.Add(this, &LanguageToggle::OnToggle);
    }
    i18n::onLanguageChange.Add(this, &LanguageToggle::OnLanguageChange);
}

void LanguageToggle::Destroyed() { i18n::onLanguageChange.Remove(this, &LanguageToggle::OnLanguageChange); }

void LanguageToggle::OnLanguageChange() {
    if (Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(i18n::instance() && i18n::instance()->language() == language);
}

void LanguageToggle::OnToggle(bool on) {
    i18n* manager = i18n::instance();
    // Switching off chooses no language, and the language already current needs neither a change
    // nor a save.
    if (!on || !manager || manager->language() == language) return;
    manager->SetLanguage(language);
    Preferences::SetInt("language", static_cast<int>(language));
    Preferences::Save();
}
