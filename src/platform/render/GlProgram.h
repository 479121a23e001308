#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace ringroad {

// A linked vertex and fragment shader pair. A source that fails to build is a programming
// error, thrown as std::logic_error with the compiler's log.
class GlProgram {
 public:
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace ringroad
