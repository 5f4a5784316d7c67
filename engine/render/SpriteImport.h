#pragma once
// A picture used where a sprite is wanted shows the whole picture with the sprite settings of its
// import file beside it ("<picture>.meta", which the picture generator writes): "pivot" [x, y] as
// fractions from the lower-left corner, "pixelsPerUnit", and the nine-slice "border" [left, bottom,
// right, top] in pixels. So a picture needs no sprite asset of its own. A malformed setting is
// reported with its file and member, and that setting keeps its default.
#include <memory>
#include <string_view>

namespace engine {

class Sprite;
class Texture2D;

std::shared_ptr<Sprite> ImportedSprite(const std::shared_ptr<Texture2D>& texture);
// The import-file members that belong to the sprite rather than to the texture.
bool IsSpriteImportSetting(std::string_view key);

}  // namespace engine
