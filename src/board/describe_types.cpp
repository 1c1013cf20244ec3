/*
 * Describes the board's component types in one pass, from voxel chunks and mesh batching to
 * boards, rows, pieces and traps. GameSetup::DescribeTypes calls it after the platform's types and
 * before those of the run, the progression and the screens.
 */
#include "board/describe_types.h"

#include "board/batched_mesh.h"
#include "board/game_board.h"
#include "board/level/level_generator.h"
#include "board/mesh_batcher.h"
#include "board/mesh_batcher_manager.h"
#include "board/piece.h"
#include "board/pieces/board_markers.h"
#include "board/pieces/rhythm_trap.h"
#include "board/pieces/timed_trap.h"
#include "board/view/ambience.h"
#include "board/view/board_preview.h"
#include "board/view/destroyer.h"
#include "board/view/environment_row.h"
#include "board/view/game_board_view.h"
#include "board/view/piece_spawner.h"

#include "board/voxel/particles/voxel_colors.h"
#include "board/voxel/particles/voxel_model_burst.h"
#include "board/voxel/particles/voxel_particles.h"
#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_chunk_manager.h"
#include "board/voxel/voxel_chunk_pool.h"
#include "board/voxel/voxel_chunk_terrain.h"
#include "board/voxel/voxel_chunk_view.h"
#include "board/voxel/voxel_chunk_view_greedy.h"
#include "board/voxel/voxel_chunk_view_multi.h"
#include "board/voxel/voxel_model.h"
#include "board/voxel/voxel_terrain.h"
#include "platform/scene/type.h"

// A board component that content should name needs its own line here. The cell classes do not
// belong in this list: they are not components, and Cell::Create finds them by name.
void Board::DescribeTypes() {
    TypeOf<VoxelModelBurst>();  // a baked figure's burst, for the heroes' and enemies' deaths
    // These batching types work together: an enabled BatchedMesh hands its mesh to the
    // MeshBatcherManager, if there is one.
    TypeOf<BatchedMesh>();
    TypeOf<MeshBatcher>();
    TypeOf<MeshBatcherManager>();
    TypeOf<VoxelChunk>();
    TypeOf<VoxelChunkView>();
    TypeOf<VoxelChunkViewGreedy>();
    TypeOf<VoxelChunkViewMulti>();
    TypeOf<VoxelModel>();
    TypeOf<VoxelChunkPool>();
    TypeOf<VoxelChunkManager>();
    TypeOf<VoxelChunkTerrain>();
    TypeOf<VoxelTerrain>();
    TypeOf<VoxelColors>();
    TypeOf<VoxelParticles>();
    // The three boards name GameBoard as their base in their own Describe functions, and that is
    // where width and cellSize come from. GameBoard itself has no line here.
    TypeOf<GameBoardInfinite>();
    TypeOf<GameBoardFinite>();
    TypeOf<GameBoardEmpty>();
    TypeOf<Piece>();
    TypeOf<LevelGenerator>();
    TypeOf<GameBoardView>();
    TypeOf<GroundRow>();
    TypeOf<EnvironmentRow>();
    TypeOf<CastleEnvironmentRow>();
    TypeOf<TransitionRow>();
    TypeOf<TransitionPiece>();
    TypeOf<BoardRow>();
    TypeOf<TutorialBoardSection>();
    TypeOf<Destroyer>();
    TypeOf<PieceSpawner>();
    TypeOf<Ambience>();
    TypeOf<BoardPreview>();
    TypeOf<RhythmTrap>();
    TypeOf<TimedTrap>();
    TypeOf<Unbreakable>();
    TypeOf<DestroyedByUnbreakable>();
    TypeOf<Hole>();
    TypeOf<EmptyTarget>();
}
