#pragma once
// The platform-service component types that content can name, and the hooks they fill in below them.

namespace Services {

/// Describes every service type, so that the loader finds each by its name, and connects the application object's
/// advert-watch event to the analytics.
void DescribeTypes();

}  // namespace Services
