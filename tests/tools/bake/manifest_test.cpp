/*
 * Checks the record that lets a bake skip sources that have not changed. Decide compares the last
 * manifest with the present tool, fingerprints and outputs, and sorts the sources into those to
 * bake, those unchanged and those gone. The other tests cover the manifest's text form, which has
 * to bring back the same entries for the next comparison to mean anything.
 */
#include "bake/manifest.h"

#include <gtest/gtest.h>

#include <set>

#include "bake/bake_error.h"

namespace {

using Bake::Decide;
using Bake::Fingerprint;
using Bake::Manifest;

const std::string kTool = "quillmoor-bake 1";

// Each entry holds a fingerprint, made of a content hash and a recipe, and then the outputs it
// produced. No case below lists music/gone.abc among its present sources, which is why each
// expects it as gone.
Manifest LastBake() {
    Manifest last{kTool, {}};
    last.sources["sprites/a.svg"] = {{"h1", "sprite 1"}, {"sprites/a.png"}};
    last.sources["sounds/coin.sox"] = {{"h2", "effect 1"}, {"sounds/coin.wav", "sounds/coin 2.wav"}};
    last.sources["music/gone.abc"] = {{"h3", "music 1"}, {"music/gone.ogg", "music/gone.yaml"}};
    return last;
}

TEST(Manifest, RebakesOnlyWhatChanged) {
    struct Case {
        const char* what;
        std::string tool;
        std::map<std::string, Fingerprint> now;
        std::set<std::string> missingOutputs;
        std::vector<std::string> bake, unchanged;
    };
    // The expected lists are in name order, sounds before sprites, because the sources come from a
    // map. A new tool text rebakes everything even when the fingerprints match.
    const std::vector<Case> cases = {
        {"nothing changed",
         kTool,
         {{"sprites/a.svg", {"h1", "sprite 1"}}, {"sounds/coin.sox", {"h2", "effect 1"}}},
         {},
         {},
         {"sounds/coin.sox", "sprites/a.svg"}},
        {"content changed",
         kTool,
         {{"sprites/a.svg", {"h9", "sprite 1"}}, {"sounds/coin.sox", {"h2", "effect 1"}}},
         {},
         {"sprites/a.svg"},
         {"sounds/coin.sox"}},
        {"recipe changed",
         kTool,
         {{"sprites/a.svg", {"h1", "sprite 2"}}, {"sounds/coin.sox", {"h2", "effect 1"}}},
         {},
         {"sprites/a.svg"},
         {"sounds/coin.sox"}},
        {"an output was deleted",
         kTool,
         {{"sprites/a.svg", {"h1", "sprite 1"}}, {"sounds/coin.sox", {"h2", "effect 1"}}},
         {"sounds/coin 2.wav"},
         {"sounds/coin.sox"},
         {"sprites/a.svg"}},
        {"a new source",
         kTool,
         {{"sprites/a.svg", {"h1", "sprite 1"}},
          {"sounds/coin.sox", {"h2", "effect 1"}},
          {"sprites/b.svg", {"h4", "sprite 1"}}},
         {},
         {"sprites/b.svg"},
         {"sounds/coin.sox", "sprites/a.svg"}},
        {"another tool version",
         "quillmoor-bake 2",
         {{"sprites/a.svg", {"h1", "sprite 1"}}, {"sounds/coin.sox", {"h2", "effect 1"}}},
         {},
         {"sounds/coin.sox", "sprites/a.svg"},
         {}},
    };
    for (const Case& c : cases) {
        // The function answers whether an output still exists. The deleted one is the second of
        // coin.sox's two outputs, so looking at the first alone would miss it.
        Bake::Plan plan =
            Decide(LastBake(), c.tool, c.now, [&](const std::string& out) { return !c.missingOutputs.contains(out); });
        EXPECT_EQ(plan.bake, c.bake) << c.what;
        EXPECT_EQ(plan.unchanged, c.unchanged) << c.what;
        EXPECT_EQ(plan.gone, std::vector<std::string>{"music/gone.abc"}) << c.what;
    }
}

TEST(Manifest, AFirstBakeBakesEverything) {
    // The outputs are reported as present, so the decision to bake has to come from the empty
    // manifest.
    Bake::Plan plan = Decide(Manifest{}, kTool, {{"a.svg", {"h", "r"}}}, [](const std::string&) { return true; });
    EXPECT_EQ(plan.bake, std::vector<std::string>{"a.svg"});
    EXPECT_TRUE(plan.gone.empty());
}

TEST(Manifest, RoundTripsThroughItsText) {
    Manifest manifest = LastBake();
    // The colon, the hash sign and the quotes all mean something in YAML, so this entry comes back
    // intact only if the writer quotes them.
    manifest.sources["odd: name #1.svg"] = {{"00ff", "sprite 1: \"quoted\", colon: yes"}, {"odd: name #1.png"}};
    // A source without outputs must keep its entry and not vanish from the text.
    manifest.sources["nothing.sox"] = {{"h5", "effect 1"}, {}};
    Manifest back = Bake::ParseManifest(Bake::FormatManifest(manifest));
    EXPECT_EQ(back.tool, manifest.tool);
    ASSERT_EQ(back.sources.size(), manifest.sources.size());
    for (const auto& [source, entry] : manifest.sources) {
        // Asserted first because the lookups below use operator[], which would quietly insert an
        // empty entry for a missing source.
        ASSERT_TRUE(back.sources.contains(source)) << source;
        EXPECT_EQ(back.sources[source].fingerprint, entry.fingerprint) << source;
        EXPECT_EQ(back.sources[source].outputs, entry.outputs) << source;
    }
    EXPECT_TRUE(Bake::ParseManifest(Bake::FormatManifest(Manifest{kTool, {}})).sources.empty());
}

TEST(Manifest, RefusesMalformedText) {
    // In turn: a list where a map belongs, an entry with only a hash, and YAML that never closes
    // its bracket.
    for (const char* text : {"[1, 2]", "tool: x\nsources:\n  a.svg: {hash: 1}\n", "tool: [\n"}) {
        EXPECT_THROW(Bake::ParseManifest(text), Bake::BakeError) << text;
    }
}

}  // namespace
