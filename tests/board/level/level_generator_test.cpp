/*
 * Runs the level generator against a real board and player in a small world and checks which
 * sections end up on which rows. Most tests save level files to a folder, let the generator load
 * them, then move the player and step the generator to make the board grow. A section is
 * recognised by the type of cell in its middle column, which is why the helpers give start
 * sections and drawn sections different types. Random seed, clock, resource roots and the level-up
 * callback are shared state, so they are set for a test and, where they could outlast it, put
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/game_board.h"
#include "board/level/level_generator.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "board/view/game_board_view.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace {

namespace fs = std::filesystem;

/// A section of `length` rows whose middle column holds one cell of `type`, kept with chance 1.
std::shared_ptr<BoardSectionV2> Section(const std::string& name, int length, Cell::Type type, float weighting = 1,
                                        bool canShiftX = false) {
    auto section = std::make_shared<BoardSectionV2>(name, length);
    section->SetWeighting(weighting);
    section->canShiftX = canShiftX;
    // With chance 1 no cell is left out at random, so each row of the section can be recognised on
    // the board.
    for (int row = 0; row < length; ++row) section->Set({1, row}, std::make_shared<Cell>(type, 1.0f));
    return section;
}

// The start section is 4 rows of EmptyTarget, a type the drawn sections in these tests do not use.
// The length counts the level's rows and is independent of how many rows its sections have.
std::shared_ptr<LevelV2> Level(const std::string& name, int length) {
    auto level = std::make_shared<LevelV2>(name, length, 0);
    level->startSection = Section("start", 4, Cell::Type::EmptyTarget);
    return level;
}

class LevelGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run side by side in processes of their own: each has a folder of its own.
        folder = fs::temp_directory_path() / (std::string("quillmoor-level-generation-") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        // A fixed seed makes the draws repeatable from run to run; one test seeds again with the
        // same 7 to get the same board.
        Random::Seed(7);
        fs::remove_all(folder);
        fs::create_directories(folder);
        GameObject& boardObject = GameObject::Create("board");
        boardObject.SetTag("board");
        // The object is switched off while the board is added and its width set, so that the board
        // already has a width of 3 when it is switched on.
        boardObject.SetActive(false);
        board = &boardObject.AddComponent<GameBoardInfinite>();
        board->width = 3;
        boardObject.SetActive(true);
        GameObject& playerObject = GameObject::Create("player");
        player = &playerObject.AddComponent<Piece>();
        Piece::SetBoard(board);
        generator = &GameObject::Create("generator").AddComponent<LevelGenerator>();
        generator->board = board;
        // The callback reads the flag whenever it is called, so a test can turn levelledUp on
        // halfway through. It holds a pointer to this fixture and must be cleared in TearDown.
        LevelGenerator::anyCharacterLevelledUp = [this] { return levelledUp; };
    }
    void TearDown() override {
        LevelGenerator::anyCharacterLevelledUp = nullptr;
        // The chest test installs a clock that refers to one of its local variables, so the clock
        // must not stay in place after the test.
        WallClock::Reset();
        fs::remove_all(folder);
    }

    // Loads the level files and lays the first rows, so the levels have to be saved before this is
    // called.
    void Start(int lookahead, bool tutorial = false) {
        generator->lookahead = lookahead;
        generator->Initialize(player, tutorial, folder.string());
    }
    /// The type in the middle column of a board row, or -1 for an empty cell.
    int MiddleType(int row) const {
        const Cell* cell = board->At(1, row);
        return cell ? static_cast<int>(cell->type) : -1;
    }
    // Only moves the player, along z by whole rows. The board does not grow until
    // generator->Step() is called.
    void Place(int row) { player->transform().SetPosition(Vec3(0, 0, static_cast<float>(row) * board->cellSize)); }

    World world;
    fs::path folder;
    GameBoardInfinite* board = nullptr;
    Piece* player = nullptr;
    LevelGenerator* generator = nullptr;
    bool levelledUp = false;
};

// A is 5 rows and B 10, so a round takes 15 rows and level numbers keep counting up from one round
// to the next.
TEST_F(LevelGeneration, RowsMapToLevelsInNameOrderRoundAndRound) {
    // Saved out of order: the generator sorts by name.
    auto b = Level("B", 10);
    b->sections.push_back(Section("b", 6, Cell::Type::Coin));
    b->Save(folder);
    auto a = Level("A", 5);
    a->sections.push_back(Section("a", 6, Cell::Type::Enemy));
    a->Save(folder);
    Start(10);
    ASSERT_EQ(generator->levels.size(), 2u);
    EXPECT_EQ(generator->levels[0]->name, "A");

    struct Row {
        int row, level;
        float progress;
    };
    // Row 14 is in B, 9 rows into its 10, hence 0.9. Row 3001 is 200 full rounds (3000 rows, 400
    // levels) and one row more, so it is level 400 with progress 1 / 5 = 0.2. A row before the
    // start gives level -1.
    const Row rows[] = {{-1, -1, 0}, {0, 0, 0},     {4, 0, 0.8f}, {5, 1, 0},     {7, 1, 0.2f}, {14, 1, 0.9f},
                        {15, 2, 0},  {19, 2, 0.8f}, {20, 3, 0},   {29, 3, 0.9f}, {30, 4, 0},   {3001, 400, 0.2f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(generator->GetLevelIndexForRow(r.row), r.level);
        EXPECT_FLOAT_EQ(generator->GetLevelProgressForRow(r.row), r.progress);
    }
    // The reverse direction, from a level to its first row: level 401 is 200 rounds plus A, so
    // 3000 + 5 = 3005.
    const std::pair<int, int> starts[] = {{0, 0}, {1, 5}, {2, 15}, {3, 20}, {4, 30}, {401, 3005}};
    for (auto [level, row] : starts) EXPECT_EQ(generator->GetEstimatedRowIndex(level), row) << level;
}

TEST_F(LevelGeneration, WholeSectionsAreLaidUntilTheLookAheadIsReached) {
    auto level = Level("A", 1000);
    level->sections.push_back(Section("six", 6, Cell::Type::Coin));
    level->Save(folder);
    // The possible totals are 4, 10, 16, 22 and so on. A look-ahead of 10 is met exactly by 10
    // rows, while 11 needs another whole section and gives 16.
    const std::pair<int, int> cases[] = {{4, 4}, {5, 10}, {10, 10}, {11, 16}, {16, 16}, {17, 22}};
    for (auto [lookahead, rows] : cases) {
        SCOPED_TRACE(lookahead);
        // Board and row counter have to be reset together, because the counter says where the next
        // section goes and whether the start section is due.
        board->Clear();
        generator->rowsGenerated = 0;
        Start(lookahead);
        EXPECT_EQ(generator->rowsGenerated, rows);
        EXPECT_EQ(board->rowCount(), rows);
        EXPECT_EQ(MiddleType(0), static_cast<int>(Cell::Type::EmptyTarget)) << "the start section comes first";
        if (rows > 4) {
            EXPECT_EQ(MiddleType(4), static_cast<int>(Cell::Type::Coin));
        }
    }
    // The player moving on grows the board on the next frame.
    Place(13);
    generator->Step();
    EXPECT_EQ(generator->rowsGenerated, 34);
    EXPECT_EQ(board->GetLevelAtRow(33)->name, "A");
}

TEST_F(LevelGeneration, ALevelStartsWithItsStartSectionAndThePortalJumpsToOne) {
    // Each level is 8 rows long, exactly its start section plus one drawn section, so the level
    // borders fall on multiples of 8.
    for (const char* name : {"A", "B", "C", "D"}) {
        auto level = Level(name, 8);
        level->sections.push_back(Section(std::string(name) + " drawn", 4, Cell::Type::Coin));
        level->Save(folder);
    }
    Start(24);
    // A: start 0..3, drawn 4..7; B: start 8..11, drawn 12..15; C: start 16..19, drawn 20..23.
    const std::pair<int, const char*> expected[] = {{0, "A"}, {4, "A"}, {8, "B"}, {12, "B"}, {16, "C"}, {20, "C"}};
    for (auto [row, name] : expected) {
        EXPECT_EQ(board->GetLevelAtRow(row)->name, name) << row;
        EXPECT_EQ(MiddleType(row), static_cast<int>(row % 8 == 0 ? Cell::Type::EmptyTarget : Cell::Type::Coin)) << row;
    }
    // The portal: the next section laid is the first of level 5 (B, the second round).
    generator->SetSkippedRows(generator->GetEstimatedRowIndex(5) - generator->rowsGenerated);
    // Level 5 begins at level row 32 + 8 = 40 and 24 rows are laid, so 16 level rows are skipped.
    // The board itself has no gap: its next row is still 24. From row 10 the look-ahead reaches
    // 34, so this step has to lay more.
    Place(10);
    generator->Step();
    EXPECT_EQ(board->GetLevelAtRow(24)->name, "B");
    EXPECT_EQ(MiddleType(24), static_cast<int>(Cell::Type::EmptyTarget));
}

TEST_F(LevelGeneration, SkippingToALevelLaysItsStartNextWhetherItComesStraightOnOrLaterInTheRound) {
    for (const char* name : {"A", "B", "C", "D"}) {
        auto level = Level(name, 8);
        level->sections.push_back(Section(std::string(name) + " drawn", 4, Cell::Type::Coin));
        level->Save(folder);
    }
    Start(24);
    // Rows 0..23 hold A, B and C. D comes next anyway; then, from row 36 (A's drawn section of the second round),
    // B's start is four level rows on.
    struct Step {
        const char* name;
        int playerRow, firstRow, skipRows;
    };
    // The second entry depends on the first: a player at row 10 needs 34 rows, which D (24 to 31)
    // and A's start (32 to 35) bring to 36. B's start is level row 40, hence the skip of 4.
    for (Step step : {Step{"D", 10, 24, 0}, Step{"B", 22, 36, 4}}) {
        generator->SkipToLevel(step.name);
        // Checked before the step, since laying the next section is what uses the skip.
        EXPECT_EQ(generator->skipRows, step.skipRows) << step.name;
        Place(step.playerRow);
        generator->Step();
        EXPECT_EQ(board->GetLevelAtRow(step.firstRow)->name, step.name);
        EXPECT_EQ(MiddleType(step.firstRow), static_cast<int>(Cell::Type::EmptyTarget)) << step.name << ": its start";
    }
}

TEST_F(LevelGeneration, TheTutorialOpensTheFirstLevelAndNoLevelsMeansNoBoard) {
    auto tutorial = Level("_tutorial", 50);
    tutorial->startSection = Section("start", 6, Cell::Type::Heal);
    tutorial->Save(folder);
    {
        // A separate generator, so that the fixture's own is still unused when Start runs below.
        // The folder holds just the tutorial file at this point, and that file does not count as a
        // level to play.
        LevelGenerator& lonely = GameObject::Create("lonely").AddComponent<LevelGenerator>();
        lonely.board = board;
        std::vector<std::string> errors;
        uint64_t handler = Log::onMessage().Add(
            nullptr, [&](const std::string& text, const std::string&, LogKind) { errors.push_back(text); });
        lonely.Initialize(player, true, folder.string());
        Log::onMessage().Remove(handler);
        EXPECT_EQ(errors, std::vector<std::string>{"no level files found"});
        EXPECT_EQ(board->rowCount(), 0);
        // With no levels loaded the lookup must still answer, without dividing by a round of
        // length 0.
        EXPECT_EQ(lonely.GetLevelIndexForRow(40), 0);
    }
    auto level = Level("A", 20);
    level->sections.push_back(Section("drawn", 4, Cell::Type::Coin));
    level->Save(folder);
    // The tutorial's 6 rows stand in for A's start section. One drawn section of 4 then reaches
    // the look-ahead of 10.
    Start(10, true);
    EXPECT_TRUE(generator->tutorialGenerated);
    EXPECT_EQ(MiddleType(0), static_cast<int>(Cell::Type::Heal));
    EXPECT_EQ(MiddleType(6), static_cast<int>(Cell::Type::Coin)) << "level 0 goes on with drawn sections";
    EXPECT_EQ(board->GetLevelAtRow(0)->name, "_tutorial");
    EXPECT_EQ(board->GetLevelAtRow(6)->name, "A");
}

TEST_F(LevelGeneration, BadLevelFilesAreSkippedAndTheOthersPlay) {
    auto level = Level("A", 20);
    level->sections.push_back(Section("drawn", 4, Cell::Type::Coin));
    level->Save(folder);
    auto broken = Level("B", 20);
    broken->environmentType = 9;
    broken->Save(folder);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // generator reads the folder.
    std::ofstream(folder / "C.txt") << "not a level";
    // The board view offers five places: a level in the tenth is refused.
    auto& view = GameObject::Create("view").AddComponent<GameBoardView>();
    // The number of places in the view sets the limit for environments, so 0 to 4 are accepted and
    // B's 9 is not. Saving B did not check this; loading does.
    view.environments.resize(5);
    generator->boardView = &view;
    std::vector<std::string> errors;
    uint64_t handler = Log::onMessage().Add(nullptr, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    Start(10);
    Log::onMessage().Remove(handler);
    ASSERT_EQ(generator->levels.size(), 1u);
    EXPECT_EQ(generator->levels[0]->name, "A");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("B.txt the level's environment 9 is unknown"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("C.txt"), std::string::npos) << errors[1];
    // Only A is left: 4 start rows and two drawn sections of 4 make 12, the first total to reach
    // 10.
    EXPECT_EQ(generator->rowsGenerated, 12);
}

TEST_F(LevelGeneration, BuiltInLevelsComeFromTheResourcesAndKeepTheirStoredNames) {
    // A resource root of its own: levels/first.txt holds a level that calls itself "A"; a broken one is skipped.
    auto level = Level("A", 20);
    level->sections.push_back(Section("drawn", 4, Cell::Type::Coin));
    level->Save(folder / "levels");
    // The file name and the stored name now differ, which shows where the level's name is taken
    // from.
    fs::rename(folder / "levels" / "A.txt", folder / "levels" / "first.txt");
    std::ofstream(folder / "levels" / "broken.txt") << "not a level";
    // The roots are shared by everything that loads resources, so they are emptied before this
    // test adds its own and again when it is done.
    Resources::ClearRoots();
    Resources::AddRoot(folder);
    std::vector<std::string> errors;
    uint64_t handler = Log::onMessage().Add(nullptr, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    // Initialize is called directly, because Start would pass the test folder.
    generator->lookahead = 10;
    generator->Initialize(player, false, "");
    Log::onMessage().Remove(handler);
    Resources::ClearRoots();
    ASSERT_EQ(generator->levels.size(), 1u);
    EXPECT_EQ(generator->levels[0]->name, "A");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Error loading Level at path levels/broken.txt "), std::string::npos) << errors[0];
    EXPECT_EQ(generator->rowsGenerated, 12);
}

TEST_F(LevelGeneration, SectionsAreDrawnByWeightWithTheGamesRandomSource) {
    // Weights 1 : 3 : 0 over many draws of 2-row sections; the start section is 4 rows.
    auto level = Level("A", 1 << 20);
    level->sections.push_back(Section("light", 2, Cell::Type::Coin, 1));
    level->sections.push_back(Section("heavy", 2, Cell::Type::Enemy, 3));
    level->sections.push_back(Section("never", 2, Cell::Type::Hole, 0));
    level->Save(folder);
    // A look-ahead of 8003 is first reached at 8004 rows: the 4 start rows and exactly 4000 draws
    // of 2 rows.
    Start(4 + 2 * 4000 - 1);
    std::map<int, int> drawn;
    // Looks at the first row of each section, so that a draw is counted once and not twice.
    for (int row = 4; row < generator->rowsGenerated; row += 2) ++drawn[MiddleType(row)];
    EXPECT_EQ(drawn[static_cast<int>(Cell::Type::Hole)], 0);
    const int light = drawn[static_cast<int>(Cell::Type::Coin)], heavy = drawn[static_cast<int>(Cell::Type::Enemy)];
    EXPECT_EQ(light + heavy, 4000);
    // Heavy has 3 of 4 parts of the weight. The spread of that share over 4000 draws is about
    // 0.007, so 0.03 leaves more than four times that.
    EXPECT_NEAR(heavy / 4000.0, 0.75, 0.03);

    // The same seed draws the same board.
    std::vector<int> first;
    for (int row = 0; row < 200; ++row) first.push_back(MiddleType(row));
    // The first board used up random numbers, so the seed has to be set again before the second.
    // Board and row counter start over as well, or the new sections would go on top of the old
    // ones.
    Random::Seed(7);
    board->Clear();
    generator->rowsGenerated = 0;
    Start(199);
    for (int row = 0; row < 200; ++row) EXPECT_EQ(MiddleType(row), first[static_cast<size_t>(row)]) << row;
}

TEST_F(LevelGeneration, AChestSectionComesOnlyAfterALevelUpAndOncePerRunWeightedByTheCurve) {
    DateTime now(2026, 12, 29, 12, 0);
    // The clock refers to the variable now, so assigning to it later moves the time for the
    // generator too.
    WallClock::Set([&] { return now; });
    auto level = Level("A", 1 << 20);
    level->sections.push_back(Section("plain", 2, Cell::Type::Coin, 1));
    level->sections.push_back(Section("chest", 2, Cell::Type::Chest, 4));
    level->Save(folder);
    generator->maxChestMinutes = 10;
    generator->chestProbabilityMultiplier = Curve::Linear(0, 1, 1, 3);

    // A chest section fills 2 rows, so the number of rows is halved to count sections.
    auto chests = [this] {
        int count = 0;
        for (int row = 0; row < board->rowCount(); ++row)
            count += MiddleType(row) == static_cast<int>(Cell::Type::Chest);
        return count / 2;
    };
    // The chest has 4 of the 5 parts of the weight, so among nearly 200 draws it would certainly
    // show up if it were allowed.
    Start(400);
    EXPECT_EQ(chests(), 0) << "before any level-up no chest section is drawn";
    EXPECT_EQ(generator->baseChestWeighting, 4);

    // After a level-up, 5 minutes after the last chest: weighting 4 x curve(0.5) = 8; then never again this run.
    levelledUp = true;
    // The time of the last chest is returned by reference and belongs to the class, so it is
    // shared between generators and outlives a run.
    LevelGenerator::PreviousChestTime() = now.AddMinutes(-5);
    // The look-ahead now reaches row 600, which gives 100 more draws. At 8 against 1 the chest
    // comes early, and the remaining draws show that it does not come twice.
    Place(200);
    generator->Step();
    EXPECT_EQ(chests(), 1);
    EXPECT_TRUE(generator->chestGenerated);
    EXPECT_EQ(LevelGenerator::PreviousChestTime(), now);
    EXPECT_FLOAT_EQ(generator->levels[0]->sections[1]->weighting(), 8);

    // Past maxChestMinutes the curve is read at its end: 4 x 3.
    LevelGenerator& next = GameObject::Create("next run").AddComponent<LevelGenerator>();
    next.board = board;
    next.maxChestMinutes = 10;
    next.chestProbabilityMultiplier = Curve::Linear(0, 1, 1, 3);
    next.baseChestWeighting = 4;
    // The last chest was at the old time, so 30 of at most 10 minutes have passed. The ratio of 3
    // is held at 1, where the curve gives 3.
    now = now.AddMinutes(30);
    BoardSectionV2 chest("chest", 2);
    next.AdjustChestSectionWeighting(chest);
    EXPECT_FLOAT_EQ(chest.weighting(), 12);
}

TEST_F(LevelGeneration, OnlySectionsThatMayShiftAreLaidWithAnOffset) {
    // One cell in column 0: the board column it lands in tells the offset (offset o puts column 0 at (3 - o) % 3).
    for (bool shifts : {false, true}) {
        SCOPED_TRACE(shifts);
        BoardSectionV2 section("marked", 1);
        section.canShiftX = shifts;
        section.Set({0, 0}, std::make_shared<Cell>(Cell::Type::Coin, 1.0f));
        std::set<int> columns;
        board->Clear();
        // The board is empty and the section one row long, so the i-th call fills row i and the
        // counter serves as the row index.
        for (int i = 0; i < 60; ++i) {
            // Called directly with no level, so this test needs no level files and no Initialize.
            generator->GenerateSection(section, nullptr);
            for (int c = 0; c < 3; ++c)
                if (board->At(c, i)) columns.insert(c);
        }
        // If the three offsets are equally likely, the chance that 60 draws miss a given column is
        // (2/3) to the power of 60, far below one in a billion.
        EXPECT_EQ(columns, (shifts ? std::set<int>{0, 1, 2} : std::set<int>{0}));
    }
}

}  // namespace
