/*
 * Turns GLSL source into linked programs and makes them current for drawing. A new Shader only
 * looks its source up in a process-wide table; compiling waits for `use`, which links whenever the
 * entry's context number differs from the window's. Uniform values stay in the Shader object and
 * are sent again at each `use`, so they outlast a lost context.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// A scale of 2 / 480 takes x = 0 to -1, 240 to 0 and 480 to 1, so the origin is the lower left
// corner.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_scale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// The doubled braces are fmt's escapes for single ones. `body` goes in as an argument, so braces
// of its own would need no escape. The shader is never freed, because the callers keep a static
// reference to it.
Shader& builtIn(const char* name, const char* body) {
    // Texture coordinates into a large sheet need more than medium precision.
    return *new Shader(name,
                       fmt::format("#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\n"
                                   "precision mediump float;\n#endif\n"
                                   "uniform sampler2D u_texture; uniform float u_threshold;\n"
                                   "varying vec4 v_color; varying vec2 v_texCoord;\n"
                                   "void main() {{ vec4 texel = texture2D(u_texture, v_texCoord); {} }}",
                                   body));
}

// A source that does not compile is not noticed here; it makes the link fail, and `link` reports
// that. Deleting the shader only marks it: GL keeps it while it is attached to the program.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(const std::string& name, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Bindings take effect at the next link, so they must come before `glLinkProgram`. They give
    // the attributes the same locations in every program.
    glBindAttribLocation(program, Shader::kPosition, "a_position");
    glBindAttribLocation(program, Shader::kColor, "a_color");
    glBindAttribLocation(program, Shader::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logging::contentFault(fmt::format("{}: the shader does not build: {}", name, reason.data()));
    glDeleteProgram(program);
    // 0 is never a valid program name; `use` takes it as the sign to fall back to the plain
    // shader.
    return 0;
}

}  // namespace

// `context` starts at 0 while real contexts count from 1, so a new entry is linked at its first
// use in a context.
struct Shader::Program {
    std::string source;
    GLuint id = 0;
    GLint scale = -1;
    int context = 0;
};

Shader::Shader(std::string name, const std::string& fragmentSource) : name_(std::move(name)) {
    // `program_` points into the table, which works because a map's nodes stay in place as others
    // are added. `try_emplace` leaves an existing entry alone, so an equal source finds the
    // program that is already there.
    static auto* const programs = new std::map<std::string, Program>;
    program_ = &programs->try_emplace(fragmentSource, Program{fragmentSource}).first->second;
}

Shader* Shader::createFromFile(const std::string& file) {
    const auto source = files::read(file);
    if (!source) logging::contentFault(fmt::format("{}: no such shader", file));
    // A missing file still gives a usable shader: it has the plain source and so shares the plain
    // program.
    return create(file, source.value_or(plain().program_->source));
}

void Shader::setUniform(const std::string& name, std::initializer_list<float> values) {
    auto found =
        std::find_if(uniforms_.begin(), uniforms_.end(), [&](auto& other) { return other.name == name; });
    Uniform& uniform = found != uniforms_.end() ? *found : uniforms_.emplace_back(Uniform{name});
    // Values beyond the fourth are dropped. `use` picks the GL setter by this count and expects 1
    // to 4.
    uniform.count = std::min(values.size(), uniform.values.size());
    std::copy_n(values.begin(), uniform.count, uniform.values.begin());
}

Shader& Shader::plain() {
    static Shader& shader = builtIn("plain", "gl_FragColor = texel * v_color;");
    return shader;
}

Shader& Shader::grey() {
    static Shader& shader = builtIn(
        "grey", "gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * v_color;");
    return shader;
}

Shader& Shader::alphaTest() {
    static Shader& shader =
        builtIn("alpha test", "if (texel.a <= u_threshold) discard; gl_FragColor = texel;");
    return shader;
}

void Shader::use(Size area) {
    // The context is noted even when linking fails, so a broken source is reported once for each
    // context and not at every draw. The old id went with its context and needs no deletion.
    if (program_->context != Window::contextNumber()) {
        program_->context = Window::contextNumber();
        program_->id = link(name_, program_->source);
        if (program_->id != 0) program_->scale = glGetUniformLocation(program_->id, "u_scale");
    }
    if (program_->id == 0) {
        // The comparison stops an endless recursion when the plain shader itself does not build.
        if (this != &plain()) plain().use(area);
        return;
    }
    glUseProgram(program_->id);
    glUniform2f(program_->scale, 2 / area.width, 2 / area.height);
    for (const Uniform& uniform : uniforms_) {
        const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        // Three values pick index 2, `glUniform3fv`. A name that the program does not have gives
        // location -1, which GL ignores.
        setters.at(uniform.count - 1)(glGetUniformLocation(program_->id, uniform.name.c_str()), 1,
                                      uniform.values.data());
    }
}

}  // namespace engine
