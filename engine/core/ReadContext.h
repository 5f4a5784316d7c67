#pragma once
// What a field reader or writer needs beyond the JSON itself: resolving references to scene objects
// and components (by id within the file being read) and to assets (by path).
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Reflection.h"

namespace engine {

class Asset;

class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // The object a reference value names, or none. The value is what the writer produced (an id).
  virtual Object* ResolveObject(const Json& value) = 0;
  // The component of the wanted kind on a referenced scene object (a reference to an object is
  // accepted where a component of it is wanted).
  virtual Object* ComponentOf(Object* target, const std::function<bool(Object*)>& isWanted) = 0;
  virtual std::shared_ptr<Asset> ResolveAsset(const Json& value, const std::type_info& wanted) = 0;
};

class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual Json ObjectReference(const Object* target) = 0;
  virtual Json AssetReference(const std::shared_ptr<Asset>& asset) = 0;
};

// For plain records that hold no references: any reference read or written is an error.
class PlainContext final : public ReadContext, public WriteContext {
 public:
  Object* ResolveObject(const Json& value) override;
  Object* ComponentOf(Object* target, const std::function<bool(Object*)>& isWanted) override;
  std::shared_ptr<Asset> ResolveAsset(const Json& value, const std::type_info& wanted) override;
  Json ObjectReference(const Object* target) override;
  Json AssetReference(const std::shared_ptr<Asset>& asset) override;
};

// A field that could not be read: names the member path and the problem.
class FieldError : public std::exception {
 public:
  FieldError(std::string path, std::string problem);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Path() const { return path_; }
  const std::string& Problem() const { return problem_; }
  // The same problem seen from the enclosing record: "levels" + "[2].name" -> "levels[2].name".
  FieldError Within(const std::string& member) const;

 private:
  std::string path_, problem_, message_;
};

}  // namespace engine
