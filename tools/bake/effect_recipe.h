#pragma once
// A sound effect's recipe (a .sox source): each line is one variant, the chain of sox effects that makes it out of
// nothing ("synth 0.12 square 880 fade 0 0.12 0.1 gain -6"); "coin.sox" bakes into "coin.wav", "coin 2.wav" and so
// on. '#' starts a comment and a line that ends in '\' goes on on the next. ':' starts a further chain whose sound
// follows the last one's.
//
// What is refused, so that a recipe cannot reach past the tree: a chain that does not start with an effect sox has
// (sox would take the word for a file), the names of the effects that load code or write files of their own (sox
// starts an effect at its name wherever it stands), and any word that names a path leaving the source folder. A word
// names a path when it holds a '/', starts with '~' or is "." or ".."; one inside the tree is resolved from the
// recipe's folder and handed to sox whole. A word starting with '|' (which sox reads as a command) is refused outright.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

struct EffectVariant {
    int line = 0;                    ///< Where it starts in the recipe, from 1.
    std::vector<std::string> words;  ///< The sox effects and their arguments, paths made absolute.
};

/// Parses a recipe found in `folder` inside the source folder `root` (both absolute). Throws BakeError naming the
/// line when a line is refused or the recipe has no variant.
std::vector<EffectVariant> ParseEffectRecipe(std::string_view text, const std::filesystem::path& folder,
                                             const std::filesystem::path& root);

/// The output of the variant `index` (from 0) of the recipe `relative`: "sounds/coin.wav", "sounds/coin 2.wav".
std::string VariantOutput(std::string_view relative, std::size_t index);

}  // namespace Bake
