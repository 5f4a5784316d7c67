#include "engine/render/SpriteImport.h"

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct SpriteSettings {
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.f;
  glm::vec4 border{0};
};

bool NumbersInRange(const Json& value, size_t count, float minimum) {
  if (!value.is_array() || value.size() != count) return false;
  for (const Json& item : value)
    if (!item.is_number() || item.get<float>() < minimum) return false;
  return true;
}

// Reads the members it knows; a bad one is reported and keeps its default.
SpriteSettings ReadSettings(const Json& settings, const std::string& file) {
  SpriteSettings read;
  const auto bad = [&](const char* member, const char* expected) {
    LogSink::Write(LogSeverity::Error, file + ": \"" + member + "\" must be " + expected + "; using the default");
  };
  if (const auto it = settings.find("pivot"); it != settings.end()) {
    if (NumbersInRange(*it, 2, -1e9f))
      read.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else
      bad("pivot", "[x, y]");
  }
  if (const auto it = settings.find("pixelsPerUnit"); it != settings.end()) {
    if (it->is_number() && it->get<float>() > 0)
      read.pixelsPerUnit = it->get<float>();
    else
      bad("pixelsPerUnit", "a number above 0");
  }
  if (const auto it = settings.find("border"); it != settings.end()) {
    if (NumbersInRange(*it, 4, 0)) {
      for (int i = 0; i < 4; ++i) read.border[i] = (*it)[static_cast<size_t>(i)].get<float>();
    } else {
      bad("border", "[left, bottom, right, top] of pixels, none below 0");
    }
  }
  return read;
}

}  // namespace

bool IsSpriteImportSetting(std::string_view key) { return key == "pivot" || key == "pixelsPerUnit" || key == "border"; }

std::shared_ptr<Sprite> ImportedSprite(const std::shared_ptr<Texture2D>& texture) {
  SpriteSettings settings;
  if (texture && !texture->AssetPath().empty()) {
    const std::string metaPath = texture->AssetPath() + ".meta";
    if (const auto text = Assets::ReadText(metaPath)) {
      const Json parsed = Json::parse(*text, nullptr, false);
      // The texture's own reading of the file reports a file that is no JSON object.
      if (parsed.is_object()) settings = ReadSettings(parsed, metaPath);
    }
  }
  // An empty area is the whole picture, whatever size it turns out to be.
  return Sprite::Create(texture, Rect{}, settings.pivot, settings.pixelsPerUnit, settings.border);
}

}  // namespace engine
