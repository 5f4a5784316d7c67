/*
 * Binds scene data to operations that are looked up by name each time a list is invoked. Reading
 * turns JSON into PersistentCall values, and each level that catches a FieldError adds its own
 * step to the path, so a message can point at one argument of one call. Method names are not
 * checked against the target while reading; an unknown one shows up as an error line during
 * Invoke, and the remaining calls still run. Writing mirrors reading, so null references and
 * absent arguments keep their meaning.
 */
#include "engine/core/CallbackList.h"

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// References travel as raw pointers, so the argument passed in has to outlive the call.
// InvokePersistent ensures this for assets by working on its own copy of the PersistentCall.
MessageArg FixedToMessageArg(const PersistentCall::FixedArgument& argument) {
  return std::visit(
      [](const auto& value) -> MessageArg {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, Ref<Object>> || std::is_same_v<V, std::shared_ptr<Asset>>)
          return value.get();
        else
          return value;
      },
      argument);
}

// Scene objects answer with their own operations first, then with those of their components.
bool CallByName(Object& target, const std::string& method, const MessageArg& argument) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    if (const MethodInfo* own = object->GetType().FindMethod(method)) {
      own->invoke(object, argument);
      return true;
    }
    return object->SendMessage(method, argument);
  }
  const MethodInfo* info = target.GetType().FindMethod(method);
  if (!info) return false;
  auto* component = dynamic_cast<Component*>(&target);
  // With a world present, a component's operation runs through World::Invoke, the same route
  // StartRoutine uses for a routine's first run.
  if (component && World::Exists())
    World::Current().Invoke(*component, [&] { info->invoke(component, argument); });
  else
    info->invoke(&target, argument);
  return true;
}

std::string Describe(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) return "object \"" + object->name() + "\"";
  if (auto* component = dynamic_cast<Component*>(&target))
    return component->GetType().Name() + " on \"" + component->sceneObject().name() + "\"";
  return target.GetType().Name();
}

// A component is reported through the scene object that carries it, since a log entry's context is
// a scene object; any other kind of target gives null.
const Object* LogContext(Object& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) return &component->sceneObject();
  return dynamic_cast<SceneObject*>(&target);
}

PersistentCall::FixedArgument ReadArgument(const Json& value, ReadContext& context) {
  if (value.is_null()) return std::monostate{};
  if (value.is_boolean()) return value.get<bool>();
  // Integers are tested before numbers in general because is_number also accepts them; in the
  // other order 3 would be stored as a float.
  if (value.is_number_integer()) {
    // Read wide first so that the range check sees the real value: 3000000000 is refused here
    // instead of being narrowed to some other int.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      throw FieldError("", value.dump() + " does not fit a 32-bit integer");
    return static_cast<int>(number);
  }
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  // The size check makes an object with both keys, or with an extra one, fall through to the error
  // below. A null inside the wrapper is still a fixed argument: {"object": null} passes a null
  // reference, while a bare null passes Invoke's own value.
  if (value.is_object() && value.size() == 1) {
    if (auto object = value.find("object"); object != value.end()) {
      if (object->is_null()) return Ref<Object>();
      return Ref<Object>(context.ResolveObject(*object));
    }
    if (auto asset = value.find("asset"); asset != value.end()) {
      if (asset->is_null()) return std::shared_ptr<Asset>();
      return context.ResolveAsset(*asset, typeid(Asset));
    }
  }
  throw FieldError("",
                   "expected a boolean, number, string, {\"object\": id} or {\"asset\": path}, found " + value.dump());
}

void WriteArgument(const PersistentCall::FixedArgument& argument, Json& value, WriteContext& context) {
  std::visit(
      [&](const auto& fixed) {
        using V = std::decay_t<decltype(fixed)>;
        // An empty reference is written as a null inside its wrapper, so it reads back as a fixed
        // null of the same kind. std::monostate writes nothing.
        if constexpr (std::is_same_v<V, Ref<Object>>)
          value = {{"object", fixed ? context.ObjectReference(fixed.get()) : Json(nullptr)}};
        else if constexpr (std::is_same_v<V, std::shared_ptr<Asset>>)
          value = {{"asset", fixed ? context.AssetReference(fixed) : Json(nullptr)}};
        else if constexpr (!std::is_same_v<V, std::monostate>)
          value = fixed;
      },
      argument);
}

