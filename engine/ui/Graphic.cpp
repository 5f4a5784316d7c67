/*
 * Holds the behaviour that drawing elements share. The rectangle and the root canvas are looked up
 * at each call and not stored here, so a graphic moved to another parent isn't left with a stale
 * canvas pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(Graphic, "Graphic") {
  type.Base<Component>();
  type.Field("color", &Graphic::color_);
  type.Field("material", &Graphic::material_);
  type.Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

Canvas* Graphic::canvas() const { return Canvas::RootOf(transform()); }

const Material& Graphic::materialForRendering() const { return material_ ? *material_ : *DefaultMaterialFor("UI"); }

// Expects a point already in local space, as CanvasRaycaster gets it from Canvas::ScreenToLocal.
bool Graphic::Raycast(glm::vec2 localPoint) const { return rectTransform().rect().Contains(localPoint); }

void Graphic::Awake() { RectTransform::Of(sceneObject()); }

}  // namespace engine
