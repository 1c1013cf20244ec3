#pragma once
// The advertising service behind the advert manager. No advert network can be reached from here, so the adverts are
// the game's own: a short house advert that the game draws itself (templates/services/house_advert), five seconds
// with a countdown and a close button. A rewarded one grants its reward when it plays to its end; closed early it
// grants nothing. The service raises the eight events of an advertising service on the main thread.
//
// The setting "ads.houseAdvert" makes it "available" (the default), "unavailable" (there is never an advert to show:
// loads and shows fail at once) or "failing" (adverts load and seem ready, but fail as they are shown).

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/codec.h"

enum class AdUnit { RewardedVideo, Interstitial };

namespace HouseAdverts {

enum class Mode { Available, Unavailable, Failing };
/// The setting "ads.houseAdvert"; an unknown value is logged and counts as available.
Mode mode();

/// The name of the one placement of the rewarded unit, as the reward event carries it.
inline constexpr std::string_view PLACEMENT = "house";
/// Where the advert's screen comes from.
inline constexpr std::string_view TEMPLATE = "templates/services/house_advert";

inline Event<> onRewardedVideoAdOpened;
inline Event<std::string> onRewardedVideoAdRewarded;
inline Event<> onRewardedVideoAdClosed;
inline Event<std::string> onRewardedVideoAdShowFailed;
inline Event<> onInterstitialAdOpened;
inline Event<> onInterstitialAdClosed;
inline Event<std::string> onInterstitialAdLoadFailed;
inline Event<std::string> onInterstitialAdShowFailed;

/// Starts the service with the app key and the units it is to serve; a later call starts it again.
void Init(const std::string& appKey, std::vector<AdUnit> units);
void LoadInterstitial();
void ShowInterstitial();
void ShowRewardedVideo();
bool IsRewardedVideoAvailable();
void SetConsent(bool trackingAllowed);
void OnApplicationPause(bool paused);
/// The test tools: the debug output of the service and its integration check, which logs what is set up.
void SetAdaptersDebug(bool on);
void ValidateIntegration();

/// What the service was told, for tests and tools.
int starts();
const std::string& appKey();
const std::vector<AdUnit>& units();
bool consent();
bool interstitialLoaded();
/// Whether an advert's screen is up now.
bool showing();

/// Told by the advert's screen: it showed, it played to its end, it closed.
void ScreenOpened(bool rewarded);
void ScreenFinished(bool rewarded);
void ScreenClosed(bool rewarded);

/// Forgets everything told to the service, for tests.
void Reset();

}  // namespace HouseAdverts

template <>
struct EnumNames<HouseAdverts::Mode> {
    static constexpr std::pair<std::string_view, HouseAdverts::Mode> list[] = {
        {"available", HouseAdverts::Mode::Available},
        {"unavailable", HouseAdverts::Mode::Unavailable},
        {"failing", HouseAdverts::Mode::Failing}};
    static constexpr std::span<const std::pair<std::string_view, HouseAdverts::Mode>> values{list};
};
