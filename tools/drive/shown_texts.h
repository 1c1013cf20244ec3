#pragma once
// The texts that the interface shows now, for the drive tool's "text" test: every active, enabled Text under an
// enabled canvas that draws (its alpha and its groups' above 0, not the hidden graphic of a mask) something (at least
// one glyph) where it can be seen (on the screen for an overlay, inside its masks), as the characters it shows:
// markup left out, lines cut by truncation left out, and runs of blanks and line breaks as one blank.

#include <string>
#include <vector>

namespace ShownTexts {

/// In drawing order: overlays by rising sorting order, then world canvases. Lays out the canvases first.
std::vector<std::string> All();

}  // namespace ShownTexts
