#pragma once

#include <string>

namespace Engine {

/// A vertex and a fragment shader, linked.
class ShaderProgram {
public:
    /// Throws with the driver's words if it refuses them.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    /// Setting one that the program lacks does nothing.
    int Uniform(const char* name) const;

private:
    unsigned _id;
};

}  // namespace Engine
