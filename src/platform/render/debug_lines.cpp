/*
 * Holds the debug lines of the whole program in one list, each with the unscaled time at which it
 * ends.
 */
#include "platform/render/debug_lines.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {
std::vector<Debug::Line> lines;
}

namespace Debug {

void DrawLine(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
    double now = World::Exists() ? World::Current().unscaledTime() : 0;
    // A line drawn at 12 for 3 seconds ends at 15; -1 makes the next Expire drop it whatever the
    // time.
    lines.push_back({from, to, color, seconds > 0 ? now + seconds : -1});
}

void DrawRay(const Vec3& origin, const Vec3& direction, const Color& color, float seconds) {
    DrawLine(origin, origin + direction, color, seconds);
}

const std::vector<Line>& Lines() { return lines; }

void Expire(double now) {
    std::erase_if(lines, [now](const Line& l) { return l.until < 0 || l.until <= now; });
}

}  // namespace Debug
