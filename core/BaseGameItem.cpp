/*
 * Registers the common item base as a component type by name.
 */
#include "core/BaseGameItem.h"

#include "engine/core/TypeRegistration.h"

namespace BaseGame {

OSTRAK_REGISTER(BaseGameItem, "BaseGame.BaseGameItem") { type.Base<engine::Component>(); }

}  // namespace BaseGame
