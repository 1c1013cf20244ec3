#pragma once
// A pop-up card: a message (by localisation key, with parameters), a title, a picture and a press area. The card
// panel shows it; a press raises onClick once and, with closeOnClick, closes it; its close button raises onCloseClick
// and closes it. Closing takes the card off the panel, destroys it and raises onClose. While alive the card renders
// its texts again on every language change. Card kinds derive from it.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_texture.h"
#include "screens/localisation/text_format.h"

class Text;
class UiImage;
template <class T>
class Type;

class Notification : public Component {
public:
    static void Describe(Type<Notification>& type);

    bool closeOnClick = true;
    Ref<Text> text;
    Ref<Text> titleTextObject;
    Ref<UiImage> icon;
    Ref<UiImage> clickImage;
    bool dontPlayOpenSound = false;

    Event<> onShown, onClick, onCloseClick, onClose;

    /// Localisation key of the body; empty for none.
    std::string textKey;
    /// Localisation key of the title; empty for none.
    std::string titleKey;
    /// Parameters of the body; none shows the text with its placeholders as they stand.
    std::optional<TextParams> textParams;
    bool clicked = false;

    void SetTextKey(std::string key, std::optional<TextParams> params);
    void SetTitleKey(std::string key);
    /// Shows the body's and the title's localised texts.
    void UpdateText();
    /// Sets the card's picture, at the picture's own size.
    void SetIcon(std::shared_ptr<UiSprite> picture);
    void SetClickIcon(std::shared_ptr<UiSprite> picture);

    virtual void OnShown();
    virtual void Click();
    virtual void CloseClick();
    virtual void Close();
    /// The opening sound, for the template's animation or controls.
    void PlayLvlUpSound();

    void Started() override;
    void Destroyed() override;

protected:
    void PlaySound(const std::string& name);

private:
    void SetTextKeyForTable(std::string key) { textKey = std::move(key); }
    TextParams ParamsForTable() const { return textParams.value_or(TextParams{}); }
    void SetParamsForTable(TextParams params) { textParams = std::move(params); }
    void ResizeIcon();
};
