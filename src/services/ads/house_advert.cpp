/*
 * Runs an advert screen through countdown, finish and close, and reports each stage to
 * HouseAdverts. Started fills the timer and announces the opening; Frame counts down in unscaled
 * time, then lingers if rewarded or closes at once if not. The closed_ flag is shared by Close and
 * Destroyed so that the closing is reported at most once.
 */
#include "services/ads/house_advert.h"

#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "screens/localisation/localizers.h"
#include "services/ads/house_adverts.h"
#include "services/service_overlay.h"

void HouseAdvert::Describe(Type<HouseAdvert>& type) {
    type.Base<Component>()
        .Field("rewarded", &HouseAdvert::rewarded)
        .Field("duration", &HouseAdvert::duration)
        .Field("lingerAfterReward", &HouseAdvert::lingerAfterReward)
        .Field("countdown", &HouseAdvert::countdown)
        .Field("ring", &HouseAdvert::ring)
        .Field("line", &HouseAdvert::line)
        .Field("earnedColor", &HouseAdvert::earnedColor)
        .Property("timeLeft", &HouseAdvert::timeLeft)
        .Property("finished", &HouseAdvert::finished)
        .Action("Close", &HouseAdvert::Close);
}

void HouseAdvert::Started() {
    timeLeft_ = duration;
    opened_ = true;
    if (TextLocalizer* text = line.get())
        text->SetKey(rewarded ? "house_advert_reward_hint" : "house_advert_tagline", std::nullopt);
    Show();
    HouseAdverts::ScreenOpened(rewarded);
}

void HouseAdvert::Frame() {
    if (closed_) return;
    // Checked before the countdown, so a back press on the frame that would have ended it closes
    // the advert unfinished.
    if (auto* overlay = gameObject().GetComponent<ServiceOverlay>(); overlay && overlay->BackPressed()) return Close();
    // Returns before Show, which would otherwise overwrite the full ring and blank countdown set
    // at the finish.
    if (finished_) {
        linger_ -= Time::unscaledDeltaTime();
        if (linger_ <= 0) Close();
        return;
    }
    timeLeft_ = std::max(0.0f, timeLeft_ - Time::unscaledDeltaTime());
    Show();
    if (timeLeft_ > 0) return;
    finished_ = true;
    linger_ = lingerAfterReward;
    if (rewarded) {
        if (TextLocalizer* text = line.get()) {
            text->SetKey("house_advert_reward_earned", std::nullopt);
            if (Text* shown = text->gameObject().GetComponent<Text>()) shown->color = earnedColor;
        }
        if (UiImage* image = ring.get()) image->fillAmount = 1;
        if (Text* seconds = countdown.get()) seconds->SetText("");
    }
    // Sent before any close, so the service hears of the finish first.
    HouseAdverts::ScreenFinished(rewarded);
    if (!rewarded) Close();
}

void HouseAdvert::Close() {
    if (closed_ || !opened_) return;
    // Set before the dismissal, so that Destroyed does not report a second closing if the object
    // goes down during that call.
    closed_ = true;
    ServiceOverlay::DismissOrDestroy(gameObject());
    HouseAdverts::ScreenClosed(rewarded);
}

void HouseAdvert::Destroyed() {
    // Taken down without its close (the game quits): the service hears nothing more, but shows nothing either.
    if (opened_ && !closed_) {
        closed_ = true;
        if (!World::Current().quitting()) HouseAdverts::ScreenClosed(rewarded);
    }
}

void HouseAdvert::Show() {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is up.
    if (Text* text = countdown.get()) text->SetText(std::to_string(static_cast<int>(std::ceil(timeLeft_))));
    // The ring shows the share left, 0.4 for 2 of 5 seconds; a duration of 0 leaves it empty
    // instead of dividing by zero.
    if (UiImage* image = ring.get()) image->fillAmount = duration > 0 ? timeLeft_ / duration : 0;
}
