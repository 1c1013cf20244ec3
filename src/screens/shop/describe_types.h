#pragma once
// The shop's component types that content can name.

namespace ShopTypes {

/// Describes every shop type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace ShopTypes
