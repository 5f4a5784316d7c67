#pragma once
// A picture cut from a texture for sprite renderers and UI images: the pixel rectangle, the pivot,
// the pixels per world unit and the nine-slice border.
//
// Files: a ".png" path where a sprite is wanted shows the whole picture, with the pivot, pixels
// per unit and border of the picture's import settings (SpriteImport.h). A sprite asset names its
// area: {"type": "Sprite", "fields": {"texture": "Textures/Atlas.png", "rect": [x, y, w, h],
// "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [left, bottom, right, top]}} (rect in pixels
// from the lower-left corner; an empty rect is the whole texture). "Builtin/RoundedRect",
// "Builtin/Circle" and "Builtin/White" name the engine's own sprites (the rounded panel is sliced
// with a 24-pixel border).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture2D;

class Sprite final : public Asset {
  OSTRAK_OBJECT(Sprite)

 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f, glm::vec4 border = glm::vec4(0));
  // One of the engine's own sprites by name ("RoundedRect", "Circle", "White"); none if unknown.
  static std::shared_ptr<Sprite> Builtin(const std::string& name);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The area in pixels; the whole texture when none was given.
  Rect rect() const;
  // The area in texture coordinates.
  Rect uvRect() const;
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Left, bottom, right, top, in pixels.
  glm::vec4 border() const { return border_; }
  // The border in texture coordinates.
  glm::vec4 uvBorder() const;
  // Size in world units.
  glm::vec2 worldSize() const { return rect().size() / pixelsPerUnit_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  glm::vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.f;
  glm::vec4 border_{0};
};

template <class T>
struct JsonCodec;
class ReadContext;
class WriteContext;

// Sprite fields read a sprite asset, a picture's path (its whole-texture sprite) or a builtin name.
template <>
struct JsonCodec<std::shared_ptr<Sprite>> {
  static void Read(std::shared_ptr<Sprite>& out, const Json& value, ReadContext& context);
  static void Write(const std::shared_ptr<Sprite>& in, Json& value, WriteContext& context);
};

}  // namespace engine