PersistentCall ReadCall(const Json& entry, ReadContext& context) {
  if (!entry.is_object()) ThrowFieldTypeError("a bound call {\"target\": id, \"method\": name}", entry);
  // Unknown members are errors, so a misspelt "argumnt" is reported instead of silently turning
  // the call into one without a fixed argument.
  for (const auto& member : entry.items())
    if (member.key() != "target" && member.key() != "method" && member.key() != "argument")
      throw FieldError(member.key(), "a bound call has only \"target\", \"method\" and \"argument\"");
  PersistentCall call;
  const auto target = entry.find("target");
  if (target == entry.end()) throw FieldError("", "a bound call needs a \"target\"");
  try {
    if (!target->is_null()) call.target = Ref<Object>(context.ResolveObject(*target));
  } catch (const FieldError& error) {
    throw error.Within("target");
  }
  // The name is required even when the target is null and the call would never run.
  const auto method = entry.find("method");
  if (method == entry.end() || !method->is_string() || method->get<std::string>().empty())
    throw FieldError("method", "a bound call needs the name of an operation");
  call.method = method->get<std::string>();
  if (const auto argument = entry.find("argument"); argument != entry.end()) {
    try {
      call.argument = ReadArgument(*argument, context);
    } catch (const FieldError& error) {
      throw error.Within("argument");
    }
  }
  return call;
}

}  // namespace

void CallbackListBase::InvokePersistent(const MessageArg& ownArgument) const {
  // By index: a call may change the bindings of this very list.
  for (size_t i = 0; i < persistentCalls_.size(); ++i) {
    // A copy, because the operation may replace the vector and free the element while its method
    // name and argument are still in use. The size is read again on each pass, so a list that
    // shrinks from 5 calls to 2 during call 1 ends after that call.
    const PersistentCall call = persistentCalls_[i];
    Object* target = call.target.get();
    if (!target) continue;  // bound to nothing, or the target has been destroyed
    const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
    if (!CallByName(*target, call.method, fixed ? FixedToMessageArg(call.argument) : ownArgument))
      LogSink::Write(LogSeverity::Error,
                     "a bound call names \"" + call.method + "\", which " + Describe(*target) + " does not have",
                     LogContext(*target));
  }
}

// Null empties the list. The calls are collected in a local vector and handed over only when every
// entry has been read, so a bad entry leaves the previous bindings in place.
void ReadPersistentCalls(CallbackListBase& list, const Json& value, ReadContext& context) {
  if (value.is_null()) {
    list.SetPersistentCalls({});
    return;
  }
  if (!value.is_array()) ThrowFieldTypeError("an array of bound calls", value);
  std::vector<PersistentCall> calls;
  calls.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    try {
      calls.push_back(ReadCall(value[i], context));
    } catch (const FieldError& error) {
      throw error.Within("[" + std::to_string(i) + "]");
    } catch (const Json::exception& error) {
      throw FieldError("[" + std::to_string(i) + "]", error.what());
    }
  }
  list.SetPersistentCalls(std::move(calls));
}

void WritePersistentCalls(const CallbackListBase& list, Json& value, WriteContext& context) {
  value = Json::array();
  for (const PersistentCall& call : list.persistentCalls()) {
    Json entry = Json::object();
    entry["target"] = call.target ? context.ObjectReference(call.target.get()) : Json(nullptr);
    entry["method"] = call.method;
    // Indexing entry with "argument" creates the member, so this test must come first to keep the
    // key out of calls that have no fixed argument.
    if (!std::holds_alternative<std::monostate>(call.argument))
      WriteArgument(call.argument, entry["argument"], context);
    value.push_back(std::move(entry));
  }
}

}  // namespace engine
