/*
 * Sends each link's address through one opener shared by all links.
 */
#include "screens/widgets/link.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace {
// Built on first use, so SetOpener works however early it is called.
Link::Opener& TheOpener() {
    static Link::Opener opener;
    return opener;
}
}  // namespace

void Link::Describe(Type<Link>& type) {
    type.Base<Component>().Field("url", &Link::url).Action("OpenUrl", &Link::OpenUrl);
}

void Link::SetOpener(Opener opener) { TheOpener() = std::move(opener); }

void Link::OpenUrl() {
    Log::Info("open url: " + url);
    if (const Opener& open = TheOpener()) open(url);
}
