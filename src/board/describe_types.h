#pragma once
// The board's component types that content can name.

namespace Board {

/// Describes every board type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Board
