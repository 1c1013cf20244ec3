/*
 * Checks reading, whole-file replacement, listing and removal on real files, each test in a fresh
 * temporary folder. Where messages matter, a LogCapture is created after the setup writes, so it
 * holds just what the calls under test log. Listings go through Names, which drops the folder part
 * and keeps the order, so a comparison also checks the sorting.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    return names;
}

TEST(Files, TextAndBytesRoundTrip) {
    fs::path folder = DataFolder::MakeTemporary();
    const std::string text = "first line\nsecond: \xc3\xa9\n";
    ASSERT_TRUE(Files::WriteAtomic(folder / "a.txt", text));
    EXPECT_EQ(Files::ReadText(folder / "a.txt"), text);

    // Zeros would end a C string and 10 and 13 are line-break bytes, so this round trip holds only
    // if nothing is cut or converted.
    Files::Bytes bytes = {0, 1, 255, 0, 10, 13};
    ASSERT_TRUE(Files::WriteAtomic(folder / "b.bin", bytes));
    EXPECT_EQ(Files::ReadBytes(folder / "b.bin"), bytes);

    // An empty file must come back as a present, empty text; a missing one gives no value at all.
    ASSERT_TRUE(Files::WriteAtomic(folder / "a.txt", std::string_view()));
    EXPECT_EQ(Files::ReadText(folder / "a.txt"), "");
}

TEST(Files, MissingFileIsNoErrorButAFolderIs) {
    fs::path folder = DataFolder::MakeTemporary();
    LogCapture log;
    EXPECT_FALSE(Files::ReadText(folder / "missing.txt"));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(Files::ReadBytes(folder));
    EXPECT_TRUE(log.Has(LogKind::Error, {folder.string()}));
}

// Fails each system call of a replacement in turn: the file is always the old one or the new one, whole, and no
// temporary file is left behind.
TEST(Files, EveryFailedStepLeavesAWholeFile) {
    fs::path folder = DataFolder::MakeTemporary();
    fs::path path = folder / "save.bin";
    const std::string old = "the old contents";
    // The two contents differ in length, 16 bytes against 100000, so a partly written file equals
    // neither.
    const std::string replacement(100000, 'n');
    int failedSteps = 0;
    // There is no upper bound: the loop ends at the first step number past the last system call,
    // when nothing fails and the write succeeds.
    for (int step = 1;; ++step) {
        // A failure after the rename leaves the new contents in place, so each round first puts
        // the old ones back.
        ASSERT_TRUE(Files::WriteAtomic(path, old));
        LogCapture log;
        Files::FailStepForTests(step);
        bool written = Files::WriteAtomic(path, replacement);
        // Disarmed before the read and the listing, so the injected failure cannot reach them.
        Files::FailStepForTests(0);
        auto now = Files::ReadText(path);
        ASSERT_TRUE(now);
        EXPECT_TRUE(*now == old || *now == replacement) << "step " << step;
        EXPECT_EQ(Names(Files::List(folder)), std::vector<std::string>{"save.bin"}) << "step " << step;
        if (written) {
            EXPECT_EQ(*now, replacement);
            break;
        }
        ++failedSteps;
        EXPECT_TRUE(log.Has(LogKind::Error, {path.string(), "Input/output error"})) << "step " << step;
    }
    EXPECT_GE(failedSteps, 7);  // create, write, flush, close, rename, open and flush the folder
}

TEST(Files, WriteUnderAFileFailsAndSaysWhy) {
    fs::path folder = DataFolder::MakeTemporary();
    ASSERT_TRUE(Files::WriteAtomic(folder / "plain", "kept"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(folder / "plain" / "inner.txt", "x"));
    EXPECT_TRUE(log.Has(LogKind::Error, {(folder / "plain" / "inner.txt").string(), "Not a directory"}));
    EXPECT_EQ(Files::ReadText(folder / "plain"), "kept");
    EXPECT_EQ(Names(Files::List(folder)), std::vector<std::string>{"plain"});
}

TEST(Files, ListsSortedByExtensionAndSkipsFolders) {
    fs::path folder = DataFolder::MakeTemporary();
    // Sorting goes by byte value, so the capital C (67) comes before a (97).
    for (const char* name : {"b.txt", "a.txt", "c.yaml", "a.txt.bak", "C.txt"}) Files::WriteAtomic(folder / name, "");
    // d.txt matches the extension but is a folder, so the filtered lists and the count of five
    // must leave it out.
    ASSERT_TRUE(Files::CreateFolders(folder / "d.txt" / "deeper"));
    std::vector<std::string> texts = {"C.txt", "a.txt", "b.txt"};
    EXPECT_EQ(Names(Files::List(folder, ".txt")), texts);
    EXPECT_EQ(Names(Files::List(folder, "txt")), texts);
    EXPECT_EQ(Files::List(folder).size(), 5u);
    EXPECT_TRUE(Files::List(folder / "missing", ".txt").empty());
}

TEST(Files, RemoveCountsAMissingFileAsGone) {
    fs::path folder = DataFolder::MakeTemporary();
    Files::WriteAtomic(folder / "x", "1");
    EXPECT_TRUE(Files::Exists(folder / "x"));
    EXPECT_TRUE(Files::Remove(folder / "x"));
    EXPECT_FALSE(Files::Exists(folder / "x"));
    EXPECT_TRUE(Files::Remove(folder / "x"));
    Files::WriteAtomic(folder / "y", "1");
    LogCapture log;
    EXPECT_FALSE(Files::Remove(folder));  // not empty
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

TEST(DataFolder, TemporaryFoldersAreFreshAndSetCreatesTheFolder) {
    fs::path a = DataFolder::MakeTemporary();
    fs::path b = DataFolder::MakeTemporary();
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_TRUE(fs::is_empty(a));
    // Neither nested nor data exists yet, so Set has to create both levels.
    DataFolder::Set(a / "nested" / "data");
    EXPECT_EQ(DataFolder::Path(), a / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(DataFolder::Path()));
}

}  // namespace
