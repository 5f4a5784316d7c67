/*
 * Registers the preferred sizes and the layout opt-out by name, on top of what Component
 * registers.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(LayoutElement, "LayoutElement") {
  type.Base<Component>();
  type.Field("preferredWidth", &LayoutElement::preferredWidth_);
  type.Field("preferredHeight", &LayoutElement::preferredHeight_);
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
}

}  // namespace engine
