/*
 * Builds and walks the descriptions that let scene data reach C++ fields and methods by name.
 * Types enter a registry keyed by name, and a lookup returns the same description that was
 * registered. Reading and writing a record both go through ForEachField, which hands each field
 * the owner address as its declaring type, and the field's accessor does the conversion. Read
 * failures travel as FieldError, gaining a path segment at each enclosing record. The codecs for
 * rotations and colours and the reference rules for plain records follow.
 */
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/Rotation.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

namespace {
// Number of slots handed out so far, and so also the next free slot.
int liveLists = 0;
}  // namespace

int TypeInfo::liveListCount() { return liveLists; }

// Repeated calls keep the slot already given. The first type tracked gets 0 and the second 1,
// after which liveListCount returns 2.
void TypeInfo::TrackLive() {
  if (liveListIndex_ < 0) liveListIndex_ = liveLists++;
}

// The owner pointer is converted at each step up, because a base subobject need not start at the
// address of the derived object.
void TypeInfo::ForEachField(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const {
  if (base_) base_->ForEachField(toBase_(owner), visit);
  for (const FieldInfo& field : fields_) visit(field, owner);
}

void TypeInfo::ForEachField(const void* owner, const std::function<void(const FieldInfo&, const void*)>& visit) const {
  ForEachField(const_cast<void*>(owner), [&](const FieldInfo& field, void* declaring) { visit(field, declaring); });
}

// Searching from this type towards the root makes a derived method hide a base method of the same
// name.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const MethodInfo& method : t->methods_)
      if (method.name == name) return &method;
  return nullptr;
}

namespace {
// A local static is built on first use, which matters because OSTRAK_REGISTER adds types during
// static initialisation, when the order between source files is not fixed. std::less<> allows
// lookup by string_view without making a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> registry;
  return registry;
}
}  // namespace

// Keeps only the address, so the description must outlive the registry's use. Adding the same
// description again is harmless.
bool TypeRegistry::Add(const TypeInfo& type) {
  auto [it, inserted] = Registry().emplace(type.Name(), &type);
  if (!inserted && it->second != &type) {
    // Two types claiming one name would make scene files ambiguous; that is a programming error.
    std::fprintf(stderr, "error: two types are registered as %s\n", type.Name().c_str());
    std::abort();
  }
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

FieldError::FieldError(std::string path, std::string problem)
    : path_(std::move(path)),
      problem_(std::move(problem)),
      message_(path_.empty() ? problem_ : path_ + ": " + problem_) {}

// "name" within "hero" gives "hero.name", and an empty path gives just "hero".
FieldError FieldError::Within(const std::string& member) const {
  std::string path = member;
  if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
  return FieldError(path, problem_);
}

void ThrowFieldTypeError(const char* expected, const Json& value) {
  throw FieldError("", std::string("expected ") + expected + ", found " + value.type_name());
}

// A member absent from the JSON leaves the field at its present value, and members that match no
// field are ignored.
void ReadRecordFields(const TypeInfo& type, void* record, const Json& value, ReadContext& context) {
  type.ForEachField(record, [&](const FieldInfo& field, void* owner) {
    auto member = value.find(field.name);
    if (member == value.end()) return;
    try {
      field.access->Read(owner, *member, context);
    } catch (const FieldError& error) {
      throw error.Within(field.name);
    } catch (const Json::exception& error) {
      // JSON library errors carry no member path, so the path starts here with the field's name.
      throw FieldError(field.name, error.what());
    }
  });
}

void WriteRecordFields(const TypeInfo& type, const void* record, Json& value, WriteContext& context) {
  type.ForEachField(record, [&](const FieldInfo& field, const void* owner) {
    Json member;
    field.access->Write(owner, member, context);
    value[field.name] = std::move(member);
  });
}

void JsonCodec<glm::quat>::Read(glm::quat& out, const Json& value, ReadContext&) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4))
    ThrowFieldTypeError("Euler angles [x, y, z] or a quaternion [x, y, z, w]", value);
  for (const Json& n : value)
    if (!n.is_number()) ThrowFieldTypeError("an array of numbers", value);
  if (value.size() == 3) {
    out = EulerToQuat(glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>()));
  } else {
    // The array stores w last while the glm constructor takes it first, hence value[3] in front.
    out = glm::normalize(
        glm::quat(value[3].get<float>(), value[0].get<float>(), value[1].get<float>(), value[2].get<float>()));
  }
}

void JsonCodec<glm::quat>::Write(const glm::quat& in, Json& value, WriteContext&) {
  // Quaternions survive a round trip exactly; Euler angles would not.
  value = Json::array({in.x, in.y, in.z, in.w});
}

void JsonCodec<Color>::Read(Color& out, const Json& value, ReadContext&) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is checked as well as the match count, since sscanf would accept trailing
    // characters. "#FF8000" reads as 255, 128, 0 with alpha left at 255, giving about (1, 0.5, 0,
    // 1).
    const bool ok = (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                    (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) throw FieldError("", "colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
    out = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4))
    ThrowFieldTypeError("a colour [r, g, b, a] or \"#RRGGBB\"", value);
  for (const Json& n : value)
    if (!n.is_number()) ThrowFieldTypeError("an array of numbers", value);
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
         value.size() == 4 ? value[3].get<float>() : 1.f};
}

void JsonCodec<Color>::Write(const Color& in, Json& value, WriteContext&) {
  value = Json::array({in.r, in.g, in.b, in.a});
}

// Thrown with an empty path; ReadRecordFields adds the field name on the way out.
Object* PlainContext::ResolveObject(const Json&) { throw FieldError("", "plain records hold no object references"); }
Object* PlainContext::ComponentOf(Object*, const std::function<bool(Object*)>&) { return nullptr; }
std::shared_ptr<Asset> PlainContext::ResolveAsset(const Json&, const std::type_info&) {
  throw FieldError("", "plain records hold no asset references");
}
Json PlainContext::ObjectReference(const Object*) { return nullptr; }
Json PlainContext::AssetReference(const std::shared_ptr<Asset>& asset) {
  return asset ? Json(asset->AssetPath()) : Json(nullptr);
}

}  // namespace engine
