#pragma once
// Registers the scene controllers' component types with the content reader.

namespace Scenes {
void DescribeTypes();
}
