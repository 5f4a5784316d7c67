// Shaders kept as content: what a shader asset declares, what loading refuses (headless, without
// GL), the stencil game's shaders in its own folder, and compile logs mapped back to the file
// and line at fault.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderAsset.h"
#include "engine/render/ShaderSourceMap.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Writes shader assets into a temporary folder, makes that folder the assets root and checks what
// Shader::Resolve returns for them, either a filled description or an error text. Root and cache
// belong to Assets rather than to the fixture, so the root is set before each test and the cache
// is emptied after it. The last test needs no files: it joins GLSL pieces in a ShaderSourceMap and
// translates compiler messages back to the piece and line they came from.
class ShaderAssets : public ::testing::Test {
 protected:
  void SetUp() override { Assets::SetRoot(folder.path()); }
  void TearDown() override { Assets::ClearCache(); }
  testing_support::TempFolder folder;
};

TEST_F(ShaderAssets, AShaderAssetCarriesItsStateFilesAndPropertyDefaults) {
  folder.Write("Game/Shaders/Common.glsl", "float Half(float x) { return x * 0.5; }\n");
  folder.Write("Game/Shaders/Glow.frag", "uniform vec4 _Tint;\nvoid main() { o_Color = _Tint; }\n");
  folder.Write("Game/Shaders/Glow.vert", "void main() { gl_Position = vec4(0.0); }\n");
  // The GLSL names are relative to the folder of the shader asset, so "Glow.frag" is read from
  // Game/Shaders. The properties cover the four types, with one more that has no default.
  folder.Write("Game/Shaders/Glow.shader", R"({"renderQueue": 3100, "blend": "Additive", "cull": "Off",
      "zWrite": false, "zTest": false, "lit": true, "keywords": ["GLOW_ON"],
      "vertex": ["Glow.vert"], "fragment": ["Common.glsl", "Glow.frag"],
      "properties": [{"name": "_Tint", "type": "Color", "default": [1, 0.5, 0]},
                     {"name": "_Strength", "type": "Float", "default": 0.25},
                     {"name": "_Offset", "type": "Vector", "default": [1, 2]},
                     {"name": "_GlowTex", "type": "Texture", "default": "Noise"},
                     {"name": "_Plain", "type": "Color"}]})");
  const auto resolved = Shader::Resolve("Game/Shaders/Glow.shader");
  // The test stops here on failure, because the next line dereferences the result.
  ASSERT_TRUE(resolved) << resolved.error();
  const std::shared_ptr<const engine::ShaderInfo>& shader = *resolved;
  EXPECT_EQ(shader->name, "Game/Shaders/Glow.shader");
  EXPECT_EQ(shader->renderQueue, 3100);
  EXPECT_EQ(shader->blend, BlendMode::Additive);
  EXPECT_EQ(shader->cull, CullMode::Off);
  EXPECT_FALSE(shader->zWrite);
  EXPECT_FALSE(shader->zTest);
  EXPECT_TRUE(shader->lit);
  EXPECT_EQ(shader->keywords, std::vector<std::string>{"GLOW_ON"});
  // The sources keep the order of the list. That matters because GLSL needs a function declared
  // before it is used, so shared code has to come first.
  ASSERT_EQ(shader->fragmentSources.size(), 2u);
  EXPECT_EQ(shader->fragmentSources[0].path, "Game/Shaders/Common.glsl");
  EXPECT_EQ(shader->fragmentSources[1].text, "uniform vec4 _Tint;\nvoid main() { o_Color = _Tint; }\n");
  ASSERT_EQ(shader->vertexSources.size(), 1u);
  // The asset gives three numbers for this colour, and the absent alpha is filled in as 1.
  EXPECT_EQ(shader->FindProperty("_Tint")->defaultValue, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(shader->FindProperty("_Strength")->defaultValue.x, 0.25f);
  // A vector is filled up differently from a colour: the two absent components become 0.
  EXPECT_EQ(shader->FindProperty("_Offset")->defaultValue, glm::vec4(1, 2, 0, 0));
  EXPECT_EQ(shader->FindProperty("_GlowTex")->defaultTexture, "Noise");
  // A colour that declares no default is opaque white.
  EXPECT_EQ(shader->FindProperty("_Plain")->defaultValue, glm::vec4(1));
  // The defaults are what a material draws until it is told otherwise.
  Material material("Game/Shaders/Glow.shader");
  EXPECT_EQ(material.GetFloat("_Strength"), 0.25f);
  EXPECT_EQ(material.renderQueue(), 3100);
}

