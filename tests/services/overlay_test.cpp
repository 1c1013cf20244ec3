// While a pop-up of the services is up the rest of the game reads no input: keys, gamepad, mouse buttons and touches
// read as nothing, the pop-up itself reads them through the hold, and everything comes back when it goes. A web page
// button is hidden while its address is not set.

#include <gtest/gtest.h>

#include "app/service_hooks.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "screens/widgets/link.h"
#include "services/service_overlay.h"
#include "services/store/iap_manager.h"
#include "services/web_page.h"
#include "services/web_page_button.h"
#include "services_kit.h"

namespace {

class Overlays : public ServicesWorld {
protected:
    // Input isn't part of the fixture, so what a test pressed is cleared before the next one
    // starts.
    ~Overlays() override { Input::Reset(); }

    // Queues one press of each kind, then begins an input frame so that the queries can see them.
    static void PressEverything() {
        Input::QueueKey(Key::Space, true);
        Input::QueueKey(Key::Escape, true);
        Input::QueueMouseButton(0, true);
        Input::QueuePadButton(PadButton::A, true);
        Input::QueueTouch(1, TouchPhase::Began, {10, 10});
        Input::BeginFrame();
    }
    // One source that answers is enough for true. A false result therefore proves that all of them
    // are silent, while a true one proves only that at least one came through.
    static bool GameReadsAnything() {
        return Input::GetKeyDown(Key::Space) || Input::GetKey(Key::Escape) || Input::GetMouseButtonDown(0) ||
               Input::GetPadButtonDown(PadButton::A) || !Input::Touches().empty() || Input::AnyKey() ||
               Input::GetButtonDown("Fire1");
    }
};

TEST_F(Overlays, WhileAPopupIsUpTheGameReadsNoInputAndThePopupReadsItAll) {
    GameObject& popup = GameObject::Create("popup");
    ServiceOverlay& overlay = popup.AddComponent<ServiceOverlay>();
    overlay.closeOnBack = true;
    ASSERT_TRUE(ServiceOverlay::AnyUp());
    PressEverything();
    EXPECT_FALSE(GameReadsAnything());
    {
        // The hold is lifted only for the life of this object, so the game is shut out again after
        // the block.
        Input::HoldLift lift;
        EXPECT_TRUE(GameReadsAnything());
    }
    // The overlay sees the back key with no lift around the call, though the game's own queries
    // read nothing.
    EXPECT_TRUE(overlay.BackPressed());
    // The back key puts a panel away that asks for it; then the game reads its input again.
    Frame();
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(ServiceOverlay::AnyUp());
    // Clears the earlier presses, so the next ones count as new rather than as keys still held
    // down.
    Input::Reset();
    PressEverything();
    EXPECT_TRUE(GameReadsAnything());
}

TEST_F(Overlays, OnlyTheTopmostPopupHearsTheBackKey) {
    ServiceOverlay& lower = GameObject::Create("lower").AddComponent<ServiceOverlay>();
    // Created last, this one is on top.
    ServiceOverlay& upper = GameObject::Create("upper").AddComponent<ServiceOverlay>();
    Input::QueueKey(Key::Escape, true);
    Input::BeginFrame();
    EXPECT_TRUE(upper.BackPressed());
    EXPECT_FALSE(lower.BackPressed());
    // Asking about the back key closes nothing by itself, so both are still up.
    EXPECT_EQ(ServiceOverlay::count(), 2);
}

TEST_F(Overlays, AWebPageButtonIsHiddenWithoutAnAddressAndOpensHttpPagesOnly) {
    std::vector<std::string> opened;
    WebPage::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    GameObject& hidden = GameObject::Create("game page");
    // This button gets neither a setting nor a path, so it has no address to open.
    hidden.AddComponent<WebPageButton>();
    Settings::Set("publisherSite", "https://publisher.example");
    GameObject& shown = GameObject::Create("privacy");
    WebPageButton& privacy = shown.AddComponent<WebPageButton>();
    privacy.setting = "publisherSite";
    privacy.path = "/privacy-policy";
    // The buttons settle whether they show during a frame, so one has to run before the checks.
    Frame();
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(shown.activeSelf());
    privacy.Open();
    // The address is looked up on each Open, so the change counts at once. It no longer leads to
    // an http page, and the list below stays at one entry.
    Settings::Set("publisherSite", "file:///etc");
    privacy.Open();
    EXPECT_EQ(opened, std::vector<std::string>{"https://publisher.example/privacy-policy"});
    // The recording opener refers to the local list, so one that captures nothing replaces it.
    WebPage::SetOpener([](const std::string&) { return false; });
}

TEST_F(Overlays, ALinkOpensItsPageInTheBrowserOnceTheGameIsSetUp) {
    std::vector<std::string> opened;
    WebPage::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Installing the hooks is what leads a Link to the web page opener set above.
    ServiceHooks::Install();
    GameObject& object = GameObject::Create("link");
    Link& link = object.AddComponent<Link>();
    // The same link tries both addresses in turn, and only the https one may reach the opener.
    for (const char* url : {"https://publisher.example/", "file:///etc/passwd"}) {
        link.url = url;
        link.OpenUrl();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://publisher.example/"});
    // The installed hooks would outlast this test, so they are taken out one by one.
    Link::SetOpener({});
    ServiceCards::showError = nullptr;
    ServiceCards::showMessage = nullptr;
    IAPManager::startShowingChests = nullptr;
    WebPage::SetOpener([](const std::string&) { return false; });
}

}  // namespace
