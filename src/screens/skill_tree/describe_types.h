#pragma once
// The skill tree's component types that content can name.

namespace SkillTreeTypes {

/// Describes every skill-tree type, so that the loader finds each by its name.
void DescribeTypes();

}  // namespace SkillTreeTypes
