#pragma once
// The interface widgets that content can name.

namespace Widgets {

/// Describes every widget type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace Widgets
