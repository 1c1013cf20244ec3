#pragma once
// A button that opens one of the game's web pages, named by its setting ("publisherSite", "gameWebPage"). While the
// setting is empty the button's object is hidden.

#include <string>

#include "platform/scene/component.h"

class WebPageButton : public Component {
public:
    static void Describe(Type<WebPageButton>& type);

    /// The setting that holds the address.
    std::string setting = "gameWebPage";
    /// Added to the address ("/privacy-policy"); empty for none.
    std::string path;

    /// The page's address; empty while the setting is.
    std::string address() const;
    /// Opens the page; wire the button's onClick here.
    void Open();

    void Started() override;
};
