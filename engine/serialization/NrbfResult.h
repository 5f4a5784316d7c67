#pragma once
// What the reader and the list helpers hand back for input that comes from a file and may be
// anything: the engine's value-or-reason.
#include "engine/core/Expected.h"

namespace engine::nrbf {

template <typename T>
using Result = Expected<T>;

}  // namespace engine::nrbf
