// Materials by property name: files with colours, floats, vectors, textures and keywords; renderer
// instances that leave the shared asset alone; render queues; and unusable files refused.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A new fixture is built for each test, so each one gets its own temporary folder as the asset
// root. The tests reuse the same relative paths with the shared Assets cache, so TearDown empties
// it; otherwise a test could be handed an asset that an earlier one wrote.
class Materials : public ::testing::Test {
 protected:
  void SetUp() override { Assets::SetRoot(folder.path()); }
  void TearDown() override { Assets::ClearCache(); }
  void Write(const std::string& path, const std::string& text) { folder.Write(path, text); }
  // A shader asset of the kind a mini-game keeps: it declares _PaintColor and _MaskTex.
  void WriteCanvasShader() {
    // The shader names its source as plain Canvas.frag, while a test below expects
    // Shaders/Canvas.frag: source names are resolved against the shader's own folder.
    Write("Shaders/Canvas.frag", "uniform vec4 _PaintColor;\nvoid main() { o_Color = _PaintColor; }\n");
    Write("Shaders/Canvas.shader", R"({"renderQueue": 3000, "blend": "Alpha", "fragment": ["Canvas.frag"],
        "properties": [{"name": "_PaintColor", "type": "Color", "default": "#33669980"},
                       {"name": "_MaskTex", "type": "Texture", "default": "Black"}]})");
  }
  testing_support::TempFolder folder;
};

// One file sets each kind of value at once, and each is read back through its own getter, so a
// value stored under the wrong kind or name shows up here.
TEST_F(Materials, FileValuesAreReadByName) {
  WriteCanvasShader();
  // The file's queue of 3005 has to win over the 3000 that the shader declares. The four numbers
  // of _Texture_ST hold the scale first and the offset last, which the getters split again under
  // the name _Texture.
  Write("Materials/Canvas.json",
        R"({"type": "Material", "fields": {"shader": "Shaders/Canvas.shader", "color": "#FF8000",
      "properties": {"_PaintColor": [0, 0, 0], "_Amount": 0.5, "_Texture_ST": [2, 2, 0.5, 0], "_MaskTex": "Builtin/Black"},
      "keywords": ["ENABLE_DISSOLVE"], "renderQueue": 3005}})");
  auto material = Assets::Load<Material>("Materials/Canvas.json");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shaderName(), "Shaders/Canvas.shader");
  // Six hex digits carry no alpha, so it becomes 1: FF, 80 and 00 are 255, 128 and 0, divided by
  // 255.
  EXPECT_EQ(material->color(), (Color{1, 128 / 255.f, 0, 1}));
  EXPECT_EQ(material->GetColor("_PaintColor"), Color::Black());  // three numbers: an opaque colour
  EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);
  EXPECT_EQ(material->GetTextureScale("_Texture"), glm::vec2(2, 2));
  EXPECT_EQ(material->GetTextureOffset("_Texture"), glm::vec2(0.5f, 0));
  // This compares the texture object itself, not its pixels: the built-in name in the file must
  // resolve to the one shared texture.
  EXPECT_EQ(material->GetTexture("_MaskTex"), BuiltinTextures::Black());
  EXPECT_TRUE(material->IsKeywordEnabled("ENABLE_DISSOLVE"));
  EXPECT_EQ(material->renderQueue(), 3005);
}

// Nothing is set on the material at first, so these reads show the fallbacks: zero for a float
// nobody declared, scale one and offset zero for a texture transform, and the shader's queue.
TEST_F(Materials, UnsetValuesReadAsTheShadersDefaults) {
  Material material("SimpleLit");
  EXPECT_EQ(material.color(), Color::White());
  EXPECT_EQ(material.GetFloat("_Amount"), 0.f);
  EXPECT_EQ(material.GetVector("_MainTex_ST"), glm::vec4(1, 1, 0, 0));
  EXPECT_FALSE(material.GetTexture("_MainTex"));
  EXPECT_EQ(material.renderQueue(), 2000);
  material.SetRenderQueue(3000 + 2);
  EXPECT_EQ(material.renderQueue(), 3002);
  // A queue of -1 removes the material's own value instead of being stored, so the shader's 2000
  // shows through again.
  material.SetRenderQueue(-1);
  EXPECT_EQ(material.renderQueue(), 2000);
  // HasProperty is true for what the shader declares and also for what has been set on the
  // material, which is why the answer for _PaintColor changes below.
  EXPECT_TRUE(material.HasProperty("_Glossiness"));
  EXPECT_FALSE(material.HasProperty("_PaintColor"));
  material.SetColor("_PaintColor", Color::Black());  // kept, though this shader does not draw it
  EXPECT_TRUE(material.HasProperty("_PaintColor"));
}

TEST_F(Materials, AShaderAssetGivesItsPropertiesAndQueue) {
  WriteCanvasShader();
  Material material("Shaders/Canvas.shader");
  EXPECT_EQ(material.shaderName(), "Shaders/Canvas.shader");
  EXPECT_EQ(material.shader().blend, BlendMode::Alpha);
  EXPECT_EQ(material.renderQueue(), 3000);
  EXPECT_TRUE(material.HasProperty("_MaskTex"));
  EXPECT_FALSE(material.HasProperty("_Glossiness"));
  // The default "#33669980" in bytes is 51, 102, 153 and 128; divided by 255 that gives 0.2, 0.4,
  // 0.6 and an alpha of about 0.502.
  EXPECT_EQ(material.GetColor("_PaintColor"), (Color{0.2f, 0.4f, 0.6f, 128 / 255.f}));
  // Copies keep the shader loaded after the cache lets go of it.
  const auto copy = material.Clone();
  Assets::ClearCache();
  EXPECT_EQ(copy->shader().renderQueue, 3000);
  EXPECT_EQ(copy->shader().fragmentSources.front().path, "Shaders/Canvas.frag");
}

