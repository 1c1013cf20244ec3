#pragma once
// The chest component types that content can name.

namespace Chests {

/// Describes every chest type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Chests
