/*
 * Draws a card's localised texts, plays its sounds and turns its presses into events. The text
 * setters and language changes both end in UpdateText, which draws from the stored keys and
 * parameters. A press raises its own event first and then, where the card is to close, goes on to
 * Close, which takes the card down before it raises onClose, so listeners there find the card
 * already off the panel.
 */
#include "screens/cards/notification.h"

#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "screens/localisation/i18n.h"

void Notification::Describe(Type<Notification>& type) {
    type.Base<Component>()
        .Field("closeOnClick", &Notification::closeOnClick)
        .Field("text", &Notification::text)
        .Field("titleTextObject", &Notification::titleTextObject)
        .Field("icon", &Notification::icon)
        .Field("clickImage", &Notification::clickImage)
        .Field("dontPlayOpenSound", &Notification::dontPlayOpenSound)
        .Field("textKey", &Notification::textKey)
        .Field("titleKey", &Notification::titleKey)
        .Property("textParams", &Notification::ParamsForTable, &Notification::SetParamsForTable)
        .Field("clicked", &Notification::clicked)
        .Action("UpdateText", &Notification::UpdateText)
        .Action("Click", &Notification::Click)
        .Action("CloseClick", &Notification::CloseClick)
        .Action("Close", &Notification::Close)
        .Action("PlayLvlUpSound", &Notification::PlayLvlUpSound);
}

void Notification::Started() { i18n::onLanguageChange.Add(this, &Notification::UpdateText); }

void Notification::Destroyed() { i18n::onLanguageChange.Remove(this, &Notification::UpdateText); }

// The parameters are stored before the text is drawn; passing none also drops those of an earlier
// message.
void Notification::SetTextKey(std::string key, std::optional<TextParams> params) {
    textParams = std::move(params);
    textKey = std::move(key);
    UpdateText();
}

void Notification::SetTitleKey(std::string key) {
    titleKey = std::move(key);
    UpdateText();
}

// An empty key leaves its Text as it stands. The font is read again on each draw because a
// language change ends here too.
void Notification::UpdateText() {
    if (!textKey.empty())
        if (Text* body = text.get()) {
            std::string looked = i18n::GetString(textKey);
            // Without parameters the looked-up string is shown raw, while an empty set of
            // parameters still goes through Format.
            body->SetText(textParams ? i18n::Format(textKey, looked, *textParams) : looked);
            body->font = i18n::font();
        }
    if (!titleKey.empty())
        if (Text* title = titleTextObject.get()) {
            title->SetText(i18n::GetString(titleKey));
            title->font = i18n::font();
        }
}

void Notification::SetIcon(std::shared_ptr<UiSprite> picture) {
    if (UiImage* image = icon.get()) {
        image->sprite = std::move(picture);
        ResizeIcon();
    }
}

void Notification::SetClickIcon(std::shared_ptr<UiSprite> picture) {
    if (UiImage* image = clickImage.get()) image->sprite = std::move(picture);
}

void Notification::ResizeIcon() {
    UiImage* image = icon.get();
    if (!image || !image->sprite) return;
    if (auto* rect = image->GetComponent<RectTransform>())
        rect->sizeDelta = Vec2(image->preferredSize(0), image->preferredSize(1));
}

// The picture may have come with the template instead of through SetIcon, so it is fitted here as
// well.
void Notification::OnShown() {
    ResizeIcon();
    onShown.Raise();
}

// The flag is set before the event, so a second press, even one made from inside a listener, does
// nothing. Listeners run before Close, which clears onClick. Close plays the sound itself, hence
// the separate call for a card that stays open.
void Notification::Click() {
    if (clicked) return;
    clicked = true;
    onClick.Raise();
    if (closeOnClick)
        Close();
    else
        PlaySound("upgrade view");
}

// The event comes before Close, so a listener can still take handlers off onClose; the chest chain
// stops itself this way.
void Notification::CloseClick() {
    onCloseClick.Raise();
    Close();
}

void Notification::Close() {
    PlaySound("upgrade view");
    onClick.Clear();
    // Off the panel first, so that the panel's count no longer holds it when its close handler runs.
    transform().SetParent(nullptr, false);
    gameObject().SetActive(false);
    ::Destroy(gameObject());
    onClose.Raise();
    // Cleared so that a second Close does not call the same listeners again.
    onClose.Clear();
}

void Notification::PlayLvlUpSound() {
    if (!dontPlayOpenSound) PlaySound("notification");
}

void Notification::PlaySound(const std::string& name) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(name, transform().position());
}
