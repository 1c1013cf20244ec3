/*
 * Requests the type of each skill-tree component, the blank-place marker included, by way of one
 * TypeOf call apiece.
 */
#include "screens/skill_tree/describe_types.h"

#include "platform/scene/type.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_button.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

void SkillTreeTypes::DescribeTypes() {
    TypeOf<SkillTree>();
    TypeOf<SkillTreeButton>();
    TypeOf<SkillTreeBlank>();
    TypeOf<SkillTreeConfirmation>();
}
