/*
 * Turns one shader text into a linked program. The text is compiled twice, behind a different
 * preamble for each stage, and the preamble's `main` calls the entry point that the text defines.
 * Compiling, the search for entry points and linking follow in that order, and the first failure
 * is returned. Sampler slots are fixed once at the end, since a program remembers its uniforms.
 */
#include "gpu/pipeline.h"

#include "gpu/driver.h"

#include <optional>

namespace gpu {
namespace {

struct Stage {
    GLenum type;
    std::string_view entry_point;
    std::string_view preamble;
};

// OpenGL stores the bottom row first. Drawing upside down puts the top row there, as images and textures want it.
constexpr Stage stages[] = {
    {GL_VERTEX_SHADER, "vertexMain", R"(#version 330 core
        #define VERTEX_STAGE
        #define VARYING out
        vec4 vertexMain();
        void main() { gl_Position = vertexMain() * vec4(1, -1, 1, 1); }
        #line 1
    )"},
    {GL_FRAGMENT_SHADER, "fragmentMain", R"(#version 330 core
        #define VARYING in
        out vec4 fragmentColour;
        vec4 fragmentMain();
        void main() { fragmentColour = fragmentMain(); }
        #line 1
    )"},
};

/// Why a shader or a program did not reach `status`; none when it did.
std::optional<std::string> complaint(const Handle& object, GLenum status, PFNGLGETSHADERIVPROC get,
                                     PFNGLGETSHADERINFOLOGPROC get_log) {
    GLint reached = GL_FALSE;
    get(object.name(), status, &reached);
    if (reached)
        return std::nullopt;

    // The length counts the closing null, while the second call reports the characters without it.
    // For "error\n" these are 7 and 6; cutting the newline leaves 5. A log of newlines alone
    // becomes empty, because `npos + 1` is 0.
    GLint length = 0;
    get(object.name(), GL_INFO_LOG_LENGTH, &length);
    std::string log(length, '\0');
    get_log(object.name(), length, &length, log.data());
    log.resize(length);
    log.erase(log.find_last_not_of('\n') + 1);
    return log;
}

Handle compile(const Stage& stage, std::string_view source) {
    Handle shader(glCreateShader(stage.type), [](GLuint name) { glDeleteShader(name); });
    const std::string text = std::string(stage.preamble).append(source);
    const char* const characters = text.c_str();
    glShaderSource(shader.name(), 1, &characters, nullptr);
    glCompileShader(shader.name());
    return shader;
}

} // namespace

base::Result<Pipeline, PipelineError> Pipeline::create(const Device&, std::string_view source, Blending blending,
                                                       std::span<const char* const> textures) {
    using enum PipelineError::Kind;

    // The handle deletes the program on each early return.
    Handle program(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); });
    for (const Stage& stage : stages) {
        const Handle shader = compile(stage, source);
        if (auto log = complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog))
            return base::fail(PipelineError{Compile, std::move(*log)});
        // The handle lets go of the shader at the end of this round, but OpenGL keeps an attached
        // shader until its program no longer needs it.
        glAttachShader(program.name(), shader.name());
    }
    // The preamble declares the entry point, so a text without it still compiles and would fail
    // only at linking. This names the culprit instead. It is a plain text search: a name that
    // occurs only in a comment passes here and is left to the linker.
    for (const Stage& stage : stages)
        if (source.find(stage.entry_point) == std::string_view::npos)
            return base::fail(PipelineError{NoEntryPoint, std::string(stage.entry_point)});

    glLinkProgram(program.name());
    if (auto log = complaint(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog))
        return base::fail(PipelineError{Link, std::move(*log)});

    // `glUniform1i` writes to the program in use. A sampler the program does not use has location
    // -1, which OpenGL ignores, yet its slot is still counted: the second name gets slot 1 either
    // way.
    glUseProgram(program.name());
    for (GLint slot = 0; const char* const name : textures)
        glUniform1i(glGetUniformLocation(program.name(), name), slot++);
    return Pipeline(std::move(program), blending);
}

} // namespace gpu
