#pragma once
// Components that make interface elements follow the current language without code in the screens: FontLocalizer
// sets a text's font family, TextLocalizer also its words (by key, with parameters), SizeLocalizer an element's
// size per language. Each follows every language change from its start until it is destroyed.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "screens/localisation/device_language.h"
#include "screens/localisation/text_format.h"

class Text;
class RectTransform;
template <class T>
class Type;

class FontLocalizer : public Component {
public:
    static void Describe(Type<FontLocalizer>& type);

    /// The text whose font is set; the object's own when left empty.
    Ref<Text> text;

    void Created() override;
    void Started() override;
    void Destroyed() override;
    virtual void OnLanguageChange();
};

class TextLocalizer : public FontLocalizer {
public:
    static void Describe(Type<TextLocalizer>& type);

    std::string stringKey;

    /// Sets the key and the parameters and shows the text at once.
    void SetKey(std::string key, std::optional<TextParams> params);
    void SetParameters(TextParams params);
    /// Shows the key's text, filled with the parameters when there are any (an empty list counts); without
    /// parameters the placeholders show as they stand.
    void UpdateText();

    void Started() override;
    void OnLanguageChange() override;

    const std::optional<TextParams>& parameters() const { return parameters_; }

private:
    TextParams ParametersForTable() const { return parameters_.value_or(TextParams{}); }
    void SetParametersForTable(TextParams params) { parameters_ = std::move(params); }
    std::optional<TextParams> parameters_;
};

class SizeLocalizer : public Component {
public:
    struct LanguageSize {
        static void Describe(Type<LanguageSize>& type);
        DeviceLanguage language = DeviceLanguage::English;
        Vec2 size{0};
    };

    static void Describe(Type<SizeLocalizer>& type);

    /// The element whose size is set; the object's own when left empty.
    Ref<RectTransform> rect;
    std::vector<LanguageSize> languageSizes;
    /// The size when the component started, for languages without an entry.
    Vec2 defaultSize{0};

    void Created() override;
    void Started() override;
    void Destroyed() override;
    virtual void OnLanguageChange();
};
