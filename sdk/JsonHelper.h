#pragma once
// Top-level JSON arrays for the engine's JSON reader of plain records, which reads objects only:
// the array is read as the member "array" of a wrapping object.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace Ostrak {

class JsonHelper {
 public:
  JsonHelper() = delete;

  template <class T>
  struct Wrapper {
    std::vector<T> array;

    static const engine::TypeInfo& StaticType() {
      static const engine::TypeInfo& info = engine::BuildType<Wrapper>("Ostrak.JsonHelper.Wrapper");
      return info;
    }
    static void Reflect(engine::TypeBuilder<Wrapper>& type) { type.Field("array", &Wrapper::array); }
  };

  // Throws std::invalid_argument when json is no array of T.
  template <class T>
  static std::vector<T> getJsonArray(const std::string& json) {
    Wrapper<T> wrapper;
    if (const engine::Status read = engine::FromJsonText("{ \"array\": " + json + "}", wrapper); !read)
      throw std::invalid_argument("not a JSON array of the wanted records: " + read.error());
    return std::move(wrapper.array);
  }
};

}  // namespace Ostrak
