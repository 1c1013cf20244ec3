/*
 * Turns shader text into linked programs and caches them by name and defines. Get looks in the
 * cache first; on a miss, Compile runs once per stage, and Read supplies its source with includes
 * pasted in. The finished ShaderProgram then caches uniform locations and hands out texture units
 * as they are asked for. These calls need the GL context current, and failures while building
 * leave as RenderError.
 */
#include "platform/render/shader_library.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/render/render_error.h"
#include "platform/render/vertex_layout.h"

ShaderProgram::~ShaderProgram() {
    // An id has meaning only in the context that made it, so the delete is skipped once the
    // current serial differs from the one noted at construction.
    if (id_ && serial_ == Gl::CurrentSerial()) glDeleteProgram(id_);
}

ShaderProgram::Entry& ShaderProgram::Find(std::string_view name) {
    for (Entry& e : entries_)
        if (e.name == name) return e;
    std::string key(name);
    // A name the program lacks is stored too, with location -1, so GL is asked only once per name.
    // Adding an entry may move the vector, so a returned reference holds only until the next Find.
    entries_.push_back({key, glGetUniformLocation(id_, key.c_str()), -1});
    return entries_.back();
}

GLint ShaderProgram::Location(std::string_view name) { return Find(name).location; }

int ShaderProgram::Unit(std::string_view sampler) {
    Entry& e = Find(sampler);
    if (e.location < 0) return -1;
    if (e.unit < 0) {
        // Units count up from 0 in order of first use. glUniform1i writes to the program in use,
        // so this one is made current for the call and the previous one is put back, leaving the
        // caller's state unchanged.
        e.unit = nextUnit_++;
        GLint previous = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(id_);
        glUniform1i(e.location, e.unit);
        glUseProgram(static_cast<GLuint>(previous));
    }
    return e.unit;
}

ShaderLibrary::ShaderLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!std::filesystem::is_directory(folder_))
        throw RenderError(fmt::format("The shader folder {} is missing.", folder_.string()));
}

std::string ShaderLibrary::Read(const std::filesystem::path& path) const {
    std::ifstream in(path);
    if (!in) throw RenderError(fmt::format("The shader {} is missing.", path.string()));
    // Lines #include "NAME" take in the file NAME of the same folder; numbering goes on after them as before.
    std::string out, line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("#include \"", 0) == 0) {
            // The prefix is 10 characters long, so the name starts at index 10. For #include
            // "a.glsl" the closing quote is at 16 and substr(10, 6) gives a.glsl. The included
            // text is pasted unscanned, so an include inside it is not expanded.
            size_t end = line.find('"', 10);
            if (end == std::string::npos)
                throw RenderError(
                    fmt::format("The shader {} is damaged: line {} has a bad #include.", path.string(), number));
            std::filesystem::path included = folder_ / line.substr(10, end - 10);
            std::ifstream part(included);
            if (!part)
                throw RenderError(
                    fmt::format("The shader file {}, included by {}, is missing.", included.string(), path.string()));
            std::stringstream text;
            text << part.rdbuf();
            out += text.str();
            out += fmt::format("\n#line {}\n", number + 1);
        } else {
            out += line;
            out += '\n';
        }
    }
    return out;
}

GLuint ShaderLibrary::Compile(GLenum stage, const std::filesystem::path& path, std::string_view defines) const {
    std::string source = Read(path);
    // The version line must stay first; the defines go right after it.
    size_t lineEnd = source.find('\n');
    if (source.rfind("#version", 0) != 0 || lineEnd == std::string::npos)
        throw RenderError(
            fmt::format("The shader {} is damaged: it does not start with a #version line.", path.string()));
    std::string full = source.substr(0, lineEnd + 1) + std::string(defines) + "#line 2\n" + source.substr(lineEnd + 1);
    GLuint shader = glCreateShader(stage);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A reported length of 0 still gets one character, which the trimming below removes.
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
        throw RenderError(fmt::format("The shader {} does not compile: {}", path.string(), log));
    }
    return shader;
}

ShaderProgram& ShaderLibrary::Get(std::string_view name, std::string_view defines) {
    // Defines are compared as text, so the same ones in another order make a second program.
    for (Entry& e : programs_)
        if (e.name == name && e.defines == defines) return *e.program;
    std::string base(name);
    GLuint vertex = Compile(GL_VERTEX_SHADER, folder_ / (base + ".vert"), defines);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, folder_ / (base + ".frag"), defines);
    } catch (...) {
        // Nothing owns the vertex shader yet, so a failing fragment stage has to release it here.
        glDeleteShader(vertex);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute bindings take effect at linking, so they must come before glLinkProgram.
    glBindAttribLocation(program, VertexLayout::Position, "a_position");
    glBindAttribLocation(program, VertexLayout::Normal, "a_normal");
    glBindAttribLocation(program, VertexLayout::Uv, "a_uv");
    glBindAttribLocation(program, VertexLayout::Colour, "a_color");
    glBindAttribLocation(program, VertexLayout::PlacementRow0 + 0, "a_placement0");
    glBindAttribLocation(program, VertexLayout::PlacementRow0 + 1, "a_placement1");
    glBindAttribLocation(program, VertexLayout::PlacementRow0 + 2, "a_placement2");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw RenderError(
            fmt::format("The shader program {} in {} does not link: {}", base, folder_.string(), log.c_str()));
    }
    GLuint block = glGetUniformBlockIndex(program, "Frame");
    // A program that does not use the block has no index for it and is left alone.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, 0);
    // Only a linked program is stored, so a failed one is built anew at the next Get. The
    // unique_ptr keeps returned references valid when the vector grows.
    programs_.push_back({base, std::string(defines), std::make_unique<ShaderProgram>(program)});
    return *programs_.back().program;
}
