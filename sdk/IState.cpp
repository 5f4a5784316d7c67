/*
 * Registers the plain state with the engine's type system, exposing guiMain under that name.
 */
#include "sdk/IState.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

OSTRAK_REGISTER(IState<>, "Ostrak.IState") {
  type.Base<engine::Component>();
  type.Field("guiMain", &IState<>::guiMain);
}

}  // namespace Ostrak
