#pragma once
// Describes every buff and debuff kind, so that templates can name them.

namespace BuffKinds {
void DescribeTypes();
}
