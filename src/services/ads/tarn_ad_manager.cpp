/*
 * Stands between the game and HouseAdverts, turning requests into shows and the service's events
 * into audio hooks and a result for the waiting caller. InitService must run first: until it has,
 * shows do nothing and the ready checks say no. A rewarded show parks the caller's callback in
 * static state; the reward event sets a flag, and the close starts a routine that delivers the
 * result, while a failed show delivers it at once. Showing either kind of advert also moves the
 * timer that holds back interstitials.
 */
#include "services/ads/tarn_ad_manager.h"

#include <algorithm>
#include <exception>

#include "foundation/core/app.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "progression/save/storage.h"
#include "services/ads/house_adverts.h"

namespace {

constexpr const char* kMissing = "[TarnAdManager] instance does not exist";

void Say(const std::string& line) { Log::Info("[TarnAdManager] " + line); }

void AudioStarted() {
    Say("audio_starting");
    if (AppServices::onAdAudioStarted) AppServices::onAdAudioStarted();
}

void AudioEnded() {
    Say("audio_finished");
    if (AppServices::onAdAudioEnded) AppServices::onAdAudioEnded();
}

/// Whether the development tools are on: the setting "ads.development".
bool DevelopmentBuild() { return Settings::GetBool("ads.development", false); }

}  // namespace

// Reading shouldShowInterstitial runs the real check, so once the service is started each read
// also writes a log line.
void TarnAdManager::Describe(Type<TarnAdManager>& type) {
    type.Base<Singleton<TarnAdManager>>()
        .Field("interstitialTimer", &TarnAdManager::interstitialTimer)
        .Property("isInitialized", [](const TarnAdManager&) { return isInitialized; })
        .Property("shouldShowInterstitial", [](const TarnAdManager&) { return ShouldShowInterstitial(); })
        .Property("adReady", [](const TarnAdManager&) { return IsIncentivizedAdReady(); })
        .Property("lastResult", &TarnAdManager::lastResult)
        .Action("InitService", &TarnAdManager::StartService)
        .Action("ShowInterstitial", &TarnAdManager::ShowInterstitialNow)
        .Action("ShowRewarded", &TarnAdManager::ShowRewarded);
}

void TarnAdManager::Created() {
    Singleton<TarnAdManager>::Created();
    if (instance() != this) return;
    AppServices::showIncentivizedAd = [](std::function<void(IncentivizedAdResult)> callback) {
        ShowIncentivizedAd(std::move(callback));
    };
    AppServices::isIncentivizedAdReady = [] { return IsIncentivizedAdReady(); };
}

void TarnAdManager::Destroyed() {
    // A surplus manager going away must not take the hooks from the live one; when no instance is
    // left, they are cleared.
    if (instance() && instance() != this) return;
    AppServices::showIncentivizedAd = nullptr;
    AppServices::isIncentivizedAdReady = nullptr;
}

void TarnAdManager::ShowRewarded() {
    lastResult_.clear();
    // The result can come long after this call, so the callback goes through a Ref and does
    // nothing if the manager is gone by then.
    Ref<TarnAdManager> self(this);
    App::ShowAd(AdPromptType::Shop, [self](IncentivizedAdResult result) {
        if (TarnAdManager* manager = self.get()) manager->lastResult_ = Codec<IncentivizedAdResult>::Print(result);
    });
}

void TarnAdManager::Frame() {
    // Stops at or just below zero: 0.01 less a 0.016 second frame leaves -0.006, and the show
    // check accepts any value up to zero.
    if (interstitialTimer > 0) interstitialTimer -= Time::unscaledDeltaTime();
}

void TarnAdManager::PauseChanged(bool paused) {
    HouseAdverts::OnApplicationPause(paused);
    if (!paused) HouseAdverts::LoadInterstitial();
}

