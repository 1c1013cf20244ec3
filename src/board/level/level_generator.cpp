/*
 * Turns loaded levels into board rows. Initialize fills and sorts the level list, lays one start
 * section and calls Step, which Frame then repeats. Step maps the rows laid so far plus skipRows
 * to a level index, picks a section of that level and passes it to GenerateSection, whose row
 * count is added to rowsGenerated. That counter, skipRows and previousLevelGenerating carry the
 * progress from one call to the next, so Step returns at once until Initialize has filled the
 * list.
 */
#include "board/level/level_generator.h"

#include <algorithm>

#include "board/level/level_file.h"
#include "foundation/core/math_utils.h"
#include "foundation/core/weighting.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

void LevelGenerator::Describe(Type<LevelGenerator>& type) {
    type.Base<Component>()
        .Field("chestProbabilityMultiplier", &LevelGenerator::chestProbabilityMultiplier)
        .Field("maxChestMinutes", &LevelGenerator::maxChestMinutes)
        .Field("lookahead", &LevelGenerator::lookahead)
        .Field("board", &LevelGenerator::board)
        .Field("boardView", &LevelGenerator::boardView)
        .Property("rowsGenerated", [](const LevelGenerator& g) { return g.rowsGenerated; })
        .Property("skipRows", [](const LevelGenerator& g) { return g.skipRows; })
        .Action("SkipToLevel", &LevelGenerator::SkipToLevel);
}

// The static is set on the first call and outlives any one generator. With maxChestMinutes at 10,
// a first call made while adjusting a chest weighting therefore finds about 2 minutes elapsed and
// reads the curve near t = 0.2.
DateTime& LevelGenerator::PreviousChestTime() {
    static DateTime time = DateTime::Now().AddMinutes(-2);
    return time;
}

void LevelGenerator::Initialize(Piece* newPlayer, bool includeTutorial, const std::string& path) {
    player = newPlayer;
    levels.clear();
    const int count = environmentCount();
    // Keeps the tutorial out of the rotation, so it can only be laid as the opening section. A
    // null level, which the path overload of Load returns for an unreadable stream, is dropped
    // here.
    auto take = [this](std::shared_ptr<LevelV2> level) {
        if (!level) return;
        if (level->isTutorial())
            tutorialLevel = std::move(level);
        else
            levels.push_back(std::move(level));
    };
    if (path.empty()) {
        for (const std::string& name : Resources::List(BUILD_LEVELS_PATH, LevelV2::EXTENSION)) {
            const std::string resource = std::string(BUILD_LEVELS_PATH) + "/" + name;
            std::optional<Files::Bytes> bytes = Resources::LoadBytes(resource, {LevelV2::EXTENSION});
            if (!bytes) throw std::runtime_error("cannot read the level resource " + resource);
            // The overload for bytes throws FormatError where the one for paths logs and returns
            // null, so the logging is done here. NotALevel is a separate exception class and
            // leaves Initialize.
            try {
                take(LevelV2::Load(*bytes, count));
            } catch (const LevelFile::FormatError& error) {
                Log::Error("Error loading Level at path " + resource + LevelV2::EXTENSION + " " + error.what());
            }
        }
    } else {
        for (const std::filesystem::path& file : Files::List(path, LevelV2::EXTENSION))
            take(LevelV2::Load(file, count));
    }
    // A tutorial alone does not count: without an ordinary level nothing is laid, and Step has
    // nothing to index.
    if (levels.empty()) {
        Log::Error("no level files found");
        return;
    }
    // Names compare character by character, so "level10" comes before "level2" unless the numbers
    // are padded. Equal names keep their loading order.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->name < b->name; });

    std::shared_ptr<LevelV2> first = levels[0];
    if (includeTutorial && !tutorialGenerated && tutorialLevel) {
        first = tutorialLevel;
        tutorialGenerated = true;
    }
    levelGenerating = first;
    // The opening rows count towards level 0 even when they come from the tutorial: if levels[0]
    // is 30 rows long and the tutorial's start section has 12, drawn sections begin at row 12 and
    // fill the remaining 18.
    rowsGenerated += GenerateSection(*first->startSection, first);
    Step();
}

void LevelGenerator::SkipToLevel(const std::string& name) {
    auto found = std::find_if(levels.begin(), levels.end(), [&](const auto& level) { return level->name == name; });
    if (found == levels.end()) {
        Log::Error("there is no level " + name + " to skip to");
        return;
    }
    const int n = static_cast<int>(levels.size());
    int k = static_cast<int>(found - levels.begin());
    while (GetEstimatedRowIndex(k) < rowsGenerated + skipRows) k += n;
    // The loop has moved k on by whole rounds until its start is not behind the current level row,
    // so skipRows never shrinks. With lengths 10, 20 and 5, 47 rows laid and none skipped, a skip
    // to levels[0] tries starts 0, 35 and 70 and sets skipRows to 23.
    skipRows = GetEstimatedRowIndex(k) - rowsGenerated;
}

int LevelGenerator::environmentCount() const {
    const GameBoardView* view = boardView.get();
    return view ? static_cast<int>(view->environments.size()) : -1;
}

int LevelGenerator::endRow() const {
    Piece* piece = player.get();
    return (piece ? piece->calculatedIndex().y : 0) + lookahead;
}

