/*
 * Checks how a recipe's text becomes effect variants and which lines are refused. Each test builds
 * a Tree, because the parser is given both the folder that relative paths start from and the root
 * they must stay under. A refusal arrives as a BakeError, and the tests look for a fragment of its
 * message rather than the whole of it.
 */
#include "bake/effect_recipe.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bake/bake_error.h"
#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

// The folder is built from the root, so root must stay declared first: members are initialised in
// declaration order. The root sits one level below the temporary folder, which leaves room beside
// it for things outside the tree.
struct Tree {
    fs::path root = DataFolder::MakeTemporary() / "assets";
    fs::path folder = root / "sounds";
    Tree() { fs::create_directories(folder); }
};

std::vector<std::vector<std::string>> Words(const std::vector<Bake::EffectVariant>& variants) {
    std::vector<std::vector<std::string>> words;
    for (const auto& v : variants) words.push_back(v.words);
    return words;
}

TEST(EffectRecipe, EachLineIsAVariant) {
    Tree tree;
    auto variants = Bake::ParseEffectRecipe(
        "# coin\n"
        "synth 0.12 square 880 fade 0 0.12 0.1 gain -6\n"
        "\n"
        "  synth 0.1 sine 660 \\\n"
        "\tgain -9   # softer\n"
        "synth 0.05 square 600 gain -6 : synth 0.05 square 900 gain -6\r\n",
        tree.folder, tree.root);
    // The comment and the blank line give no variant, the backslash joins its line to the next,
    // and the trailing comment and the carriage return are dropped. A colon stays a word of its
    // own within one variant.
    EXPECT_EQ(Words(variants),
              (std::vector<std::vector<std::string>>{
                  {"synth", "0.12", "square", "880", "fade", "0", "0.12", "0.1", "gain", "-6"},
                  {"synth", "0.1", "sine", "660", "gain", "-9"},
                  {"synth", "0.05", "square", "600", "gain", "-6", ":", "synth", "0.05", "square", "900", "gain", "-6"},
              }));
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[0].line, 2);
    EXPECT_EQ(variants[1].line, 4);
    EXPECT_EQ(variants[2].line, 6);

    // The index counts from 0 but the names count from 1: index 0 gets no number, index 1 gets 2
    // and index 9 gets 10.
    EXPECT_EQ(Bake::VariantOutput("sounds/coin.sox", 0), "sounds/coin.wav");
    EXPECT_EQ(Bake::VariantOutput("sounds/coin.sox", 1), "sounds/coin 2.wav");
    EXPECT_EQ(Bake::VariantOutput("coin.sox", 9), "coin 10.wav");
}

TEST(EffectRecipe, RefusesWhatReachesPastTheTree) {
    Tree tree;
    fs::create_directories(tree.root.parent_path() / "outside");
    // A path through this link is spelled as if it were inside the tree, so only resolving the
    // link shows that it leads out.
    fs::create_symlink(tree.root.parent_path() / "outside", tree.folder / "link");
    struct Case {
        const char* recipe;
        const char* says;
    };
    const Case cases[] = {
        {"synth 1 sine 440 fir ../../secret.txt", "names a file outside"},
        {"synth 1 sine 440 fir /etc/passwd", "names a file outside"},
        {"synth 1 sine 440 fir ~/coefficients", "names a file outside"},
        {"synth 1 sine 440 fir ../..", "names a file outside"},
        {"synth 1 sine 440 fir link/coefficients", "names a file outside"},
        {"synth 1 sine 440 fir |cat", "would run a command"},
        {"../../out.wav synth 1 sine 440", "not an effect"},
        {"/tmp/x.wav", "not an effect"},
        {"--effects-file x", "not an effect"},
        {"synth 1 sine 440 : other.wav", "not an effect"},
        {"synth 1 sine 440 : spectrogram -o x.png", "writes a picture"},
        {"ladspa cmt.so", "loads a library"},
        {"synth 1 sine 440 gain -3 newfile", "starts another output"},
        {"synth 1 sine 440 :", "no effect after"},
        {": synth 1 sine 440", "no effect before"},
        {"# only a comment\n", "no line of effects"},
    };
    for (const Case& c : cases) {
        try {
            Bake::ParseEffectRecipe(c.recipe, tree.folder, tree.root);
            ADD_FAILURE() << "not refused: " << c.recipe;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.recipe << ": " << error.what();
        }
    }
}

TEST(EffectRecipe, APathInsideTheTreeIsGivenWhole) {
    Tree tree;
    fs::create_directories(tree.root / "filters");
    std::ofstream(tree.root / "filters/soft.txt") << "0.5 0.5\n";
    auto variants = Bake::ParseEffectRecipe("synth 1 noise gain -9 fir ../filters/soft.txt", tree.folder, tree.root);
    ASSERT_EQ(variants.size(), 1u);
    // The path was written relative to sounds, yet the variant carries it absolute and resolved,
    // so it does not depend on the folder the tool runs in.
    EXPECT_EQ(variants[0].words.back(), fs::weakly_canonical(tree.root / "filters/soft.txt").string());
}

TEST(EffectRecipe, NamesTheLineOfARefusal) {
    Tree tree;
    try {
        Bake::ParseEffectRecipe("synth 1 sine 440 gain -6\n\nsynth 1 sine 440 \\\n  fir /etc/passwd\n", tree.folder,
                                tree.root);
        FAIL() << "the path was not refused";
    } catch (const Bake::BakeError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("line 3: ")) << error.what();
    }
}

}  // namespace
