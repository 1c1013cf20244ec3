/*
 * Joins a setting and a path into an address and opens it through WebPage. The address is built
 * anew on each call, so a press uses the setting as it is then.
 */
#include "services/web_page_button.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/settings.h"
#include "services/web_page.h"

void WebPageButton::Describe(Type<WebPageButton>& type) {
    type.Base<Component>()
        .Field("setting", &WebPageButton::setting)
        .Field("path", &WebPageButton::path)
        .Property("address", &WebPageButton::address)
        .Action("Open", &WebPageButton::Open);
}

std::string WebPageButton::address() const {
    std::string site = Settings::GetString(setting);
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site.empty() ? std::string() : site + path;
}

void WebPageButton::Open() {
    const std::string page = address();
    if (!page.empty()) WebPage::Open(page);
}

void WebPageButton::Started() {
    // Checked at start; nothing here switches the object on again if the setting is filled in
    // later.
    if (address().empty()) gameObject().SetActive(false);
}
