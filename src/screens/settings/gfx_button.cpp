/*
 * Steps the graphics level through the settings panel and shows the icon that matches it. Level 2
 * is not applied directly when a card can be queued: the card's click applies it, and closing the
 * card leaves the level as it was. The button keeps only its direction; the level itself is read
 * from the panel each time.
 */
#include "screens/settings/gfx_button.h"

#include "foundation/core/math_utils.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/settings/settings_panel.h"

void GfxButton::Describe(Type<GfxButton>& type) {
    type.Base<Component>()
        .Field("image", &GfxButton::image)
        .Field("icons", &GfxButton::icons)
        .Field("highGfxWarningNotification", &GfxButton::highGfxWarningNotification)
        .Field("pingPong", &GfxButton::pingPong)
        .Field("reverse", &GfxButton::reverse)
        .Action("OnClick", &GfxButton::OnClick);
}

// With three icons, ping-pong gives 0, 1, 2, 1, 0, and without it 2 wraps to 0. The call may flip
// the direction, so it is not a pure query.
int GfxButton::NextLevel(int level) {
    const int count = static_cast<int>(icons.size());
    if (!pingPong) return MathUtils::Mod(level + 1, count);
    if (reverse && level - 1 < 0) reverse = false;
    if (!reverse && level + 1 >= count) reverse = true;
    return reverse ? level - 1 : level + 1;
}

void GfxButton::Next() {
    const int next = NextLevel(SettingsPanel::GetGFXLevel());
    if (next != 2) {
        SettingsPanel::SetGFXLevel(next);
        return;
    }
    NotificationPanel* cards = NotificationPanel::instance();
    if (!cards || !highGfxWarningNotification) {
        // Nowhere to ask: the level goes up at once.
        SettingsPanel::SetGFXLevel(next);
        return;
    }
    GameObject& made = Content::Instantiate(*highGfxWarningNotification);
    Notification* card = made.GetComponent<Notification>();
    if (!card) {
        Log::Error("[GfxButton] the warning template has no Notification");
        return;
    }
    card->textKey = "notification_high_graphics_warning";
    card->textParams = {};
    card->onClick.Add(card, [] { SettingsPanel::SetGFXLevel(2); });
    // The card may outlive the button, so the handler checks the reference first. Turning the
    // direction down makes the next ping-pong click go from 1 to 0 instead of asking again.
    Ref<GfxButton> self = this;
    card->onCloseClick.Add(card, [self] {
        if (GfxButton* button = self.get()) button->reverse = true;
    });
    cards->QueueNotification(card);
}

// Reading the level every frame also picks up a change made later by the card.
void GfxButton::Frame() {
    UiImage* shown = image.get();
    const int level = SettingsPanel::GetGFXLevel();
    if (shown && level < static_cast<int>(icons.size())) shown->sprite = icons[static_cast<size_t>(level)];
}
