#pragma once
// The drawing programs, read from GLSL ES 3.00 files in a folder (NAME.vert and NAME.frag) and compiled at their
// first use, once per set of defines. Every program shares the attribute locations of VertexLayout and the uniform
// block "Frame"; textures are bound to units by the sampler's name.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl.h"

class ShaderProgram {
public:
    explicit ShaderProgram(GLuint id) : id_(id), serial_(Gl::CurrentSerial()) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return id_; }
    /// The location of a uniform, -1 when the program has none of that name.
    GLint Location(std::string_view name);
    /// The texture unit of a sampler, given out on first use; -1 when the program has no such sampler.
    int Unit(std::string_view sampler);

private:
    struct Entry {
        std::string name;
        GLint location;
        int unit;
    };
    Entry& Find(std::string_view name);

    GLuint id_;
    uint32_t serial_;
    std::vector<Entry> entries_;
    int nextUnit_ = 0;
};

class ShaderLibrary {
public:
    /// Throws RenderError when the folder does not exist.
    explicit ShaderLibrary(std::filesystem::path folder);

    /// The program NAME with `defines` (lines "#define X" put after the version line). Throws RenderError naming
    /// the file when it is missing or does not compile, and the program when it does not link.
    ShaderProgram& Get(std::string_view name, std::string_view defines = {});
    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Entry {
        std::string name, defines;
        std::unique_ptr<ShaderProgram> program;
    };
    std::string Read(const std::filesystem::path& path) const;
    GLuint Compile(GLenum stage, const std::filesystem::path& path, std::string_view defines) const;

    std::filesystem::path folder_;
    std::vector<Entry> programs_;
};
