#pragma once
// The results screen's component types that content can name.

namespace Results {

/// Describes every results type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Results
