#pragma once
// Describes the run's component types, so that content can name them before any is made.

namespace Run {
void DescribeTypes();
}
