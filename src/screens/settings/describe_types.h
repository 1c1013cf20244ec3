#pragma once
// The settings panel's component types, described for content.

namespace SettingsMenu {
void DescribeTypes();
}
