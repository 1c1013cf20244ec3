/*
 * Checks how a relative path is looked up through several root folders. The fixture lays out two
 * roots, with some files in both and some in one, and the tests compare contents or full paths to
 * tell which root answered. The roots are shared by the whole process, so they are cleared before
 * and after each test.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

/// A source root and a baked root laid over it.
class ResourcesTest : public ::testing::Test {
protected:
    fs::path top = DataFolder::MakeTemporary();
    fs::path source = top / "assets";
    fs::path baked = top / "build-assets";

    void SetUp() override {
        Put(source / "levels/one.txt", "source one");
        Put(source / "levels/two.txt", "source two");
        Put(source / "levels/notes.md", "");
        Put(source / "models/hero.yaml", "source model");
        Put(baked / "levels/one.txt", "baked one");
        Put(baked / "levels/three.txt", "baked three");
        Put(baked / "models/hero.mesh", "baked mesh");
        Put(source / "old woman quips/greeting", "hello");
        // A real file outside both roots, so a path that climbed out would find something to read.
        Put(top / "secret.txt", "outside");
        Resources::ClearRoots();
        // The order matters: the root added last is searched first.
        Resources::AddRoot(source);
        Resources::AddRoot(baked);
    }
    void TearDown() override { Resources::ClearRoots(); }

    // ASSERT macros return without a value, so this has to be a void function.
    static void Put(const fs::path& path, std::string_view text) {
        ASSERT_TRUE(Files::CreateFolders(path.parent_path()));
        ASSERT_TRUE(Files::WriteAtomic(path, text));
    }
};

TEST_F(ResourcesTest, LaterRootWins) {
    EXPECT_EQ(Resources::LoadText("levels/one.txt"), "baked one");
    EXPECT_EQ(Resources::LoadText("levels/two.txt"), "source two");
    EXPECT_EQ(Resources::LoadText("levels/one", {".txt"}), "baked one");
    EXPECT_EQ(Resources::LoadText("old woman quips/greeting"), "hello");
    EXPECT_FALSE(Resources::Find("levels/four.txt"));
}

TEST_F(ResourcesTest, ExtensionsAreTriedInOrderWithinARoot) {
    // The baked root is searched first, with every extension, before the source root.
    EXPECT_EQ(Resources::Find("models/hero", {".yaml", ".mesh"}), baked / "models/hero.mesh");
    // The baked root has no hero.yaml, so the search falls through to the source root.
    EXPECT_EQ(Resources::Find("models/hero", {".yaml"}), source / "models/hero.yaml");
    auto bytes = Resources::LoadBytes("models/hero", {".mesh"});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "baked mesh");
}

TEST_F(ResourcesTest, ListMergesRootsByName) {
    // one.txt is in both roots but listed once. Names lose the extension when one is asked for and
    // keep it when the filter is empty.
    EXPECT_EQ(Resources::List("levels", ".txt"), (std::vector<std::string>{"one", "three", "two"}));
    EXPECT_EQ(Resources::List("levels/", "txt"), (std::vector<std::string>{"one", "three", "two"}));
    EXPECT_EQ(Resources::List("levels", ""), (std::vector<std::string>{"notes.md", "one.txt", "three.txt", "two.txt"}));
    EXPECT_TRUE(Resources::List("nowhere", ".txt").empty());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    for (const char* path : {"../secret.txt", "levels/../../secret.txt", "levels/..", "/etc/passwd", "levels\\one.txt",
                             "", "levels//one.txt", "./levels/one.txt", "C:/secret.txt"}) {
        LogCapture log;
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        // Both calls above refuse the path, yet one error is expected, so just one of them may
        // log.
        EXPECT_EQ(log.Count(LogKind::Error), 1) << path;
    }
    LogCapture log;
    EXPECT_TRUE(Resources::List("..", ".txt").empty());
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    // Two dots are refused as a whole segment but not inside a name such as a..b, and a single
    // slash at the end is allowed.
    for (const char* path : {"levels/one.txt", "skins/Ninja/", "old woman quips/greeting", "a..b/c"}) {
        EXPECT_TRUE(Resources::IsSafePath(path)) << path;
    }
}

}  // namespace
