/*
 * Fills the card from the save's active XP boosts each time it is shown, then schedules one pulse
 * of the boost view. From then on the frame check watches that view's reference.
 */
#include "screens/cards/boost_notification.h"

#include <cmath>

#include "effects/transform_pulser.h"
#include "foundation/tween/delay.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"
#include "progression/save/storage.h"
#include "screens/localisation/i18n.h"

void BoostNotification::Describe(Type<BoostNotification>& type) {
    type.Base<Notification>()
        .Field("boost", &BoostNotification::boost)
        .Field("multiplierText", &BoostNotification::multiplierText)
        .Field("durationText", &BoostNotification::durationText);
}

void BoostNotification::OnShown() {
    UpdateText();
    Notification::OnShown();
    hadView_ = static_cast<bool>(boost);
    const std::vector<Boost> active = Storage::instance().save().GetActiveBoosts(Boost::Type::XP);
    const std::optional<Boost> longest = Boost::GetLongest(active);
    // With no boost to read from, the texts stay as UpdateText left them and no pulse is
    // scheduled.
    if (!longest) return;
    const double hoursLeft = (longest->expirationTime() - DateTime::Now()).TotalHours();
    if (Text* text = multiplierText.get())
        text->SetText(
            i18n::GetString("boost_card_multiplier", {static_cast<int>(std::lround(longest->multiplier * 100))}));
    if (Text* text = durationText.get()) text->SetText(i18n::GetString("boost_card_time_left", {hoursLeft}));
    // The delayed call holds its own reference instead of the card, so it does nothing if the view
    // is gone by then.
    Ref<GameObject> view = boost;
    LumoTween::Delay::Make(1, [view] {
        if (GameObject* ticket = view.get())
            if (auto* pulser = ticket->GetComponent<TransformPulser>()) pulser->Pulse();
    });
}

void BoostNotification::Frame() {
    // A card shown without a view leaves hadView_ false, so it is not closed here.
    if (hadView_ && !boost) Close();
}
