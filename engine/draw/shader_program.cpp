/*
 * Compiles a vertex and a fragment source, links them and owns the program's id until destruction.
 * The constructor collects both compile logs but checks only the link status, since a stage that
 * didn't compile makes the link fail too. A GL context must be current for each call.
 */
#include "engine/draw/shader_program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

template <class Getter>
std::string InfoLog(GLuint id, Getter get) {
    // Zeroed, so that an empty log reads as an empty string. A longer one is cut to 1023
    // characters.
    std::array<char, 1024> text{};
    get(id, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // when the program goes
    // The id still works here: a shader marked for deletion lives on while it is attached.
    return InfoLog(shader, glGetShaderInfoLog);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram()) {
    std::string remarks = Attach(_id, GL_VERTEX_SHADER, vertexSource);
    remarks += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    remarks += InfoLog(_id, glGetProgramInfoLog);
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(_id);
    throw std::runtime_error("the driver refused a shader: " + remarks);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_id);
}

void ShaderProgram::Use() const {
    glUseProgram(_id);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

}  // namespace Engine
