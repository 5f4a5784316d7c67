#pragma once
// A callback list such as a button's "pressed": listeners added in code, and bindings from scene
// data that call an operation by name on a target object (SceneObject::SendMessage), optionally
// with one argument. Scene data: [{"target": 12, "method": "OnClickMe"},
// {"target": 7, "method": "OnTapItem", "argument": 3}].
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class SceneObject;
class ReadContext;
class WriteContext;
template <class T>
struct JsonCodec;

struct EventBinding {
  Ref<SceneObject> target;
  std::string method;
  MessageArg argument;
};

class BoundEvent {
 public:
  using Listener = std::function<void()>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  const std::vector<EventBinding>& bindings() const { return bindings_; }
  void SetBindings(std::vector<EventBinding> bindings) { bindings_ = std::move(bindings); }
  // Scene bindings first, in order, then code listeners in the order added. A binding whose target
  // is gone, or has no such operation, is reported and skipped.
  void Invoke() const;

 private:
  friend struct JsonCodec<BoundEvent>;
  std::vector<EventBinding> bindings_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

// Only the scene bindings are data; code listeners are not written or copied.
template <>
struct JsonCodec<BoundEvent> {
  static void Read(BoundEvent& out, const Json& value, ReadContext& context);
  static void Write(const BoundEvent& in, Json& value, WriteContext& context);
};

}  // namespace engine
