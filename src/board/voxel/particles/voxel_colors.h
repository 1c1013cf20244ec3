#pragma once
// The global voxel palette: the colours of a palette texture's first texel row, one per block of paletteDensity
// texels (the block's first texel). Bursts of voxels take their colours from it when they carry no palette of their
// own.

#include <memory>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/core/math.h"

class Texture2D;

class VoxelColors : public Singleton<VoxelColors> {
public:
    static void Describe(Type<VoxelColors>& type);

    /// Holds the palette in its first texel row.
    std::shared_ptr<Texture2D> fromTexture;
    /// Texels per colour.
    int paletteDensity = 8;
    /// Built when the component is created.
    std::vector<Color> colors;

    /// The colour at a 0-based index; below 0 or past the end, the last colour. White for an empty palette.
    Color operator[](int colorIndex) const;

    void Created() override;
    /// Reads the colours from `fromTexture` again.
    void BuildColors();
};
