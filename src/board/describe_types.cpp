#include "board/describe_types.h"

#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_chunk_view.h"
#include "board/voxel/voxel_chunk_view_greedy.h"
#include "board/voxel/voxel_chunk_view_multi.h"
#include "platform/scene/type.h"

void Board::DescribeTypes() {
    TypeOf<VoxelChunk>();
    TypeOf<VoxelChunkView>();
    TypeOf<VoxelChunkViewGreedy>();
    TypeOf<VoxelChunkViewMulti>();
}
