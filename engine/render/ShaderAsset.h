#pragma once
// A shader kept as content: a ".shader" file (JSON) naming its GLSL files and declaring its
// properties and draw state. Materials name it by asset path ("shader":
// "Resources/Stencil/Shaders/Paint.shader"), so a mini-game keeps its shaders beside its other
// assets.
//
//   {"renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false, "zTest": true,
//    "lit": false, "keywords": ["GLOW_ON"],
//    "vertex": ["Wave.vert"], "fragment": ["Common.glsl", "Paint.frag"],
//    "properties": [{"name": "_PaintColor", "type": "Color", "default": [1, 1, 1, 1]},
//                   {"name": "_Strength", "type": "Float", "default": 0.5},
//                   {"name": "_Offset", "type": "Vector", "default": [0, 0, 0, 0]},
//                   {"name": "_MaskTex", "type": "Texture", "default": "Black"}]}
//
// File names are relative to the shader file's folder; the files of a stage are joined in order.
// Without "vertex" the engine's mesh vertex stage is used. Fragment files follow the engine's
// prelude: the "#version" line, the keywords as defines, and the mesh stage's inputs (v_WorldPos,
// v_Normal, v_UV, v_Color), the output o_Color and the light uniforms. Defaults: queue 2000,
// "Opaque", "Back", depth written and tested, unlit; colours white, floats 0, vectors 0, textures
// "White" (a builtin texture name).
//
// Loading checks the whole file and reads every GLSL file, so a headless run refuses a broken
// shader asset as the window would; whether the GLSL compiles is for the graphics device to say.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Shader.h"

namespace engine {

class ShaderAsset final : public Asset {
  OSTRAK_OBJECT(ShaderAsset)

 public:
  const ShaderInfo& info() const { return info_; }

  // Reads a GLSL file by asset path; none when it cannot be read.
  using FileReader = std::function<std::optional<std::string>(const std::string& assetPath)>;
  // Throws AssetError naming the shader's asset path and the member at fault.
  static std::shared_ptr<ShaderAsset> Parse(std::string_view json, const std::string& assetPath,
                                            const FileReader& readFile);

 private:
  ShaderInfo info_;
};

}  // namespace engine
