/*
 * Plays the part of an advertising service with one file-wide state record and a screen made from
 * a content template. Init names the units to serve; a show call then checks the state, puts up
 * the screen, and reports a failure through an event. From there the flow is driven from outside
 * by ScreenOpened, ScreenFinished and ScreenClosed, which turn into events for the listeners. An
 * interstitial must be loaded before it is shown; a rewarded advert needs no load.
 */
#include "services/ads/house_adverts.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/game_object.h"
#include "services/ads/house_advert.h"
#include "services/enum_setting.h"

namespace {

struct ServiceState {
    int starts = 0;
    std::string appKey;
    std::vector<AdUnit> units;
    bool consent = false;
    bool interstitialLoaded = false;
    bool showing = false;
    bool paused = false;
    bool debug = false;
};

ServiceState service;

bool Serves(AdUnit unit) { return std::ranges::find(service.units, unit) != service.units.end(); }

/// Puts the advert's screen up; false, with the reason, when it cannot be made.
bool PutUp(bool rewarded, std::string& error) {
    if (HouseAdverts::mode() == HouseAdverts::Mode::Failing) {
        error = "the house advert failed to play";
        return false;
    }
    if (service.showing) {
        error = "an advert is already showing";
        return false;
    }
    try {
        GameObject& screen = Content::Instantiate(Content::Template(HouseAdverts::TEMPLATE));
        DontDestroyOnLoad(screen);
        // The kind has to be put on the screen because ScreenOpened, ScreenFinished and
        // ScreenClosed choose their events by it.
        if (auto* advert = screen.GetComponent<HouseAdvert>()) advert->rewarded = rewarded;
    } catch (const ContentError& problem) {
        error = std::string("the house advert's screen could not be made: ") + problem.what();
        return false;
    }
    return true;
}

}  // namespace

HouseAdverts::Mode HouseAdverts::mode() { return EnumSetting("ads.houseAdvert", Mode::Available); }

// Replaces only the key and the units: consent and a loaded interstitial carry over from an
// earlier start.
void HouseAdverts::Init(const std::string& appKey, std::vector<AdUnit> units) {
    ++service.starts;
    service.appKey = appKey;
    service.units = std::move(units);
    Log::Info("[HouseAdverts] started with the app key {} and {} unit(s)", appKey, service.units.size());
}

void HouseAdverts::LoadInterstitial() {
    if (!Serves(AdUnit::Interstitial)) return onInterstitialAdLoadFailed.Raise("the interstitial unit is not served");
    if (mode() == Mode::Unavailable) {
        service.interstitialLoaded = false;
        return onInterstitialAdLoadFailed.Raise("there is no house advert to load");
    }
    // Success raises no event; it shows only in this flag, which ShowInterstitial requires.
    service.interstitialLoaded = true;
}

void HouseAdverts::ShowInterstitial() {
    // This text is reported only when nothing is loaded, because the test below then skips PutUp;
    // otherwise PutUp writes its own reason over it.
    std::string error = "no interstitial is loaded";
    if (!service.interstitialLoaded || !PutUp(false, error)) return onInterstitialAdShowFailed.Raise(error);
    // Used up only once the screen is made, so after a failed PutUp the loaded advert can be shown
    // again without another load.
    service.interstitialLoaded = false;
}

void HouseAdverts::ShowRewardedVideo() {
    std::string error = "there is no house advert to show";
    if (!IsRewardedVideoAvailable() || !PutUp(true, error)) onRewardedVideoAdShowFailed.Raise(error);
}

bool HouseAdverts::IsRewardedVideoAvailable() {
    return service.starts > 0 && Serves(AdUnit::RewardedVideo) && mode() != Mode::Unavailable;
}

void HouseAdverts::SetConsent(bool trackingAllowed) { service.consent = trackingAllowed; }

void HouseAdverts::OnApplicationPause(bool paused) { service.paused = paused; }

void HouseAdverts::SetAdaptersDebug(bool on) { service.debug = on; }

void HouseAdverts::ValidateIntegration() {
    Log::Info(
        "[HouseAdverts] integration: app key {}, {} start(s), rewarded unit {}, interstitial unit {}, mode {}, "
        "consent {}",
        service.appKey.empty() ? "(none)" : service.appKey, service.starts,
        Serves(AdUnit::RewardedVideo) ? "on" : "off", Serves(AdUnit::Interstitial) ? "on" : "off",
        Codec<Mode>::Print(mode()), service.consent ? "given" : "not given");
}

int HouseAdverts::starts() { return service.starts; }
const std::string& HouseAdverts::appKey() { return service.appKey; }
const std::vector<AdUnit>& HouseAdverts::units() { return service.units; }
bool HouseAdverts::consent() { return service.consent; }
bool HouseAdverts::interstitialLoaded() { return service.interstitialLoaded; }
bool HouseAdverts::showing() { return service.showing; }

void HouseAdverts::ScreenOpened(bool rewarded) {
    service.showing = true;
    if (rewarded)
        onRewardedVideoAdOpened.Raise();
    else
        onInterstitialAdOpened.Raise();
}

void HouseAdverts::ScreenFinished(bool rewarded) {
    if (rewarded) onRewardedVideoAdRewarded.Raise(std::string(PLACEMENT));
}

void HouseAdverts::ScreenClosed(bool rewarded) {
    // Cleared before the event, so a handler that shows the next advert at once gets past the
    // check in PutUp.
    service.showing = false;
    if (rewarded)
        onRewardedVideoAdClosed.Raise();
    else
        onInterstitialAdClosed.Raise();
}

// The events lie outside the state record, so their handlers stay registered through a reset.
void HouseAdverts::Reset() { service = ServiceState(); }
