#pragma once
// Textures the engine makes itself: the plain textures that stand in for unset material slots and
// the soft shapes used by panels, particles and shadows (so scenes look finished without art).
#include <memory>
#include <string_view>

namespace engine {

class Texture2D;

class BuiltinTextures {
 public:
  static const std::shared_ptr<Texture2D>& White();
  static const std::shared_ptr<Texture2D>& Black();
  static const std::shared_ptr<Texture2D>& Clear();
  // A white rounded square (64 px, 24 px corner radius) with anti-aliased edges.
  static const std::shared_ptr<Texture2D>& RoundedRect();
  // A white anti-aliased disc.
  static const std::shared_ptr<Texture2D>& Circle();
  // A white disc fading smoothly to transparent: particles and glows.
  static const std::shared_ptr<Texture2D>& SoftDot();
  // Smooth tileable value noise in 0..1 (red channel): the default dissolve pattern.
  static const std::shared_ptr<Texture2D>& Noise();
  // "White", "Black", "Clear", "RoundedRect", "Circle", "SoftDot", "Noise"; none for other names.
  static std::shared_ptr<Texture2D> Find(std::string_view name);
};

}  // namespace engine