void LevelGenerator::Step() {
    GameBoardInfinite* target = board.get();
    // Frames may come before Initialize or while the board is inactive; the rows still due are
    // laid by a later call, since the loop works from the counters alone.
    if (!target || !target->gameObject().activeInHierarchy() || !player || levels.empty()) return;
    const int n = static_cast<int>(levels.size());
    while (rowsGenerated < endRow()) {
        // The level is chosen only at section boundaries, so a section may run past its level's
        // end. With a first level of 10 rows and sections of 4, rows 8 to 11 still belong to it,
        // and the next level's start section goes down at row 12.
        const int k = GetLevelIndexForRow(rowsGenerated + skipRows);
        // k keeps counting through the rounds and has to be wrapped: with 3 levels, k = 4 plays
        // levels[1].
        const std::shared_ptr<LevelV2> level = levels[static_cast<size_t>(MathUtils::Mod(k, n))];
        levelGenerating = level;
        const BoardSectionV2* section = nullptr;
        // Initialize has already laid an opening section for index 0. After a tutorial,
        // previousLevelGenerating differs from levels[0], and the test on k keeps a second start
        // section from following.
        if (k != 0 && level != previousLevelGenerating) {
            section = level->startSection.get();
        } else {
            auto& sections = level->sections;
            if (sections.empty()) return;  // tried again next frame
            int chest = -1;
            for (size_t i = 0; i < sections.size() && chest < 0; ++i)
                if (sections[i]->HasCellType(Cell::Type::Chest)) chest = static_cast<int>(i);
            // The chest section stays out of the draw unless a character has levelled up and this
            // generator has not laid one yet.
            int exclude = chest;
            if (chest >= 0) {
                BoardSectionV2& chestSection = *sections[static_cast<size_t>(chest)];
                // Taken before the first adjustment overwrites the section's weighting, so that
                // later adjustments scale this base and do not compound.
                if (baseChestWeighting == 0) baseChestWeighting = chestSection.weighting();
                if (anyCharacterLevelledUp && anyCharacterLevelledUp() && !chestGenerated) {
                    AdjustChestSectionWeighting(chestSection);
                    exclude = -1;
                }
            }
            const int index = Weighting::RandomWeightedIndex(sections, exclude);
            if (index < 0) {
                Log::Error("Unable to get random section index");
                return;
            }
            // When the level has no chest section, chest is -1 and cannot equal the index, which
            // is 0 or more here.
            if (index == chest) {
                PreviousChestTime() = DateTime::Now();
                chestGenerated = true;
            }
            section = sections[static_cast<size_t>(index)].get();
        }
        const int laid = GenerateSection(*section, levelGenerating);
        rowsGenerated += laid;
        if (laid < 1) return;  // a section without rows would never reach the end row
    }
}

int LevelGenerator::GenerateSection(const BoardSectionV2& section, const std::shared_ptr<LevelV2>& level) {
    const int offsetX = section.canShiftX ? Random::Range(0, 3) : 0;
    if (GameBoardInfinite* target = board.get()) target->Load(level, section, offsetX, false);
    // Set only after Step has compared it with the level, so a start section is laid once and the
    // following passes draw from the weighted sections.
    previousLevelGenerating = level;
    return section.size().y;
}

int LevelGenerator::TotalLength() const {
    int total = 0;
    for (const auto& level : levels) total += level->length;
    return total;
}

int LevelGenerator::GetLevelIndexForRow(int rowIndex) const {
    if (rowIndex < 0) return -1;
    if (levels.empty()) return 0;
    const int n = static_cast<int>(levels.size()), total = TotalLength();
    if (total < 1) return 0;
    // Whole rounds of every level first, then the walk through one round.
    int k = rowIndex / total * n, start = rowIndex / total * total;
    // The rest of the row index is smaller than one round, so the walk ends within n steps. With
    // lengths 10, 20 and 5, row 47 is one round (k = 3, start = 35) plus 12; the ends 45 and 65
    // then give k = 4.
    for (int i = 0;; ++i) {
        start += levels[static_cast<size_t>(i % n)]->length;
        if (rowIndex < start) return k + i;
    }
}

int LevelGenerator::GetEstimatedRowIndex(int levelIndex) const {
    if (levelIndex <= 0 || levels.empty()) return 0;
    const int n = static_cast<int>(levels.size());
    // Whole rounds first, then the levels before this one in its round: with lengths 10, 20 and 5,
    // index 4 starts at 35 + 10 = 45.
    int row = levelIndex / n * TotalLength();
    for (int i = 0; i < levelIndex % n; ++i) row += levels[static_cast<size_t>(i)]->length;
    return row;
}

float LevelGenerator::GetLevelProgressForRow(int rowIndex) const {
    if (rowIndex < 0 || levels.empty()) return 0;
    const int k = GetLevelIndexForRow(rowIndex);
    const int length = levels[static_cast<size_t>(k % static_cast<int>(levels.size()))]->length;
    // With those lengths, row 47 lies in level 4, which starts at 45 and has 20 rows, so the
    // progress is 2 / 20 = 0.1.
    return length > 0 ? static_cast<float>(rowIndex - GetEstimatedRowIndex(k)) / static_cast<float>(length) : 0;
}

void LevelGenerator::AdjustChestSectionWeighting(BoardSectionV2& chestSection) const {
    const double minutes = (DateTime::Now() - PreviousChestTime()).TotalMinutes();
    // Clamping holds the curve at its end once the time is up, and at its start if the clock was
    // set back. With a base of 4, 5 of 10 minutes elapsed and a curve value of 1.5 at t = 0.5, the
    // weighting becomes 6.
    const float t = maxChestMinutes > 0 ? std::clamp(static_cast<float>(minutes / maxChestMinutes), 0.0f, 1.0f) : 0;
    chestSection.SetWeighting(baseChestWeighting * chestProbabilityMultiplier.Evaluate(t));
}
