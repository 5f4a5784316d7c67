#pragma once
// GLSL for the built-in shaders (kept to what GLSL ES 3.0 also has), by shader name, plus the
// device's own programs ("Internal/Sky", "Internal/Blit", "Internal/ShadowDepth", and
// "Internal/Error", the plain magenta of the error material); and the program text of shader
// assets, their files after the engine's prelude.
#include <string>
#include <string_view>

#include "engine/render/ShaderSourceMap.h"

namespace engine {
struct ShaderInfo;
}

namespace engine::gl {

struct ShaderSource {
  ShaderSourceMap vertex;
  ShaderSourceMap fragment;
};

// The program text with keyword defines for the named shader; false for an unknown name.
bool BuildShaderSource(std::string_view shaderName, const std::string& defines, ShaderSource& out);
// The program text of a shader asset.
void BuildShaderSource(const ShaderInfo& shader, const std::string& defines, ShaderSource& out);

}  // namespace engine::gl
