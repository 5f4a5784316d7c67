#include "engine/ui/Mask.h"

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(Mask, "Mask") {
  type.Base<Component>();
  type.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

}  // namespace engine
