#pragma once
// Describes every component type of the foundation, so that content can name them before any is made.

namespace Foundation {
void DescribeTypes();
}