TEST_F(ShaderAssets, BrokenShaderAssetsAreRefusedNamingTheMember) {
  folder.Write("S/Ok.frag", "void main() { o_Color = vec4(1.0); }\n");
  // Each pair holds the asset's text and the start of the expected error. The error begins with
  // the asset's path and then leads to the fault, with list positions counted from 0: a wrong type
  // in the first property is reported at properties[0].type.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"fragment": ["Ok.frag"],)", "S/Bad.shader: not JSON"},
      {R"({})", "S/Bad.shader: missing \"fragment\""},
      {R"({"fragment": []})", "S/Bad.shader: fragment: expected a list of GLSL files"},
      {R"({"fragment": ["Gone.frag"]})", "S/Bad.shader: fragment[0]: cannot read \"S/Gone.frag\""},
      {R"({"fragment": ["../../etc/passwd"]})",
       "S/Bad.shader: fragment[0]: \"S/../../etc/passwd\" leaves the assets root"},
      {R"({"fragment": ["Ok.frag"], "queue": 3000})", "S/Bad.shader: unknown member \"queue\""},
      {R"({"fragment": ["Ok.frag"], "blend": "Multiply"})",
       "S/Bad.shader: blend: expected one of Opaque, Alpha, Additive"},
      {R"({"fragment": ["Ok.frag"], "renderQueue": 2.5})", "S/Bad.shader: renderQueue: expected a whole number"},
      {R"({"fragment": ["Ok.frag"], "zWrite": "no"})", "S/Bad.shader: zWrite: expected true or false"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A", "type": "Matrix"}]})",
       "S/Bad.shader: properties[0].type: expected one of Color, Vector, Float, Texture"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A"}]})", "S/Bad.shader: properties[0]: missing \"type\""},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "2nd", "type": "Float"}]})",
       "S/Bad.shader: properties[0].name: expected a GLSL name"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A", "type": "Float"}, {"name": "_A", "type": "Color"}]})",
       "S/Bad.shader: properties[1]: \"_A\" is declared twice"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A", "type": "Color", "default": [1, 0]}]})",
       "S/Bad.shader: properties[0].default: expected [r, g, b] or [r, g, b, a]"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A", "type": "Float", "default": "big"}]})",
       "S/Bad.shader: properties[0].default: expected a number"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_T", "type": "Texture", "default": "Textures/X.png"}]})",
       "S/Bad.shader: properties[0].default: expected a builtin texture name"},
      {R"({"fragment": ["Ok.frag"], "properties": [{"name": "_A", "type": "Float", "min": 0}]})",
       "S/Bad.shader: properties[0]: unknown member \"min\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    folder.Write("S/Bad.shader", text);
    // Every case reuses one path, so without this a result cached for the previous text could
    // answer for the new one.
    Assets::ClearCache();
    const auto bad = Shader::Resolve("S/Bad.shader");
    EXPECT_FALSE(bad);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the error begins with the message. Further detail may follow it.
    EXPECT_EQ(bad.error().rfind(message, 0), 0u) << bad.error();
  }
  // The file exists and can be read, but a GLSL file is not a shader asset and is refused by name.
  // This error is compared in full.
  const auto notAShader = Shader::Resolve("S/Ok.frag");
  EXPECT_FALSE(notAShader);
  EXPECT_EQ(notAShader.error(), "no shader \"S/Ok.frag\"");
}

