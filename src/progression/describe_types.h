#pragma once
// Describes the progression's types and wires it into the floors below: the components that content places, the
// saved state and the selected hero's record as scripts reach them ("Save.currency", "CharacterStats.xp"), and the
// save upgrade that the scene start-up step runs.

namespace Progression {
void DescribeTypes();
}