TEST_F(Materials, TexturesClearedOnPurposeReadAsNone) {
  WriteCanvasShader();
  Material material("Shaders/Canvas.shader");
  auto mask = std::make_shared<Texture2D>(2, 2);
  material.SetTexture("_MaskTex", mask);
  EXPECT_EQ(material.GetTexture("_MaskTex"), mask);
  // The shader's default for this slot is Black, so a null that merely erased the entry and fell
  // back to that default would yield a texture and fail the next check.
  material.SetTexture("_MaskTex", nullptr);
  EXPECT_FALSE(material.GetTexture("_MaskTex"));
}

// material() gives a renderer its own copy on first request and puts it in the slot, so
// sharedMaterial() then returns that copy too. The test paints the copy and checks that neither
// the asset nor the other renderer notices.
TEST_F(Materials, RendererInstancesLeaveTheSharedMaterialAlone) {
  World world;
  auto shared = std::make_shared<Material>("SimpleLit");
  shared->SetColor(Color::White());
  SceneObject& a = *SceneObject::Create("A");
  SceneObject& b = *SceneObject::Create("B");
  auto* first = a.AddComponent<MeshRenderer>();
  auto* second = b.AddComponent<MeshRenderer>();
  first->SetSharedMaterial(shared);
  second->SetSharedMaterial(shared);
  // The pointer is kept to prove that a second request returns the same copy; a fresh copy per
  // call would lose the colour set through the earlier one.
  Material* own = first->material();
  EXPECT_EQ(first->material(), own);  // made once
  own->SetColor({1, 0, 0, 1});
  EXPECT_EQ(shared->color(), Color::White());
  EXPECT_EQ(second->sharedMaterial(), shared);
  EXPECT_EQ(first->sharedMaterial().get(), own);
  // Assigning a new shared material drops the instance; the next request copies the new one.
  auto happy = std::make_shared<Material>("Unlit");
  first->SetSharedMaterial(happy);
  EXPECT_EQ(first->sharedMaterial(), happy);
  // This request has to copy the newly assigned material. Were the old instance still in use, the
  // shader name below would be SimpleLit; were no copy made, happy would turn blue.
  first->material()->SetColor({0, 0, 1, 1});
  EXPECT_EQ(first->material()->shaderName(), "Unlit");
  EXPECT_EQ(happy->color(), Color::White());
  // A slot beyond the list: the face slot of a character, copied from the default.
  EXPECT_EQ(second->materialAt(1)->shaderName(), "SimpleLit");
  // Asking for slot 1 of a one-entry list lengthened it to two, so a call that looks like a plain
  // read can change the renderer.
  EXPECT_EQ(second->sharedMaterials().size(), 2u);
}

// Independence is checked from the copy's side: its alpha and its keyword are changed after
// cloning, and the original must still hold both.
TEST_F(Materials, CopiesTakeValuesAndKeywords) {
  Material original("Unlit");
  original.SetColor({0.2f, 0.4f, 0.6f, 1});
  original.EnableKeyword("ENABLE_DISSOLVE");
  const auto copy = original.Clone();
  EXPECT_EQ(copy->color(), original.color());
  EXPECT_TRUE(copy->IsKeywordEnabled("ENABLE_DISSOLVE"));
  copy->SetColor(copy->color().WithAlpha(0.5f));
  EXPECT_EQ(original.color().a, 1.f);
  copy->DisableKeyword("ENABLE_DISSOLVE");
  EXPECT_TRUE(original.IsKeywordEnabled("ENABLE_DISSOLVE"));
}

// Each file has a single fault, and loading must fail as a whole instead of giving a half-filled
// material. The error text is part of the contract, since it is how the writer of a file finds the
// bad member.
TEST_F(Materials, UnusableFilesAreRefusedWithTheMemberNamed) {
  Write("Materials/Bad.json", R"({"type": "Material", "fields": {"properties": {"_MaskTex": "Textures/None.png"}}})");
  const auto bad = Assets::TryLoad("Materials/Bad.json");
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.error().find("_MaskTex"), std::string::npos) << bad.error();
  // A bool is none of the forms a property value takes in these files: number, list of numbers or
  // string.
  Write("Materials/Odd.json", R"({"type": "Material", "fields": {"properties": {"_Color": true}}})");
  EXPECT_FALSE(Assets::TryLoad("Materials/Odd.json"));
  Write("Materials/Lost.json", R"({"type": "Material", "fields": {"shader": "Shiny"}})");
  const auto lost = Assets::TryLoad("Materials/Lost.json");
  EXPECT_FALSE(lost);
  EXPECT_NE(lost.error().find("no shader \"Shiny\""), std::string::npos) << lost.error();
  Write("Materials/Broken.json", R"({"type": "Material", "fields": {"shader": "Shaders/Missing.shader"}})");
  const auto broken = Assets::TryLoad("Materials/Broken.json");
  EXPECT_FALSE(broken);
  // The message reads from the outside in: the file being loaded, the field in it, the asset that
  // field asked for, and the reason.
  EXPECT_NE(broken.error().find("Materials/Broken.json: fields.shader: Shaders/Missing.shader: no such asset"),
            std::string::npos)
      << broken.error();
  // A refused SetShader returns false and changes nothing, so the material keeps the SimpleLit it
  // was constructed with.
  Material material;
  EXPECT_FALSE(material.SetShader("NoSuchShader"));
  EXPECT_FALSE(material.SetShader("Shaders/Missing.shader"));
  EXPECT_EQ(material.shaderName(), "SimpleLit");
}

}  // namespace
}  // namespace engine