void TarnAdManager::InitService() {
    Say("InitService");
    const std::string appKey = Settings::GetString("ads.appKey");
    bool adsRemoved = false;
    try {
        // If reading the save throws, the assignment never happens and adsRemoved stays false, so
        // both units are served.
        adsRemoved = Storage::instanceExists() && Storage::instance().save().adsRemoved;
    } catch (const std::exception& error) {
        Log::Error(std::string("[TarnAdManager] Exception caught in InitService. Couldnt query "
                               "Storage.instance.save.adsRemoved\n") +
                   error.what());
    }
    if (adsRemoved) {
        HouseAdverts::Init(appKey, {AdUnit::RewardedVideo});
        Say("Ads are removed");
    } else {
        HouseAdverts::Init(appKey, {AdUnit::RewardedVideo, AdUnit::Interstitial});
        HouseAdverts::LoadInterstitial();
    }
    if (DevelopmentBuild()) {
        HouseAdverts::SetAdaptersDebug(true);
        HouseAdverts::ValidateIntegration();
    }
    AddHandlers();
    isInitialized = true;
}

void TarnAdManager::AddHandlers() {
    // The flag and the handlers are static, so one registration serves later managers too; a
    // second would run each handler twice per event.
    if (handlersAdded_) return;
    handlersAdded_ = true;
    HouseAdverts::onRewardedVideoAdOpened.Add(nullptr, std::function<void()>(&RewardedVideoAdOpenedEvent));
    HouseAdverts::onRewardedVideoAdRewarded.Add(nullptr,
                                                std::function<void(std::string)>(&RewardedVideoAdRewardedEvent));
    HouseAdverts::onRewardedVideoAdClosed.Add(nullptr, std::function<void()>(&RewardedVideoAdClosedEvent));
    HouseAdverts::onRewardedVideoAdShowFailed.Add(nullptr,
                                                  std::function<void(std::string)>(&RewardedVideoAdShowFailedEvent));
    HouseAdverts::onInterstitialAdOpened.Add(nullptr, std::function<void()>(&InterstitialAdOpenedEvent));
    HouseAdverts::onInterstitialAdClosed.Add(nullptr, std::function<void()>(&InterstitialAdClosedEvent));
    HouseAdverts::onInterstitialAdLoadFailed.Add(nullptr,
                                                 std::function<void(std::string)>(&InterstitialAdLoadFailedEvent));
    HouseAdverts::onInterstitialAdShowFailed.Add(nullptr,
                                                 std::function<void(std::string)>(&InterstitialAdShowFailedEvent));
}

void TarnAdManager::SetGdprConsent(bool trackingAllowed) { HouseAdverts::SetConsent(trackingAllowed); }

bool TarnAdManager::ShouldShowInterstitial() {
    TarnAdManager* manager = instance();
    return manager && manager->_ShouldShowInterstitial();
}

void TarnAdManager::ShowInterstitial() {
    if (TarnAdManager* manager = instance()) return manager->_ShowInterstitial();
    Log::Warning(kMissing);
}

void TarnAdManager::ShowIncentivizedAd(std::function<void(IncentivizedAdResult)> callback) {
    if (TarnAdManager* manager = instance()) return manager->_ShowIncentivizedAd(std::move(callback));
    Log::Warning(kMissing);
}

bool TarnAdManager::IsIncentivizedAdReady() { return isInitialized && HouseAdverts::IsRewardedVideoAvailable(); }

void TarnAdManager::ShowTestSuite() {
    HouseAdverts::SetAdaptersDebug(true);
    HouseAdverts::ValidateIntegration();
}

bool TarnAdManager::_ShouldShowInterstitial() {
    if (!isInitialized) return false;
    bool adsRemoved = false, firstDaily = false;
    try {
        if (Storage::instanceExists()) {
            Save& save = Storage::instance().save();
            // If isFirstDailyChallenge throws, the adsRemoved value already read still counts, so
            // a player who removed adverts is not shown one.
            adsRemoved = save.adsRemoved;
            firstDaily = save.isFirstDailyChallenge();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("[TarnAdManager] ShouldShowInterstitial could not read the save: ") + error.what());
        firstDaily = false;
    }
    // The first daily challenge is left out of the log line below, so a false result can go with
    // adsRemoved False and a timer of zero or less.
    const bool result = !adsRemoved && interstitialTimer <= 0 && !firstDaily;
    Say(std::string("ShouldShowInterstitial adsRemoved: ") + (adsRemoved ? "True" : "False") +
        " timer: " + Codec<float>::Print(interstitialTimer));
    return result;
}

