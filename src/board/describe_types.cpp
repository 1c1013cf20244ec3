#include "board/describe_types.h"

#include "board/batched_mesh.h"
#include "board/mesh_batcher.h"
#include "board/mesh_batcher_manager.h"

#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_chunk_view.h"
#include "board/voxel/voxel_chunk_view_greedy.h"
#include "board/voxel/voxel_chunk_view_multi.h"
#include "board/voxel/voxel_model.h"
#include "platform/scene/type.h"

void Board::DescribeTypes() {
    TypeOf<BatchedMesh>();
    TypeOf<MeshBatcher>();
    TypeOf<MeshBatcherManager>();
    TypeOf<VoxelChunk>();
    TypeOf<VoxelChunkView>();
    TypeOf<VoxelChunkViewGreedy>();
    TypeOf<VoxelChunkViewMulti>();
    TypeOf<VoxelModel>();
}
