/*
 * Holds a texture with a pixel area, pivot, scale and border, and answers in the units drawing
 * needs: pixels, texture coordinates or world size. The area is kept as given, even when empty,
 * and rect() settles it at each call, so uvRect() and worldSize() follow the texture's present
 * size. The JSON codec tells builtin sprites from assets by the path prefix that Builtin() puts on
 * its sprites.
 */
#include "engine/render/Sprite.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(Sprite, "Sprite") {
  type.Base<Asset>();
  type.Field("texture", &Sprite::texture_);
  type.Field("rect", &Sprite::rect_);
  type.Field("pivot", &Sprite::pivot_);
  type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit_);
  type.Field("border", &Sprite::border_);
}

namespace {
constexpr const char* kBuiltinPrefix = "Builtin/";
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // A scale of zero or less would make worldSize() divide by zero or come out negative, so it
  // becomes 100.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
  sprite->border_ = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Builtin(const std::string& name) {
  static const auto make = [](const std::shared_ptr<Texture2D>& texture, glm::vec4 border, const char* path) {
    auto sprite =
        Create(texture, Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
               {0.5f, 0.5f}, 100.f, border);
    sprite->SetAssetPath(path);
    return sprite;
  };
  // The first call makes all three sprites, whichever name is asked for, and later calls share
  // them.
  static const auto roundedRect = make(BuiltinTextures::RoundedRect(), glm::vec4(24), "Builtin/RoundedRect");
  static const auto circle = make(BuiltinTextures::Circle(), glm::vec4(0), "Builtin/Circle");
  static const auto white = make(BuiltinTextures::White(), glm::vec4(0), "Builtin/White");
  if (name == "RoundedRect") return roundedRect;
  if (name == "Circle") return circle;
  if (name == "White") return white;
  return nullptr;
}

Rect Sprite::rect() const {
  // One side of zero or less is enough to make the area count as not given.
  if (rect_.width > 0 && rect_.height > 0) return rect_;
  if (!texture_) return {};
  return {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

Rect Sprite::uvRect() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
  const Rect r = rect();
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // A 64 by 32 area at (128, 0) in a 256 by 128 texture gives {0.5, 0, 0.25, 0.25}.
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

glm::vec4 Sprite::uvBorder() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return glm::vec4(0);
  const glm::vec2 texel = texture_->texelSize();
  // The border runs left, bottom, right, top, so the texel size repeats as x, y, x, y.
  return border_ * glm::vec4(texel, texel);
}

void JsonCodec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& out, const Json& value, ReadContext& context) {
  if (value.is_null()) {
    out = nullptr;
    return;
  }
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    // Searching back from position 0 can match only at the start, which makes this a prefix test.
    // An unknown name after the prefix is an error and is not looked up as an asset.
    if (path.rfind(kBuiltinPrefix, 0) == 0) {
      out = Sprite::Builtin(path.substr(std::string(kBuiltinPrefix).size()));
      if (!out) throw FieldError("", "no builtin sprite \"" + path + "\"");
      return;
    }
  }
  auto asset = context.ResolveAsset(value, typeid(Sprite));
  if (auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
    out = std::move(sprite);
  } else if (auto texture = std::dynamic_pointer_cast<Texture2D>(asset)) {
    out = texture->wholeSprite(texture);
  } else {
    throw FieldError("", "asset " + value.dump() + " is neither a sprite nor a picture");
  }
}

void JsonCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& in, Json& value, WriteContext& context) {
  if (!in) {
    value = nullptr;
    return;
  }
  // Written as the bare path, which Read() recognises by its prefix without resolving an asset.
  if (in->AssetPath().rfind(kBuiltinPrefix, 0) == 0) {
    value = in->AssetPath();
    return;
  }
  value = context.AssetReference(in);
}

}  // namespace engine