void TarnAdManager::_ShowInterstitial() {
    if (!isInitialized) return;
    // Set before the show, so a failed show also costs the full 240 seconds. Whether an
    // interstitial is due is not checked here; that is for ShouldShowInterstitial.
    interstitialTimer = TIME_BETWEEN_INTERSTITIALS;
    HouseAdverts::ShowInterstitial();
}

void TarnAdManager::_ShowIncentivizedAd(std::function<void(IncentivizedAdResult)> callback) {
    if (!isInitialized) return;
    // Pushes the next interstitial back by 300 seconds, up to 480 in total: 100 left becomes 400,
    // while 240 left would give 540 and is cut to 480. This holds even if the show then fails.
    interstitialTimer = std::min(interstitialTimer + TIME_AFTER_WATCHING_REWARDED, MAX_AD_TIME);
    // Stored before the show because ShowRewardedVideo raises its failure event before it returns,
    // and that handler takes the callback from here.
    OnIncentivizedResult = std::move(callback);
    HouseAdverts::ShowRewardedVideo();
}

void TarnAdManager::RewardedVideoAdOpenedEvent() {
    Say("RewardedVideoAdOpenedEvent");
    // A reward left over from an earlier advert must not count for this one.
    lastAdRewardedState = false;
    AudioStarted();
}

void TarnAdManager::RewardedVideoAdRewardedEvent(std::string) {
    Say("RewardedVideoAdRewardedEvent");
    lastAdRewardedState = true;
}

void TarnAdManager::RewardedVideoAdClosedEvent() {
    Say("RewardedVideoAdClosedEvent");
    if (TarnAdManager* manager = instance()) manager->StartRoutine(manager->RewardedVideoAdClosedRoutine());
}

Routine TarnAdManager::RewardedVideoAdClosedRoutine() {
    AudioEnded();
    // The wait runs on real time, so a stopped game clock does not hold it up. The reward flag is
    // read after it, so a reward event that arrives within these 0.4 seconds still gives Complete.
    co_await WaitRealSeconds(CLOSE_DELAY);
    Say("RewardedVideoAdClosedEvent continuing");
    IncentivizedAdResult result = IncentivizedAdResult::Skipped;
    if (lastAdRewardedState) {
        Say("incentivized_result_complete");
        result = IncentivizedAdResult::Complete;
    } else {
        Say("incentivized_result_incomplete");
    }
    lastAdRewardedState = false;
    // The slot is emptied before the call, so a stored callback runs once, and one that asks for
    // another advert can store its successor without having it wiped afterwards.
    if (auto callback = std::exchange(OnIncentivizedResult, nullptr)) callback(result);
}

void TarnAdManager::RewardedVideoAdShowFailedEvent(std::string error) {
    Say("RewardedVideoAdShowFailedEvent");
    Log::Warning("[TarnAdManager] the rewarded advert failed to show: " + error);
    lastAdRewardedState = false;
    // A show can fail before the opened event, so the end hook may run without a matching start.
    AudioEnded();
    if (auto callback = std::exchange(OnIncentivizedResult, nullptr)) callback(IncentivizedAdResult::Failed);
}

void TarnAdManager::InterstitialAdOpenedEvent() {
    Say("InterstitialAdOpenedEvent");
    AudioStarted();
}

void TarnAdManager::InterstitialAdClosedEvent() {
    Say("InterstitialAdClosedEvent");
    AudioEnded();
    HouseAdverts::LoadInterstitial();
}

// A failed load changes nothing in the manager; the next try comes with a resume, an
// interstitial's close or a new start.
void TarnAdManager::InterstitialAdLoadFailedEvent(std::string) {}

void TarnAdManager::InterstitialAdShowFailedEvent(std::string error) {
    Say("InterstitialAdShowFailedEvent");
    Log::Warning("[TarnAdManager] the interstitial failed to show: " + error);
    AudioEnded();
}

void TarnAdManager::ResetForTests() {
    // handlersAdded_ stays set to match the handlers still registered; clearing it would make the
    // next InitService add them again.
    isInitialized = false;
    lastAdRewardedState = false;
    OnIncentivizedResult = nullptr;
}

void ShowTestSuite::Describe(Type<ShowTestSuite>& type) { type.Base<Component>(); }

void ShowTestSuite::Started() { TarnAdManager::ShowTestSuite(); }
