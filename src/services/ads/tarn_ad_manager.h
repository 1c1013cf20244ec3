#pragma once
// The advert manager: the game's one layer over the advertising service (the house adverts). It starts the service,
// passes on the tracking consent, shows rewarded adverts (which earn a prize) and interstitials (at the end of a run),
// says whether a rewarded advert is ready, reports each rewarded advert's outcome once to the one waiting caller, and
// calls the application object's audio hooks around every advert. It keeps the countdown that spaces interstitials,
// on unscaled time. The application object reaches it through AppServices, which this manager fills in.
//
// The service's eight handlers are registered once, at the first start; later starts start the service again.

#include <functional>
#include <string>

#include "foundation/core/app_services.h"
#include "foundation/core/singleton.h"
#include "platform/scene/routine.h"

class TarnAdManager : public Singleton<TarnAdManager> {
public:
    static void Describe(Type<TarnAdManager>& type);

    static constexpr float TIME_TO_FIRST_INTERSTITIAL = 240;
    static constexpr float TIME_BETWEEN_INTERSTITIALS = 240;
    static constexpr float TIME_AFTER_WATCHING_REWARDED = 300;
    static constexpr float MAX_AD_TIME = 480;
    /// Seconds of real time between a rewarded advert's close and its result.
    static constexpr float CLOSE_DELAY = 0.4f;

    /// Seconds until the next interstitial may be shown.
    float interstitialTimer = TIME_TO_FIRST_INTERSTITIAL;

    static inline bool isInitialized = false;
    static inline bool lastAdRewardedState = false;
    static inline std::function<void(IncentivizedAdResult)> OnIncentivizedResult;

    /// Starts the advertising service with the app key (the setting "ads.appKey"): both units, or the rewarded one
    /// alone when the save says adverts are removed.
    static void InitService();
    static void SetGdprConsent(bool trackingAllowed);
    static bool ShouldShowInterstitial();
    static void ShowInterstitial();
    static void ShowIncentivizedAd(std::function<void(IncentivizedAdResult)> callback);
    static bool IsIncentivizedAdReady();
    static void ShowTestSuite();

    /// Forgets the static state (the handlers stay registered with the service), for tests.
    static void ResetForTests();

    /// For scripts and tools: start the service, show an interstitial, and show a rewarded advert through the
    /// application object, whose result then shows as `lastResult` ("Complete", "Skipped", "Failed"; empty until
    /// one comes).
    void StartService() { InitService(); }
    void ShowInterstitialNow() { ShowInterstitial(); }
    void ShowRewarded();
    const std::string& lastResult() const { return lastResult_; }

    void Created() override;
    void Frame() override;
    void PauseChanged(bool paused) override;
    void Destroyed() override;

private:
    bool _ShouldShowInterstitial();
    void _ShowInterstitial();
    void _ShowIncentivizedAd(std::function<void(IncentivizedAdResult)> callback);
    Routine RewardedVideoAdClosedRoutine();

    static void AddHandlers();
    static void RewardedVideoAdOpenedEvent();
    static void RewardedVideoAdRewardedEvent(std::string placement);
    static void RewardedVideoAdClosedEvent();
    static void RewardedVideoAdShowFailedEvent(std::string error);
    static void InterstitialAdOpenedEvent();
    static void InterstitialAdClosedEvent();
    static void InterstitialAdLoadFailedEvent(std::string error);
    static void InterstitialAdShowFailedEvent(std::string error);

    static inline bool handlersAdded_ = false;
    std::string lastResult_;
};

/// Opens the advertising service's test tools when its object starts.
class ShowTestSuite : public Component {
public:
    static void Describe(Type<ShowTestSuite>& type);
    void Started() override;
};
