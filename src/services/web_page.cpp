/*
 * Checks an address, records it and hands it to a replaceable opener function, which by default
 * asks SDL. The address is recorded before the opener runs, so lastOpened also returns one that
 * the opener refused; an address that fails the scheme check leaves the record as it was.
 */
#include "services/web_page.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/storage/settings.h"

namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Error("[WebPage] the system did not open " + url + ": " + SDL_GetError());
        return false;
    };
    return opener;
}

std::string opened;

}  // namespace

bool WebPage::Openable(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (head.starts_with("https://") && url.size() > 8) || (head.starts_with("http://") && url.size() > 7);
}

bool WebPage::Open(const std::string& url) {
    if (!Openable(url)) {
        Log::Error("[WebPage] only http and https pages are opened, not \"" + url + "\"");
        return false;
    }
    opened = url;
    Log::Info("[WebPage] opening " + url);
    return Opener()(url);
}

std::string WebPage::PrivacyPolicy() {
    std::string site = Settings::GetString("publisherSite");
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site.empty() ? std::string() : site + "/privacy-policy";
}

void WebPage::SetOpener(std::function<bool(const std::string& url)> opener) { Opener() = std::move(opener); }

const std::string& WebPage::lastOpened() { return opened; }
