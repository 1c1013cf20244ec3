/*
 * Checks the view that turns board rows into pieces and scenery, the ambience that follows its
 * changes of place, and the sweeping away of what is left behind. The fixture serves templates
 * from memory, sets up a board of three lanes at cell size 3 and a player at row 0, and makes a
 * view; a test then lays rows, calls SetPlayer, which builds the rows in reach before it returns,
 * and reads the result from the view's children. Scenery covers two rows at a time, and many of
 * the expected counts and positions follow from that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/describe_types.h"
#include "board/game_board.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "board/pieces/board_markers.h"
#include "board/view/ambience.h"
#include "board/view/destroyer.h"
#include "board/view/environment_row.h"
#include "board/view/game_board_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/scene_lighting.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// Scenery with three tiles in each of its two ground rows; it never turns, so tiles keep their places.
constexpr const char* kScenery = R"(
components: {EnvironmentRow: {groundRow1: /g1, groundRow2: /g2, flippable: false}}
children:
  g1:
    components: {GroundRow: {cells: [/g1/a, /g1/b, /g1/c]}}
    children: {a: {}, b: {}, c: {}}
  g2:
    position: [0, 0, 3]
    components: {GroundRow: {cells: [/g2/a, /g2/b, /g2/c]}}
    children: {a: {}, b: {}, c: {}}
)";

// The ground rows have no tiles; the tests tell transitions apart by the name given here, which
// shows up as "out(Clone)" or "in(Clone)".
std::string Transition(const char* name) {
    return std::string("name: ") + name + R"(
components: {TransitionRow: {groundRows: [/r0, /r1]}}
children:
  r0: {components: {GroundRow: {}}}
  r1: {components: {GroundRow: {}}}
)";
}

// The keys are the paths the reader is asked for, so the template "templates/view" is found as
// "templates/view.yaml". What each place lacks matters too: the forest has no piece for a trap,
// and the cave has none for a hole.
const std::map<std::string, std::string> kDocs{
    {"templates/scenery.yaml", kScenery},
    {"templates/out.yaml", Transition("out")},
    {"templates/in.yaml", Transition("in")},
    {"templates/coin.yaml", "components: {Piece: {cellType: Coin}}\n"},
    {"templates/body_row.yaml", "components: {EnvironmentRow: {}, BoxCollider: {isTrigger: true}}\n"},
    {"templates/body_coin.yaml",
     "components: {Piece: {cellType: Coin}, SphereCollider: {isTrigger: true}}\nchildren: {view: {}}\n"},
    {"templates/long_view.yaml", R"(
components:
  GameBoardView:
    numRows: 14
    environments: [{name: forest, rows: [templates/body_row], pieces: [templates/body_coin]}]
)"},
    {"templates/edge_row.yaml", R"(
components: {EnvironmentRow: {flippable: false}}
children:
  edge: {position: [6, 0, -1.5], components: {SphereCollider: {isTrigger: true, radius: 1}, Unbreakable: {}}}
)"},
    {"templates/edge_view.yaml", R"(
components:
  GameBoardView:
    numRows: 12
    environments: [{name: forest, rows: [templates/edge_row], pieces: [templates/coin]}]
)"},
    {"templates/pit.yaml", "components: {Piece: {cellType: Hole, noGround: true}}\n"},
    {"templates/gold.yaml", "name: gold\ncomponents: {Piece: {cellType: Coin}}\n"},
    {"templates/view.yaml", R"(
components:
  GameBoardView:
    numRows: 12
    environments:
      - {name: forest, rows: [templates/scenery], pieces: [templates/coin, templates/pit],
         transitionOut: templates/out, fogColor: "#336633", sunIntensity: 1.2, ambientIntensity: 0.6, reverb: 0.2}
      - {name: cave, rows: [templates/scenery], pieces: [templates/gold], transitionIn: templates/in}
)"},
};

class BoardView : public ::testing::Test {
protected:
    void SetUp() override {
        Board::DescribeTypes();
        // The templates name colliders as components, so the collider types are described before
        // any template is read.
        TypeOf<BoxCollider>();
        TypeOf<SphereCollider>();
        TypeOf<Rigidbody>();
        Content::SetReader([](const std::string& path) -> std::optional<std::string> {
            auto it = kDocs.find(path);
            // An unknown path gives no document, so a test cannot pick up a real file by mistake.
            return it == kDocs.end() ? std::nullopt : std::optional(it->second);
        });
        GameObject& boardObject = GameObject::Create("board");
        boardObject.SetTag("board");
        // Kept inactive until the width and cell size are set, so that the board starts with them.
        boardObject.SetActive(false);
        board = &boardObject.AddComponent<GameBoardInfinite>();
        board->width = 3;
        board->cellSize = 3;
        boardObject.SetActive(true);
        Piece::SetBoard(board);

        GameObject& hero = GameObject::Create("hero");
        player = &hero.AddComponent<Piece>();
        player->index = {0, 0};

        view = Content::Instantiate(Content::Template("templates/view")).GetComponent<GameBoardView>();
        // The left lane's centre is at x -3 (column -1 at cell size 3). With the view placed
        // there, a piece in zero-based column 0 stands at the view's own x.
        view->transform().SetPosition(Vec3(-3, 0, 0));
        view->gameBoard = board;
    }
    void TearDown() override {
        // The board pointer and the reader outlive the fixture, so both are reset; the pointer
        // would otherwise refer to a board that goes with this test's world.
        Piece::SetBoard(nullptr);
        Content::SetReader({});
    }

    /// Lays `rows` rows of level `level`; every row holds `cells` (zero-based column -> type).
    void Lay(const std::shared_ptr<LevelV2>& level, int rows, const std::map<int, Cell::Type>& cells) {
        BoardSectionV2 section("s", rows);
        for (int r = 0; r < rows; ++r)
            for (auto [column, type] : cells) section.Set({column, r}, std::make_shared<Cell>(type, 1));
        // Probabilities are ignored, so the cells are certain to be there. Rows are added after
        // those already loaded, and calls in sequence lay one level behind another.
        board->Load(level, section, 0, true);
    }

    /// The placed pieces by row, as (zero-based column, name).
    std::map<int, std::vector<std::pair<int, std::string>>> Pieces() const {
        std::map<int, std::vector<std::pair<int, std::string>>> rows;
        for (size_t i = 0; i < view->transform().childCount(); ++i) {
            GameObject& child = view->transform().GetChild(i).gameObject();
            // The view's children also include objects that are not pieces, and these must not be
            // counted.
            if (!child.GetComponent<Piece>()) continue;
            const Vec3 at = child.transform().position();
            // Undoes the placing at cell size 3: a piece at x 3, z 9 is row 3, column (3 + 3) / 3
            // = 2. Rounding absorbs small float errors.
            rows[static_cast<int>(std::lround(at.z / 3))].push_back(
                {static_cast<int>(std::lround((at.x + 3) / 3)), child.name});
        }
        return rows;
    }
    std::vector<std::string> Scenery() const {
        std::vector<std::string> names;
        // Without a container the list is simply empty.
        if (GameObject* container = view->environmentContainer())
            for (size_t i = 0; i < container->transform().childCount(); ++i)
                names.push_back(container->transform().GetChild(i).gameObject().name);
        return names;
    }

    World world;
    GameBoardInfinite* board = nullptr;
    Piece* player = nullptr;
    GameBoardView* view = nullptr;
};

TEST_F(BoardView, SceneryMeetsTheBoardsCellQueriesWhereItStandsInTheFrameItIsBuilt) {
    // Scenery with a marker just outside the right lane of its first row; no physics step runs between the building
    // of the rows and the queries, as when a quick second hop asks for the effector at its end cell.
    auto* edged = Content::Instantiate(Content::Template("templates/edge_view")).GetComponent<GameBoardView>();
    edged->transform().SetPosition(Vec3(-3, 0, 0));
    edged->gameBoard = board;
    Lay(std::make_shared<LevelV2>("forest", 12, 0), 12, {});
    // The rows are built in this call and no frame follows, so the queries below meet colliders
    // that were created and moved a moment ago.
    edged->SetPlayer(player);
    for (int row = 0; row < 12; row += 2) {
        // The marker sits 1.5 before the scenery's centre, and the centre is 1.5 past the first of
        // its two rows. Scenery on rows 4 and 5 has its centre at z 13.5 and its marker at z 12,
        // which is row 4; hence even rows answer yes and odd rows no. Column 2 is one step outside
        // the lanes -1 to 1.
        EXPECT_TRUE(board->CellHasComponent<Unbreakable>({2, row}, 0.5f)) << "row " << row;
        EXPECT_FALSE(board->CellHasComponent<Unbreakable>({2, row + 1}, 0.5f)) << "row " << row + 1;
    }
    EXPECT_FALSE(board->CellHasComponent<Unbreakable>({1, 0}, 0.5f)) << "no marker is left where the rows were made";
    EXPECT_FALSE(board->CellHasComponent<Unbreakable>({1, 1}, 0.5f));
    EXPECT_FALSE(board->CellHasComponent<Hole>({2, 0}, 0.5f)) << "only objects carrying the asked component count";
}

TEST_F(BoardView, RowsAreBuiltAheadOfThePlayerUpToTheFirstRowNotGenerated) {
    auto forest = std::make_shared<LevelV2>("forest", 90, 0);
    Lay(forest, 8, {{0, Cell::Type::Coin}, {2, Cell::Type::Trap}});
    view->SetPlayer(player);
    // The view wants 12 rows from the player's row 0 but the board has 8.
    EXPECT_EQ(view->endRow, 8) << "the view waits at the first missing row";
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_EQ(pieces.at(3), (std::vector<std::pair<int, std::string>>{{0, "coin(Clone)"}}))
        << "a coin at column 0 stands at the board's left lane";
    EXPECT_FALSE(board->At(2, 3)) << "a trap without a template is emptied on the board";
    EXPECT_EQ(Scenery().size(), 4u) << "one scenery piece for every two rows";

    // The board now has 16 rows, yet the view stops at 0 + 12, so it is the view's reach that
    // limits it this time.
    Lay(forest, 8, {});
    world.Frame(0.02f);
    EXPECT_EQ(view->endRow, 12) << "then on to the player's row plus numRows";
}

TEST_F(BoardView, APitHidesTheGroundTileUnderItAndSkippedRowsGetNoScenery) {
    // Rows 0 and 1 get no scenery, which leaves one piece for rows 2 and 3 of the four laid.
    view->skipEnvironmentRows = 2;
    auto forest = std::make_shared<LevelV2>("forest", 90, 0);
    Lay(forest, 4, {{1, Cell::Type::Hole}});
    view->SetPlayer(player);
    EXPECT_EQ(Pieces().size(), 4u) << "rows below the skip still get their pieces";
    ASSERT_EQ(Scenery().size(), 1u);
    GameObject* container = view->environmentContainer();
    auto* scenery = container->transform().GetChild(0).gameObject().GetComponent<EnvironmentRow>();
    ASSERT_TRUE(scenery);
    EXPECT_FLOAT_EQ(scenery->transform().position().z, 2 * 3 + 1.5f) << "scenery spans rows 2 and 3";
    // Each laid row has a pit in column 1, so the middle tile is hidden in both ground rows. The
    // pit template's noGround asks for this, and the scenery is not flippable, so tile 1 stays in
    // column 1.
    for (GroundRow* ground : {scenery->groundRow1.get(), scenery->groundRow2.get()}) {
        EXPECT_TRUE(ground->cells[0]->activeSelf());
        EXPECT_FALSE(ground->cells[1]->activeSelf()) << "the pit's column";
        EXPECT_TRUE(ground->cells[2]->activeSelf());
    }
}

TEST_F(BoardView, AChangeOfPlaceBuildsTheTransitionsWithEachSidesPiecesAndTellsTheListeners) {
    struct Case {
        int forestRows;
        std::vector<std::string> scenery;  // after the change
        std::vector<std::string> pieces;   // names on the first four rows of the cave
    };
    const Case cases[] = {
        {4, {"out(Clone)", "in(Clone)"}, {"coin(Clone)", "coin(Clone)", "gold(Clone)", "gold(Clone)"}},
        {5, {"scenery(Clone)"}, {"gold(Clone)"}},  // an odd row: no transition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forestRows);
        // Scenery and Pieces read the view's live children, so objects of the previous case must
        // be gone before this one is counted.
        board->Clear();
        view->Clear();
        world.Frame(0);  // the old pieces go
        std::vector<std::pair<std::string, std::string>> changes;
        view->onChangeEnvironment.Add(
            nullptr, [&](const GameBoardView::Environment& from, const GameBoardView::Environment& to) {
                changes.push_back({from.name, to.name});
            });
        auto forest = std::make_shared<LevelV2>("forest", 90, 0);
        auto cave = std::make_shared<LevelV2>("cave", 90, 1);
        Lay(forest, c.forestRows, {{1, Cell::Type::Coin}});
        Lay(cave, 12 - c.forestRows, {{1, Cell::Type::Coin}});
        view->SetPlayer(player);
        EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"forest", "cave"}}));
        const std::vector<std::string> scenery = Scenery();
        // The scenery pieces before the change, rounded up: 4 rows give 2; 5 rows give 3, as the
        // third piece covers the last forest row and the first cave row.
        const size_t before = static_cast<size_t>((c.forestRows + 1) / 2);
        ASSERT_GE(scenery.size(), before + c.scenery.size());
        EXPECT_EQ(std::vector<std::string>(scenery.begin() + static_cast<long>(before),
                                           scenery.begin() + static_cast<long>(before + c.scenery.size())),
                  c.scenery);
        const auto pieces = Pieces();
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(pieces.at(c.forestRows + static_cast<int>(i)).at(0).second, c.pieces[i]) << "row " << i;
        // The listener holds a reference to this pass's list, which ends with the pass, so it is
        // removed before the next one builds rows.
        view->onChangeEnvironment.Clear();
    }
}

TEST_F(BoardView, LeavingTheTutorialIsNoChange) {
    // The two levels differ in their last argument, 1 and 0, as the forest and the cave do in the
    // test above, yet no change is raised here.
    auto tutorial = std::make_shared<LevelV2>(LevelV2::TUTORIAL_LEVEL_NAME, 4, 1);
    auto forest = std::make_shared<LevelV2>("forest", 90, 0);
    Lay(tutorial, 4, {});
    Lay(forest, 8, {});
    int changes = 0;
    view->onChangeEnvironment.Add(
        nullptr, [&](const GameBoardView::Environment&, const GameBoardView::Environment&) { ++changes; });
    view->SetPlayer(player);
    EXPECT_EQ(changes, 0);
    // The four tutorial rows and eight forest rows are counted in one run.
    EXPECT_EQ(view->environmentRowsGenerated, 12);
    EXPECT_TRUE(view->EnvironmentHasPieceForType(0, Cell::Type::Hole));
    EXPECT_FALSE(view->EnvironmentHasPieceForType(1, Cell::Type::Hole));
    // The template has two places, 0 and 1; an index past them answers false.
    EXPECT_FALSE(view->EnvironmentHasPieceForType(2, Cell::Type::Coin));
}

TEST_F(BoardView, TheAmbienceBlendsRowByRowAndEasesTheSceneTowardsTheBlend) {
    GameObject& air = GameObject::Create("air");
    SceneLighting& lighting = air.AddComponent<SceneLighting>();
    lighting.fogColor = Color(0, 0, 0, 1);
    lighting.ambientIntensity = 0.5f;
    Light& sun = GameObject::Create("sun").AddComponent<Light>();
    sun.intensity = 1;
    GameObject& holder = GameObject::Create("ambience");
    // The ambience stays inactive until its view, sun and rate are set, so that it starts with
    // them in place.
    holder.SetActive(false);
    Ambience& ambience = holder.AddComponent<Ambience>();
    ambience.boardView = view;
    ambience.sun = &sun;
    ambience.changeRate = 0.25f;
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(ambience.blend(), 0);

    GameBoardView::Environment from, to;
    from.fogColor = Color(0, 0, 0, 1);
    from.ambientIntensity = 0.5f;
    from.sunIntensity = 1;
    to.fogColor = Color(1, 1, 1, 1);
    to.ambientIntensity = 0.5f;
    // The gap from the sun's 1 is 0.005, below the 0.01 at which the sun is left alone, so it must
    // not move at all.
    to.sunIntensity = 1.005f;
    // Raised by hand, with the row count set below, so the blend is tested without building rows.
    view->onChangeEnvironment.Raise(from, to);
    EXPECT_EQ(ambience.fogColor, to.fogColor);
    view->environmentRowsGenerated = 2;
    // Rows times the change rate: 2 * 0.25 = 0.5. Four rows reach 1, and nine stay at 1 because
    // the blend is capped.
    EXPECT_FLOAT_EQ(ambience.blend(), 0.5f);
    view->environmentRowsGenerated = 4;
    EXPECT_FLOAT_EQ(ambience.blend(), 1) << "the fourth row of the new place completes the blend";
    view->environmentRowsGenerated = 9;
    EXPECT_FLOAT_EQ(ambience.blend(), 1);

    world.Frame(0.02f);
    // The blend is complete, so the target is white: the gap is 1, and a frame of 0.02 closes 0.02
    // of it.
    EXPECT_NEAR(lighting.fogColor.r, 0.02f, 1e-5f) << "each frame closes its frame time's share of the gap";
    EXPECT_FLOAT_EQ(sun.intensity, 1) << "within 0.01 of its target the sun is left alone";
    world.SetTimeScale(0);
    world.Frame(0.02f);
    EXPECT_NEAR(lighting.fogColor.r, 0.02f, 1e-5f) << "a stopped clock moves nothing";
}

TEST_F(BoardView, APlaceThatGivesASunOrAmbientColourTintsTheSceneAndOneThatDoesNotGivesTheScenesOwnBack) {
    GameObject& air = GameObject::Create("air");
    SceneLighting& lighting = air.AddComponent<SceneLighting>();
    lighting.ambientColor = Color(0, 0, 1, 1);
    Light& sun = GameObject::Create("sun").AddComponent<Light>();
    sun.color = Color(1, 1, 1, 1);
    GameObject& holder = GameObject::Create("ambience");
    holder.SetActive(false);
    Ambience& ambience = holder.AddComponent<Ambience>();
    ambience.boardView = view;
    ambience.sun = &sun;
    holder.SetActive(true);
    // The day leaves the sun and ambient colours unset, which stands for the scene's own: a white
    // sun and blue ambient light.
    GameBoardView::Environment day, dusk;
    dusk.sunColor = Color(1, 0, 0, 1);
    dusk.ambientColor = Color(0, 1, 0, 1);
    view->environmentRowsGenerated = 99;  // the blend complete

    view->onChangeEnvironment.Raise(day, dusk);
    world.Frame(0.02f);
    // Green goes from 1 towards 0, so one frame of 0.02 takes it to 0.98; the ambient green rises
    // from 0 to 0.02 in the same way.
    EXPECT_NEAR(sun.color.g, 0.98f, 1e-5f) << "each frame closes its frame time's share of the gap to the dusk's red";
    EXPECT_NEAR(lighting.ambientColor.g, 0.02f, 1e-5f);
    view->onChangeEnvironment.Raise(dusk, day);
    // Each frame leaves 0.95 of the gap. Starting from 0.02, it falls below the tolerance of 0.001
    // after about 59 frames, so 200 are ample.
    for (int i = 0; i < 200; ++i) world.Frame(0.05f);
    EXPECT_NEAR(sun.color.g, 1, 1e-3f) << "the day keeps the scene's own white sun";
    EXPECT_NEAR(lighting.ambientColor.b, 1, 1e-3f);
    EXPECT_NEAR(lighting.ambientColor.g, 0, 1e-3f);
}

TEST_F(BoardView, WhatIsLeftBehindGoesSoTheLiveObjectsStayLevelFarUpTheBoard) {
    // The sweeping works through trigger contacts, so this test needs a physics scene; the
    // templates of this view therefore carry trigger colliders.
    PhysicsScene::Install(world);
    // Replaces the fixture's view. The old one is never given a board row to build, since
    // SetPlayer is called on the new one.
    view = Content::Instantiate(Content::Template("templates/long_view")).GetComponent<GameBoardView>();
    view->transform().SetPosition(Vec3(-3, 0, 0));
    view->gameBoard = board;
    Piece::SetPlayer(player);
    GameObject& sweeper = GameObject::Create("destroyer");
    sweeper.SetActive(false);
    sweeper.AddComponent<Destroyer>();
    sweeper.AddComponent<Rigidbody>().isKinematic = true;
    // The player advances 3 units a frame and the box is 6 deep, so successive positions overlap
    // and no row slips through between two frames.
    sweeper.AddComponent<BoxCollider>().size = Vec3(60, 10, 6);  // deeper than one row
    sweeper.SetActive(true);

    auto level = std::make_shared<LevelV2>("forest", 90, 0);
    view->SetPlayer(player);
    // Counts the view's direct children and the scenery inside the container. The container itself
    // is counted too, equally at both rows.
    auto live = [&] {
        size_t count = view->transform().childCount();
        if (GameObject* container = view->environmentContainer()) count += container->transform().childCount();
        return count;
    };
    std::map<int, size_t> counts;
    std::map<int, double> seconds;
    // One row per frame. The loop first keeps at least 20 rows laid from the player's row on, more
    // than the 14 the view builds, so it does not run out of board.
    for (int row = 0; row <= 3010; ++row) {
        while (board->rowCount() < row + 20) Lay(level, 2, {{0, Cell::Type::Coin}, {2, Cell::Type::Coin}});
        player->transform().SetPosition(Vec3(0, 0, static_cast<float>(row) * 3));
        // The index is brought up to date before the frame, so that the view builds from the row
        // the player now stands on.
        player->CalculateIndex();
        const auto start = std::chrono::steady_clock::now();
        world.Frame(1.0f / 60);
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Two bands of 20 frames, rows 90 to 109 and 2990 to 3009, are timed; band 0 means not
        // timed. The sums are divided by 20 when printed.
        const int band = row >= 90 && row < 110 ? 100 : row >= 2990 && row < 3010 ? 3000 : 0;
        if (band) seconds[band] += spent;
        if (row == 100 || row == 3000) counts[row] = live();
    }
    // Row 3010 plus 14 rows of reach, with one row allowed for a view that trails the player by a
    // frame.
    EXPECT_GE(view->endRow, 3010 + 14 - 1);
    // The 14 rows ahead hold 28 coins and 7 scenery pieces; the rest of the limit leaves room for
    // rows not yet swept. Without sweeping, 100 rows would have left 200 coins alone.
    EXPECT_LT(counts[100], 80u) << "rows behind the player are gone";
    EXPECT_LE(counts[3000], counts[100] + 2) << "as many objects live at row 3000 as at row 100";
    // The times are printed and not checked, as they depend on the machine; the object counts are
    // what decides the test.
    std::cout << "frame near row 100: " << seconds[100] / 20 * 1e6 << " us, near row 3000: " << seconds[3000] / 20 * 1e6
              << " us; live objects " << counts[100] << " and " << counts[3000] << "\n";
}

}  // namespace
