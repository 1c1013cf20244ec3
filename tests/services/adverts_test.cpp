// The advert manager over the house adverts: a rewarded advert played to its end, closed early by its button or the
// back key, unavailable or failing; the interstitial countdown; the audio hooks; and the input held while it is up.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/core/app_services.h"
#include "platform/input/input.h"
#include "screens/log_catcher.h"
#include "services/ads/house_advert.h"
#include "services/ads/house_adverts.h"
#include "services/ads/tarn_ad_manager.h"
#include "services/service_overlay.h"
#include "services_kit.h"

namespace {

class Adverts : public ServicesWorld {
protected:
    Adverts() {
        HouseAdverts::Reset();
        TarnAdManager::ResetForTests();
        GameObject& singletons = GameObject::Create("singletons");
        world.DontDestroyOnLoad(singletons);
        manager = &singletons.AddComponent<TarnAdManager>();
        AppServices::onAdAudioStarted = [this] { audio.push_back("started"); };
        AppServices::onAdAudioEnded = [this] { audio.push_back("ended"); };
    }
    ~Adverts() override {
        AppServices::onAdAudioStarted = nullptr;
        AppServices::onAdAudioEnded = nullptr;
        TarnAdManager::ResetForTests();
        Input::Reset();
    }

    void Show() {
        TarnAdManager::ShowIncentivizedAd([this](IncentivizedAdResult result) { results.push_back(result); });
    }
    static HouseAdvert* Screen() { return UpNamed<HouseAdvert>("house advert(Clone)"); }

    TarnAdManager* manager = nullptr;
    std::vector<IncentivizedAdResult> results;
    std::vector<std::string> audio;
};

TEST_F(Adverts, ARewardedAdvertPlayedToItsEndReportsCompleteOnceAfterItsCloseDelay) {
    TarnAdManager::InitService();
    TarnAdManager::InitService();  // every character-select start starts the service again
    ASSERT_TRUE(TarnAdManager::IsIncentivizedAdReady());
    world.SetTimeScale(0);  // the game stands still behind the advert, which runs on real time
    Show();
    Frame();
    HouseAdvert* advert = Screen();
    ASSERT_NE(advert, nullptr);
    EXPECT_TRUE(advert->rewarded);
    EXPECT_TRUE(ServiceOverlay::AnyUp());
    EXPECT_EQ(audio, std::vector<std::string>{"started"});
    Run(5.0);
    // The reward is granted at the end; the advert lingers a moment, then closes and the result waits 0.4 s.
    Run(0.6);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(audio, (std::vector<std::string>{"started", "ended"}));
    EXPECT_TRUE(results.empty());
    Run(0.5);
    EXPECT_EQ(results, std::vector<IncentivizedAdResult>{IncentivizedAdResult::Complete});
    EXPECT_FALSE(ServiceOverlay::AnyUp());
    Run(1.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(Adverts, ARewardedAdvertClosedEarlyIsSkippedByTheButtonAndByTheBackKey) {
    TarnAdManager::InitService();
    for (bool byBackKey : {false, true}) {
        results.clear();
        Show();
        Run(2.0);
        HouseAdvert* advert = Screen();
        ASSERT_NE(advert, nullptr);
        if (byBackKey) {
            Input::QueueKey(Key::Escape, true);
            Input::QueueKey(Key::Escape, false);
            Input::BeginFrame();
            // The game reads nothing of the back key while the advert holds the input.
            EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
            Frame();
        } else {
            advert->Close();
        }
        Run(0.5);
        EXPECT_EQ(Screen(), nullptr) << byBackKey;
        EXPECT_EQ(results, std::vector<IncentivizedAdResult>{IncentivizedAdResult::Skipped}) << byBackKey;
    }
}

TEST_F(Adverts, AnUnavailableOrFailingServiceReportsFailedAtOnceAndEndsTheAudio) {
    struct Case {
        const char* mode;
        bool ready;
    };
    for (const Case& c : {Case{"unavailable", false}, Case{"failing", true}}) {
        Settings::Set("ads.houseAdvert", c.mode);
        TarnAdManager::InitService();
        results.clear();
        audio.clear();
        EXPECT_EQ(TarnAdManager::IsIncentivizedAdReady(), c.ready) << c.mode;
        Show();
        EXPECT_EQ(results, std::vector<IncentivizedAdResult>{IncentivizedAdResult::Failed}) << c.mode;
        EXPECT_EQ(audio, std::vector<std::string>{"ended"}) << c.mode;
        Frame();
        EXPECT_EQ(Screen(), nullptr);
    }
}

TEST_F(Adverts, BeforeTheServiceStartsNothingShowsAndWithoutAManagerAWarningIsLogged) {
    EXPECT_FALSE(TarnAdManager::IsIncentivizedAdReady());
    EXPECT_FALSE(TarnAdManager::ShouldShowInterstitial());
    Show();
    Run(1.0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Screen(), nullptr);
    Destroy(manager->gameObject());
    Frame();
    LogCatcher log;
    TarnAdManager::ShowInterstitial();
    EXPECT_TRUE(log.Has("[TarnAdManager] instance does not exist", LogKind::Warning));
}

TEST_F(Adverts, TheInterstitialCountdownRunsOnUnscaledTimeAndARewardedAdvertPushesItBack) {
    TarnAdManager::InitService();
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{100, 400}, Case{250, 480}}) {
        manager->interstitialTimer = c.before;
        Show();
        EXPECT_FLOAT_EQ(manager->interstitialTimer, c.after);
        Frame();
        if (HouseAdvert* advert = Screen()) advert->Close();
        Run(0.5);
    }
    manager->interstitialTimer = 0.5f;
    EXPECT_FALSE(TarnAdManager::ShouldShowInterstitial());
    world.SetTimeScale(0);
    Run(0.6);
    EXPECT_TRUE(TarnAdManager::ShouldShowInterstitial());
    world.SetTimeScale(1);
    // An interstitial plays, raises the audio hooks, closes by itself at its end and resets the countdown.
    audio.clear();
    results.clear();
    TarnAdManager::ShowInterstitial();
    EXPECT_FLOAT_EQ(manager->interstitialTimer, TarnAdManager::TIME_BETWEEN_INTERSTITIALS);
    Frame();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->rewarded);
    Run(5.2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(audio, (std::vector<std::string>{"started", "ended"}));
    EXPECT_TRUE(HouseAdverts::interstitialLoaded());  // the next one is asked for at the close
    EXPECT_TRUE(results.empty());
}

TEST_F(Adverts, WithAdvertsRemovedOnlyTheRewardedUnitStartsAndNoInterstitialIsDue) {
    Storage::instance().save().RemoveAds();
    TarnAdManager::InitService();
    EXPECT_EQ(HouseAdverts::units(), std::vector<AdUnit>{AdUnit::RewardedVideo});
    manager->interstitialTimer = 0;
    EXPECT_FALSE(TarnAdManager::ShouldShowInterstitial());
    EXPECT_TRUE(TarnAdManager::IsIncentivizedAdReady());
}

TEST_F(Adverts, ASecondRequestReplacesTheFirstCallback) {
    TarnAdManager::InitService();
    std::vector<IncentivizedAdResult> first;
    TarnAdManager::ShowIncentivizedAd([&](IncentivizedAdResult result) { first.push_back(result); });
    Frame();
    Show();  // the first advert is still up: this one cannot show, and only its caller hears it
    EXPECT_EQ(results, std::vector<IncentivizedAdResult>{IncentivizedAdResult::Failed});
    Screen()->Close();
    Run(0.5);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
