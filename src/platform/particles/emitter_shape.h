#pragma once
// Picks where a particle starts and which way it goes from a shape module, drawing from the current random sequence.

#include "platform/core/math.h"

struct ShapeModule;

struct ShapePoint {
    Vec3 position{0};         ///< in the emitter's space
    Vec3 direction{0, 0, 1};  ///< of length 1
};

/// A start on `shape`, with its offset and rotation applied (a disabled shape gives the origin and +z).
ShapePoint SampleShape(const ShapeModule& shape);
