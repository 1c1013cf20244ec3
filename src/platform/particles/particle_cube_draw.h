#pragma once
// Draws a particle system's cubes in one instanced draw: a unit cube with flat normals, sent once per GL context,
// and per instance a placement and a colour, through the attributes that every drawing program reads (the colour
// takes the place of the vertex colour). The program and material are the renderer's, bound before the call.

#include <span>

struct ParticleCube;

namespace ParticleCubeDraw {

/// Sends `cubes` and draws them; needs a current context. Returns the triangles drawn.
int Draw(std::span<const ParticleCube> cubes);

}  // namespace ParticleCubeDraw
