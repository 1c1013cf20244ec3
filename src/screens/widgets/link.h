#pragma once
// A button's way to open a web page (the publisher's pages, the privacy policy) in the system browser.

#include <functional>
#include <string>

#include "platform/scene/component.h"

class Link : public Component {
public:
    static void Describe(Type<Link>& type);

    using Opener = std::function<void(const std::string& url)>;

    std::string url;

    /// Logs the address and hands it to the opener.
    void OpenUrl();

    /// How addresses reach the browser; the game sets it once at start-up. Without one an address is only logged.
    static void SetOpener(Opener opener);
};
