#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// A GLSL ES 1.00 fragment shader with its uniforms' values. It may declare `uniform sampler2D u_texture`,
/// `varying vec2 v_texCoord` and `varying vec4 v_color`; colours are multiplied by their alpha.
/// Shaders of one source share a program, built at the first draw in each context.
class Shader : public Ref {
    CREATABLE(Shader);

public:
    /// The name stands in the report of a source that does not compile; the plain shader then draws.
    Shader(std::string name, const std::string& fragmentSource);
    static Shader* createFromFile(const std::string& file);

    /// Sets a `float`, `vec2`, `vec3` or `vec4`.
    void setUniform(const std::string& name, std::initializer_list<float> values);

    static Shader& plain();
    static Shader& grey();
    /// Drops the fragments whose alpha is at most `u_threshold`.
    static Shader& alphaTest();

    enum Attribute { kPosition, kColor, kTexCoord };
    /// Makes this the current program, for a target that shows `area` points.
    void use(Size area);

private:
    struct Program;
    struct Uniform {
        std::string name;
        std::array<float, 4> values;
        size_t count;
    };

    std::string name_;
    Program* program_;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
