#pragma once
// The splash scene's component types, described for content.

namespace Splash {
void DescribeTypes();
}
