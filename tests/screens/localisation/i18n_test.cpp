// The localisation manager: look-ups with their fallbacks, languages, fonts and the components that follow them.

#include <gtest/gtest.h>

#include "platform/host/device_locale.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/localisation/language_toggle.h"
#include "screens/localisation/localisation_kit.h"
#include "screens/localisation/localizers.h"
#include "screens/log_catcher.h"

namespace {

// Adds nothing to the fixture and serves to give these tests a suite name of their own.
class Localisation : public LocalisedWorld {};

// The order is the language's cell, the row's English, the built-in text and then an empty string.
// A missing row logs an error even when the built-in text steps in, while the warning comes when
// nothing at all is found. An empty key is answered with an empty string and no log line.
TEST_F(Localisation, LookUpsFallBackInTurn) {
    struct Case {
        DeviceLanguage language;
        std::string key;
        std::string expected;
        bool tableError, emptyWarning;
    };
    const Case cases[] = {
        {DeviceLanguage::English, "hello", "Hello", false, false},
        {DeviceLanguage::French, "hello", "Bonjour", false, false},
        // An untranslated cell reads the row's English.
        {DeviceLanguage::French, "only_english", "Only English", false, false},
        // Not in the table: the built-in English text.
        {DeviceLanguage::French, "error", "ERROR", true, false},
        {DeviceLanguage::English, "nowhere_at_all", "", true, true},
        {DeviceLanguage::English, "", "", false, false},
    };
    for (const Case& c : cases) {
        manager->SetLanguage(c.language);
        // Made after the language is set and anew for each case, so it holds just the lines this
        // look-up causes.
        LogCatcher log;
        EXPECT_EQ(i18n::GetString(c.key), c.expected) << c.key;
        EXPECT_EQ(log.Has("TryGetString", LogKind::Error), c.tableError) << c.key;
        EXPECT_EQ(log.Has("i18n.GetString() returning an empty string for key: " + c.key, LogKind::Warning),
                  c.emptyWarning)
            << c.key;
        if (c.key.empty()) {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST_F(Localisation, ATextWhosePlaceholdersDoNotFitIsShownAsItStandsWithAnError) {
    manager->SetLanguage(DeviceLanguage::French);
    LogCatcher log;
    // One parameter fills {0}, but the French text asks for {1}. The text is returned unformatted,
    // and the error names the key so the faulty row can be found.
    EXPECT_EQ(i18n::GetString("bad_translation", {1350}), "Or {1}");
    EXPECT_TRUE(log.Has("bad_translation", LogKind::Error));
    // The format 00 pads each number to two digits, so 1, 2 and 3 become 01:02:03.
    EXPECT_EQ(i18n::GetString("challenge_time_remaining_format", {1, 2, 3}), "Temps 01:02:03");
}

TEST_F(Localisation, LanguagesChangeOnceAndCycleThroughTheFontList) {
    int changes = 0;
    // The listener counts real changes. Setting the language already in use must not raise the
    // event.
    i18n::onLanguageChange.Add(&manager->gameObject(), std::function<void()>([&] { ++changes; }));
    {
        LogCatcher log;
        manager->SetLanguage(DeviceLanguage::English);
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(log.lines.empty());
    }
    manager->NextLanguage();
    EXPECT_EQ(manager->language(), DeviceLanguage::French);
    manager->NextLanguage();
    EXPECT_EQ(manager->language(), DeviceLanguage::Japanese);
    // The first Japanese entry has no font: the next one of the language gives it.
    EXPECT_EQ(i18n::font(), "WenQuanYi");
    manager->NextLanguage();  // the second Japanese entry is never reached from the first: index of the first match
    EXPECT_EQ(manager->language(), DeviceLanguage::Japanese);
    // Russian has no entry in the font list, so its font is the manager's fallback.
    manager->SetLanguage(DeviceLanguage::Russian);  // not in the list: the next is the first
    EXPECT_EQ(i18n::GetFontForLanguage(DeviceLanguage::Russian), "Play");
    manager->NextLanguage();
    EXPECT_EQ(manager->language(), DeviceLanguage::English);
    // The four are French, Japanese, Russian and English. The step from Japanese to its own second
    // entry and the first call with English changed nothing.
    EXPECT_EQ(changes, 4);
}

TEST_F(Localisation, TheStartLanguageIsTheStoredOneElseASupportedDeviceLanguageElseEnglish) {
    // Replaces the English that the fixture stored, so the stored choice is seen to win over the
    // device.
    Preferences::SetInt("language", static_cast<int>(DeviceLanguage::Korean));
    EXPECT_EQ(i18n::StartLanguage(), DeviceLanguage::Korean);
    Preferences::DeleteKey("language");
    DeviceLocale::Override({"pt", "BR"});
    EXPECT_EQ(i18n::StartLanguage(), DeviceLanguage::Portuguese);
    DeviceLocale::Override({"nl", "NL"});
    EXPECT_EQ(i18n::StartLanguage(), DeviceLanguage::English);
    // The region decides between the two Chinese scripts: TW gives the traditional one.
    DeviceLocale::Override({"zh", "TW"});
    EXPECT_EQ(i18n::StartLanguage(), DeviceLanguage::ChineseTraditional);
    // Cleared here because the fixture's destructor removes the stored language but leaves the
    // locale override alone.
    DeviceLocale::Override({});
}

TEST_F(Localisation, TextsFollowTheirKeyParametersAndLanguage) {
    GameObject& label = GameObject::Create("timer");
    Text& text = label.AddComponent<Text>();
    TextLocalizer& localizer = label.AddComponent<TextLocalizer>();
    localizer.stringKey = "challenge_time_remaining_format";
    // The frame runs the localizer's start step, which writes the first text. Later changes of
    // parameters or language reach the text at once, without another frame.
    world.Frame(1 / 60.0f);
    EXPECT_EQ(text.text, "Time {0:00}:{1:00}:{2:00}");  // no parameters: as it stands
    localizer.SetParameters({1, 2, 3});
    EXPECT_EQ(text.text, "Time 01:02:03");
    manager->SetLanguage(DeviceLanguage::French);
    // The parameters given before are kept and used again with the French text.
    EXPECT_EQ(text.text, "Temps 01:02:03");
    manager->SetLanguage(DeviceLanguage::Japanese);
    EXPECT_EQ(text.font, "WenQuanYi");
}

TEST_F(Localisation, SizesReturnToTheirStartSizeForALanguageWithoutAnEntry) {
    GameObject& box = GameObject::Create("box");
    RectTransform& rect = box.AddComponent<RectTransform>();
    // Set before the frame, because the size found at the start is the one the localizer goes back
    // to for a language it has no entry for.
    rect.sizeDelta = {40, 10};
    SizeLocalizer& sizes = box.AddComponent<SizeLocalizer>();
    sizes.languageSizes = {{DeviceLanguage::French, {60, 10}}};
    world.Frame(1 / 60.0f);
    manager->SetLanguage(DeviceLanguage::French);
    EXPECT_EQ(rect.sizeDelta, Vec2(60, 10));
    manager->SetLanguage(DeviceLanguage::Japanese);
    EXPECT_EQ(rect.sizeDelta, Vec2(40, 10));
}

TEST_F(Localisation, LanguageSwitchesFollowTheLanguageAndKeepTheirOwnFont) {
    auto makeSwitch = [&](DeviceLanguage language) -> LanguageToggle& {
        GameObject& object = GameObject::Create("switch");
        // The switch is assembled while inactive: on activation it looks up its toggle and label
        // and needs to know its language to set them.
        object.SetActive(false);
        object.AddComponent<Toggle>();
        GameObject::Create("label", &object.transform()).AddComponent<Text>();
        LanguageToggle& toggle = object.AddComponent<LanguageToggle>();
        toggle.language = language;
        object.SetActive(true);
        return toggle;
    };
    LanguageToggle& english = makeSwitch(DeviceLanguage::English);
    LanguageToggle& japanese = makeSwitch(DeviceLanguage::Japanese);
    EXPECT_TRUE(english.toggle->isOn);
    EXPECT_FALSE(japanese.toggle->isOn);
    // The label uses the font of the switch's own language although English is current, so a
    // player can read the name of each language.
    EXPECT_EQ(japanese.text->font, "WenQuanYi");
    manager->NextLanguage();  // from elsewhere: French
    EXPECT_FALSE(english.toggle->isOn);
    // The switch works both ways. Turning it on changes the manager's language, which is stored in
    // the preferences and turns the other switches off.
    japanese.toggle->SetIsOn(true);
    EXPECT_EQ(manager->language(), DeviceLanguage::Japanese);
    EXPECT_EQ(Preferences::GetInt("language"), static_cast<int>(DeviceLanguage::Japanese));
    EXPECT_FALSE(english.toggle->isOn);
}

}  // namespace
