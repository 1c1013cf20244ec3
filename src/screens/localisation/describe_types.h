#pragma once
// The localisation component types that content can name.

namespace Localisation {

/// Describes every localisation type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Localisation
