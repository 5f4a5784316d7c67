// What animation curves may drive on the visible side: "alpha" (a canvas group's, else a UI
// graphic's, else a sprite's or world text's colour alpha) and "color" (the graphic's, sprite's or
// world text's colour, also as "color.r" .. "color.a"). Fades of views and splash pictures are
// clips over these.
#include "engine/animation/AnimatedProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

glm::vec4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

// The colour an object shows, read or written through whichever visual it has.
bool VisitColour(SceneObject& object, const std::function<void(Color&)>& change) {
  if (auto* graphic = object.GetComponent<Graphic>()) {
    Color c = graphic->color();
    change(c);
    graphic->SetColor(c);
  } else if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
    Color c = sprite->color();
    change(c);
    sprite->SetColor(c);
  } else if (auto* text = object.GetComponent<TextRenderer>()) {
    Color c = text->color();
    change(c);
    text->SetColor(c);
  } else {
    return false;
  }
  return true;
}

const bool registered = [] {
  AnimatedProperty alpha;
  alpha.get = [](SceneObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return glm::vec4(group->alpha());
    float a = 1.f;
    VisitColour(object, [&](Color& c) { a = c.a; });
    return glm::vec4(a);
  };
  alpha.set = [](SceneObject& object, const glm::vec4& value) {
    if (auto* group = object.GetComponent<CanvasGroup>())
      group->SetAlpha(value.x);
    else
      VisitColour(object, [&](Color& c) { c.a = value.x; });
  };
  AnimatedProperties::Register("alpha", std::move(alpha));

  AnimatedProperty colour;
  colour.components = 4;
  colour.get = [](SceneObject& object) {
    glm::vec4 value(1);
    VisitColour(object, [&](Color& c) { value = ToVector(c); });
    return value;
  };
  colour.set = [](SceneObject& object, const glm::vec4& value) {
    VisitColour(object, [&](Color& c) { c = ToColor(value); });
  };
  AnimatedProperties::Register("color", std::move(colour));
  return true;
}();

}  // namespace
}  // namespace engine
