// JSON forms of the small value types of the renderer, and box arithmetic.
#include <array>

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Bounds.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Rect.h"

namespace engine {

// All checks come before the assignment, so a bad value leaves out as it was.
void JsonCodec<Rect>::Read(Rect& out, const Json& value, ReadContext&) {
  if (!value.is_array() || value.size() != 4) ThrowFieldTypeError("a rectangle [x, y, width, height]", value);
  for (const Json& n : value)
    if (!n.is_number()) ThrowFieldTypeError("a rectangle [x, y, width, height]", value);
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

void JsonCodec<Rect>::Write(const Rect& in, Json& value, WriteContext&) {
  value = Json::array({in.x, in.y, in.width, in.height});
}

void JsonCodec<LayerMask>::Read(LayerMask& out, const Json& value, ReadContext&) {
  if (value.is_number_integer()) {
    // The number is taken as raw bits, so -1 sets all 32 of them.
    out.value = static_cast<uint32_t>(value.get<int64_t>());
    return;
  }
  if (!value.is_array()) ThrowFieldTypeError("a layer mask (a number or a list of layer names)", value);
  // Names are gathered in a local mask, so an unknown name leaves out unchanged. An empty list
  // selects no layer.
  LayerMask mask = LayerMask::Nothing();
  for (const Json& name : value) {
    if (!name.is_string()) ThrowFieldTypeError("a layer name", name);
    const int layer = Layers::NameToLayer(name.get<std::string>());
    if (layer < 0) throw FieldError("", "no layer named \"" + name.get<std::string>() + "\"");
    // Layers 0 and 3 give 1 + 8 = 9; repeating a name changes nothing.
    mask.value |= 1u << layer;
  }
  out = mask;
}

// Always writes the number, even if the mask was read from names.
void JsonCodec<LayerMask>::Write(const LayerMask& in, Json& value, WriteContext&) { value = in.value; }

// The centre moves as a point; along each world axis the box reaches as far as its half sizes
// carried along the matrix's axes add up to, which is where the farthest of the eight corners
// lands. Every renderer that moved is boxed again at every frame.
Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  const glm::vec3 movedCenter(matrix * glm::vec4(center, 1));
  glm::vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
  return {movedCenter, reach};
}

}  // namespace engine
