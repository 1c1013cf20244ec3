#pragma once
// The error of drawing: no display, no OpenGL ES 3, or a shader or texture that is missing or damaged. Its text is
// one sentence that names what failed and where, fit to show a player before the program stops.

#include <stdexcept>
#include <string>

class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};