TEST_F(ShaderAssets, TheStencilGameKeepsItsShadersInItsOwnFolder) {
  // Replaces the temporary root from SetUp with the real assets folder, as this test checks
  // shipped content.
  Assets::SetRoot(OSTRAK_ASSETS_DIR);
  // The bare names must find nothing; the materials below refer to these shaders by their path.
  for (const char* moved : {"Paint", "Stencil", "Brush"}) EXPECT_FALSE(Shader::Find(moved)) << moved;
  // One row ties a material file to the shader it must name and to a property that shader must
  // declare.
  struct Case {
    const char* material;
    const char* shader;
    const char* property;
  };
  const Case cases[] = {
      {"Resources/Stencil/Materials/CanvasPainting.json", "Resources/Stencil/Shaders/Paint.shader", "_MaskTex"},
      {"Resources/Stencil/Materials/StencilCard.json", "Resources/Stencil/Shaders/Stencil.shader", "_PaintColor"},
      {"Resources/Stencil/Materials/BrushStamp64.json", "Resources/Stencil/Shaders/Brush.shader", "_MainTex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    const auto loaded = Assets::TryLoad(c.material);
    ASSERT_TRUE(loaded) << loaded.error();
    // Loading returns a general asset pointer. The cast gives null for another kind of asset, and
    // the check after it ends the test before the pointer is used.
    const auto material = std::dynamic_pointer_cast<Material>(*loaded);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName(), c.shader);
    EXPECT_TRUE(material->shader().FindProperty(c.property));
    EXPECT_EQ(material->shader().blend, BlendMode::Alpha);
  }
  const auto stencil = Shader::Resolve("Resources/Stencil/Shaders/Stencil.shader");
  ASSERT_TRUE(stencil) << stencil.error();
  EXPECT_EQ((*stencil)->FindProperty("_Color")->defaultValue, glm::vec4(0.93f, 0.93f, 0.95f, 1));
  EXPECT_EQ((*stencil)->FindProperty("_MaskTex")->defaultTexture, "Black");
}

TEST(ShaderSourceMaps, DriverLogsNameTheFileAndLineAtFault) {
  ShaderSourceMap map;
  map.Append("(engine prelude)", "#version 330 core\nin vec2 v_UV;\nout vec4 o_Color;");
  map.Append("Shaders/Mask.glsl", "float Mask() {\n  return 1.0;\n}\n");
  map.Append("Shaders/Broken.frag", "void main() {\n  o_Color = vec4(1.0)\n}\n");
  // GLSL wants the version directive ahead of all other code, so nothing may be put before the
  // first piece.
  EXPECT_EQ(map.text().substr(0, 18), "#version 330 core\n");
  const std::pair<const char*, const char*> cases[] = {
      // Mesa
      {"0:8(1): error: syntax error, unexpected '}'", "Shaders/Broken.frag:2: error: syntax error, unexpected '}'"},
      // NVIDIA
      {"0(8) : error C0000: syntax error, unexpected '}'",
       "Shaders/Broken.frag:2: error C0000: syntax error, unexpected '}'"},
      // AMD and the reference compiler
      {"ERROR: 0:5: 'Mask' : function already has a body",
       "Shaders/Mask.glsl:2: error: 'Mask' : function already has a body"},
      {"0:2(10): warning: unused", "(engine prelude):2: warning: unused"},
      {"0:40(1): error: past the end", "0:40(1): error: past the end"},
      {"error: no location at all", "error: no location at all"},
  };
  for (const auto& [log, described] : cases) EXPECT_EQ(map.Describe(log), described) << log;
  // A log of several lines is translated line by line, and the newline at its end is dropped.
  EXPECT_EQ(map.Describe("0:7(3): error: one\n0:8(1): error: two\n"),
            "Shaders/Broken.frag:1: error: one\nShaders/Broken.frag:2: error: two");
}

}  // namespace
}  // namespace engine
