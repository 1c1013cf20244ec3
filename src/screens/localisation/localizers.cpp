/*
 * Applies the current language to fonts, words and sizes. Created finds an empty reference on the
 * same object, Started subscribes to the language event and runs the handler once for the present
 * state, and Destroyed unsubscribes. TextLocalizer adds its words by overriding the handler, so it
 * needs no subscription of its own.
 */
#include "screens/localisation/localizers.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/localisation/i18n.h"

void FontLocalizer::Describe(Type<FontLocalizer>& type) {
    type.Base<Component>()
        .Field("text", &FontLocalizer::text)
        .Action("OnLanguageChange", &FontLocalizer::OnLanguageChange);
}

void FontLocalizer::Created() {
    if (!text) text = GetComponent<Text>();
}

void FontLocalizer::Started() {
    // The handler is virtual, so this one subscription also reaches TextLocalizer's override.
    // Destroyed must name the same object and method to remove it.
    i18n::onLanguageChange.Add(this, &FontLocalizer::OnLanguageChange);
    OnLanguageChange();
}

void FontLocalizer::Destroyed() { i18n::onLanguageChange.Remove(this, &FontLocalizer::OnLanguageChange); }

void FontLocalizer::OnLanguageChange() {
    if (Text* shown = text.get()) shown->font = i18n::font();
}

void TextLocalizer::Describe(Type<TextLocalizer>& type) {
    type.Base<FontLocalizer>()
        .Field("stringKey", &TextLocalizer::stringKey)
        .Property("parameters", &TextLocalizer::ParametersForTable, &TextLocalizer::SetParametersForTable)
        .Action("UpdateText", &TextLocalizer::UpdateText);
}

void TextLocalizer::Started() {
    FontLocalizer::Started();
    UpdateText();
}

void TextLocalizer::OnLanguageChange() {
    FontLocalizer::OnLanguageChange();
    UpdateText();
}

void TextLocalizer::SetKey(std::string key, std::optional<TextParams> params) {
    stringKey = std::move(key);
    // Passing none drops earlier parameters, whereas SetParameters keeps the key and replaces only
    // the values.
    parameters_ = std::move(params);
    UpdateText();
}

void TextLocalizer::SetParameters(TextParams params) {
    parameters_ = std::move(params);
    UpdateText();
}

void TextLocalizer::UpdateText() {
    Text* shown = text.get();
    // Without a text nothing is shown, but the key and parameters stay stored for a later call.
    if (!shown) return;
    std::string looked = i18n::GetString(stringKey);
    shown->SetText(parameters_ ? i18n::Format(stringKey, looked, *parameters_) : looked);
}

void SizeLocalizer::LanguageSize::Describe(Type<LanguageSize>& type) {
    type.Field("language", &LanguageSize::language).Field("size", &LanguageSize::size);
}

void SizeLocalizer::Describe(Type<SizeLocalizer>& type) {
    type.Base<Component>()
        .Field("rect", &SizeLocalizer::rect)
        .Field("languageSizes", &SizeLocalizer::languageSizes)
        .Field("defaultSize", &SizeLocalizer::defaultSize);
}

void SizeLocalizer::Created() {
    if (!rect) rect = GetComponent<RectTransform>();
}

void SizeLocalizer::Started() {
    // Must come before the first OnLanguageChange, which overwrites sizeDelta; afterwards a
    // language's own size could be taken for the default.
    if (RectTransform* r = rect.get()) defaultSize = r->sizeDelta;
    i18n::onLanguageChange.Add(this, &SizeLocalizer::OnLanguageChange);
    OnLanguageChange();
}

void SizeLocalizer::Destroyed() { i18n::onLanguageChange.Remove(this, &SizeLocalizer::OnLanguageChange); }

void SizeLocalizer::OnLanguageChange() {
    RectTransform* r = rect.get();
    if (!r) return;
    DeviceLanguage current = i18n::instance() ? i18n::instance()->language() : DeviceLanguage::English;
    // Reset first, so that going from a language with an entry to one without brings the default
    // back. If a language is listed twice, its first entry wins.
    r->sizeDelta = defaultSize;
    for (const LanguageSize& entry : languageSizes)
        if (entry.language == current) {
            r->sizeDelta = entry.size;
            break;
        }
}
