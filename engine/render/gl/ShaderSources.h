#pragma once
// GLSL for the built-in shaders (kept to what GLSL ES 3.0 also has), by shader name, plus the
// device's own programs ("Internal/Sky", "Internal/Blit", "Internal/ShadowDepth").
#include <string>
#include <string_view>

namespace engine::gl {

struct ShaderSource {
  std::string vertex;
  std::string fragment;
};

// The program text with keyword defines for the named shader; false for an unknown name.
bool BuildShaderSource(std::string_view shaderName, const std::string& defines, ShaderSource& out);

}  // namespace engine::gl
