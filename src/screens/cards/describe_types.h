#pragma once
// The card component types that content can name.

namespace Cards {

/// Describes every card type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Cards
