#pragma once
// Opens a web page in the system's browser, through SDL and never through a shell, for http and https addresses
// only. The game's addresses are settings: "publisherSite" (the publisher's home page; its privacy policy is at
// "/privacy-policy" under it) and "gameWebPage". A button whose address is not set is hidden.

#include <functional>
#include <string>

namespace WebPage {

/// Opens the address; false, logged, for another scheme or when the system refuses.
bool Open(const std::string& url);
/// Whether the address is http or https.
bool Openable(const std::string& url);

/// The publisher's privacy-policy page; empty when "publisherSite" is not set.
std::string PrivacyPolicy();

/// What opens a page; by default SDL's. Tests and the drive tool replace it so that no browser starts.
void SetOpener(std::function<bool(const std::string& url)> opener);
/// The last address opened (for tests).
const std::string& lastOpened();

}  // namespace WebPage
