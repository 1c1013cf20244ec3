#pragma once
// Lines for looking at what the game does (rays, paths, boxes), drawn over the scene by every camera for some
// seconds of real time, or for one frame.

#include <vector>

#include "platform/core/math.h"

namespace Debug {

/// Shows a line from `from` to `to` for `seconds` of unscaled time (0: the next frame drawn only).
void DrawLine(const Vec3& from, const Vec3& to, const Color& color = {1, 1, 1, 1}, float seconds = 0);
void DrawRay(const Vec3& origin, const Vec3& direction, const Color& color = {1, 1, 1, 1}, float seconds = 0);

struct Line {
    Vec3 from, to;
    Color color;
    double until;  ///< unscaled time after which it goes; below 0 for one frame
};
/// The lines to draw now. For the renderer.
const std::vector<Line>& Lines();
/// Drops the lines whose time is up at `now` (unscaled seconds), and the one-frame lines. For the renderer.
void Expire(double now);

}  // namespace Debug
