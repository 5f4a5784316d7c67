/*
 * Keeps two lists of callbacks and calls them in turn: bindings that name an operation on a scene
 * object, and functions added by code. Invoke works on copies, so callbacks may edit the event
 * while it runs. The codec reads and writes the bindings alone, replacing them only once a whole
 * list has been read.
 */
#include "engine/input/BoundEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

// Ids count up from 1 and are not reused, even after RemoveAllListeners, so an old id cannot
// remove a newer listener.
int BoundEvent::AddListener(Listener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void BoundEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void BoundEvent::Invoke() const {
  // Copies: a callback may change the lists (a view closing itself, a listener removed).
  const auto bindings = bindings_;
  for (const EventBinding& binding : bindings) {
    SceneObject* target = binding.target.get();
    if (!target) {
      LogSink::Write(LogSeverity::Warning, "event binding to " + binding.method + " has no target");
      continue;
    }
    if (!target->SendMessage(binding.method, binding.argument))
      LogSink::Write(LogSeverity::Warning, "no operation " + binding.method + " on " + target->name(), target);
  }
  // Copied only after the bindings have run, so a listener they add or remove counts in this
  // round; one removed by another listener still runs. Values a listener captured by copy are
  // copied too, so changes to them are lost afterwards.
  const auto listeners = listeners_;
  // Empty functions are skipped, since calling one throws.
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
}

void JsonCodec<BoundEvent>::Read(BoundEvent& out, const Json& value, ReadContext& context) {
  if (!value.is_array()) ThrowFieldTypeError("a list of bindings", value);
  std::vector<EventBinding> bindings;
  for (size_t i = 0; i < value.size(); ++i) {
    const Json& entry = value[i];
    try {
      if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string())
        throw FieldError("", "a binding needs a \"method\" name");
      EventBinding binding;
      binding.method = entry["method"].get<std::string>();
      if (auto target = entry.find("target"); target != entry.end())
        JsonCodec<Ref<SceneObject>>::Read(binding.target, *target, context);
      // Integers are tested before numbers in general, which include them: 3 becomes an int, 3.5 a
      // float. A missing or null argument leaves the binding's default.
      if (auto argument = entry.find("argument"); argument != entry.end()) {
        if (argument->is_boolean()) binding.argument = argument->get<bool>();
        else if (argument->is_number_integer()) binding.argument = argument->get<int>();
        else if (argument->is_number()) binding.argument = argument->get<float>();
        else if (argument->is_string()) binding.argument = argument->get<std::string>();
        else if (!argument->is_null()) throw FieldError("argument", "expected a boolean, number or text");
      }
      bindings.push_back(std::move(binding));
    } catch (const FieldError& error) {
      // Adds the entry's index, so an error in the third binding is reported within "[2]".
      throw error.Within("[" + std::to_string(i) + "]");
    }
  }
  out.bindings_ = std::move(bindings);
}

void JsonCodec<BoundEvent>::Write(const BoundEvent& in, Json& value, WriteContext& context) {
  value = Json::array();
  for (const EventBinding& binding : in.bindings_) {
    Json entry = Json::object();
    JsonCodec<Ref<SceneObject>>::Write(binding.target, entry["target"], context);
    entry["method"] = binding.method;
    // An argument of none of these four types is left out, and Read then restores the default.
    std::visit(
        [&](const auto& arg) {
          using A = std::decay_t<decltype(arg)>;
          if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                        std::is_same_v<A, std::string>)
            entry["argument"] = arg;
        },
        binding.argument);
    value.push_back(std::move(entry));
  }
}

}  // namespace engine
