#pragma once
// Describes the specials and the summoned creatures, so that content can name them.

namespace Run {
void DescribeSpecials();
}
