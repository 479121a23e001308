/*
 * Compiles a vertex and a fragment shader and links them into a program owned by the object. A
 * failure at any stage throws a logic_error carrying the given name and the driver's log, after
 * deleting what was created so far.
 */
#include "platform/render/GlProgram.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ringroad {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length counts the closing null and is 0 when there is no log, so at least one
  // character is kept.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::logic_error(std::string(name) + " shader: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    // If this throws, the vertex shader has no owner yet, so the handler deletes it before passing
    // the error on.
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(id_, true);
    // The destructor does not run when a constructor throws, so the program is deleted by hand,
    // after its log is read.
    glDeleteProgram(id_);
    throw std::logic_error(std::string(name) + " program: " + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace ringroad
