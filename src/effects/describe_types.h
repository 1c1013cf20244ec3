#pragma once
// The visual-effect component types that content can name.

namespace Effects {

/// Describes every effect type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Effects
