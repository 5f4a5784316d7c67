/*
 * Registers the serialized fields that a text component inherits from TextContent, so that such
 * components share one set of names and need a single call to ReflectTextContent.
 */
#pragma once
// The scene-file fields of text components (include only where such a component is registered).
#include "engine/core/TypeRegistration.h"
#include "engine/text/Font.h"
#include "engine/text/TextContent.h"

namespace engine {

template <class T>
void ReflectTextContent(TypeBuilder<T>& type) {
  static_assert(std::is_base_of_v<TextContent, T>);
  // A member inherited from TextContent yields a pointer to member of TextContent, not of T; the
  // casts convert it to T's own kind.
  type.Field("text", static_cast<std::string T::*>(&T::text_));
  type.Field("font", static_cast<std::shared_ptr<Font> T::*>(&T::font_));
  type.Field("fontSize", static_cast<float T::*>(&T::fontSize_));
  type.Field("alignment", static_cast<TextAlignment T::*>(&T::alignment_));
  type.Field("wordWrap", static_cast<bool T::*>(&T::wordWrap_));
  type.Field("lineSpacing", static_cast<float T::*>(&T::lineSpacing_));
  type.Field("autoSize", static_cast<bool T::*>(&T::autoSize_));
  type.Field("fontSizeMin", static_cast<float T::*>(&T::fontSizeMin_));
}

}  // namespace engine
