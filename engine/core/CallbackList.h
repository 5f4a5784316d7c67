#pragma once
// A callback list that scene data can bind, as buttons, sound triggers and event channels use it.
// It holds two kinds of entries:
// - persistent calls read from scene data: a target (scene object or component, by id), the name
//   of one of its reflected operations, and optionally a fixed argument;
// - run-time listeners added by code, removed again by the token AddListener returned.
// Invoke runs the persistent calls first, in data order, then the listeners in the order added.
//
// Scene data: [{"target": 12, "method": "SetActive", "argument": true}, ...]. "argument" may be a
// boolean, an integer, a float, a string, {"object": id} or {"asset": "path"}; without it, the
// call passes the value Invoke was given (values a call by name cannot carry, such as lists and
// rectangles, reach the operation as no argument). "target": null binds nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

struct PersistentCall {
  // The argument fixed by scene data; std::monostate passes the call's own argument instead.
  using FixedArgument =
      std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, std::shared_ptr<Asset>>;

  Ref<Object> target;
  std::string method;
  FixedArgument argument;
};

// Identifies one run-time listener of one callback list; the default token names none.
struct ListenerToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const ListenerToken&, const ListenerToken&) = default;
};

// The part of every callback list that scene data fills, independent of the argument type.
class CallbackListBase {
 public:
  const std::vector<PersistentCall>& persistentCalls() const { return persistentCalls_; }
  void SetPersistentCalls(std::vector<PersistentCall> calls) { persistentCalls_ = std::move(calls); }
  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls_.size()); }

 protected:
  void InvokePersistent(const MessageArg& ownArgument) const;

 private:
  std::vector<PersistentCall> persistentCalls_;
};

// The form in which a value travels to an operation called by name.
template <class A>
MessageArg ToMessageArg(const A& value) {
  if constexpr (std::is_same_v<A, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_floating_point_v<A>) {
    return static_cast<float>(value);
  } else if constexpr (std::is_convertible_v<const A&, std::string>) {
    return std::string(value);
  } else if constexpr (std::is_pointer_v<A> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<A>>>) {
    return const_cast<Object*>(static_cast<const Object*>(value));
  } else if constexpr (requires { value.get(); }) {  // shared and weak references to objects
    return ToMessageArg(value.get());
  } else {
    return std::monostate{};
  }
}

template <class... Args>
class CallbackList : public CallbackListBase {
  static_assert(sizeof...(Args) <= 1, "an operation called by name takes at most one argument");

 public:
  using Listener = std::function<void(Args...)>;

  ListenerToken AddListener(Listener listener) {
    const ListenerToken token{nextToken_++};
    listeners_.push_back({token, std::make_shared<const Listener>(std::move(listener))});
    return token;
  }
  // Returns whether the token named a listener of this list.
  bool RemoveListener(ListenerToken token) {
    return std::erase_if(listeners_, [&](const Entry& entry) { return entry.token == token; }) > 0;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  // Listeners added while the list runs wait for the next Invoke; listeners removed while it runs
  // are not called any more.
  void Invoke(const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
      InvokePersistent(std::monostate{});
    else
      InvokePersistent(ToMessageArg(args...));
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot)
      if (IsListening(entry.token)) (*entry.listener)(args...);
  }

 private:
  struct Entry {
    ListenerToken token;
    std::shared_ptr<const Listener> listener;
  };

  bool IsListening(ListenerToken token) const {
    for (const Entry& entry : listeners_)
      if (entry.token == token) return true;
    return false;
  }

  std::vector<Entry> listeners_;
  std::uint64_t nextToken_ = 1;
};

// Scene data side of every callback list (and of types derived from one): reads and writes the
// persistent calls; run-time listeners are never stored.
void ReadPersistentCalls(CallbackListBase& list, const Json& value, ReadContext& context);
void WritePersistentCalls(const CallbackListBase& list, Json& value, WriteContext& context);

template <class T>
struct JsonCodec;

template <class T>
requires std::is_base_of_v<CallbackListBase, T>
struct JsonCodec<T> {
  static void Read(T& out, const Json& value, ReadContext& context) { ReadPersistentCalls(out, value, context); }
  static void Write(const T& in, Json& value, WriteContext& context) { WritePersistentCalls(in, value, context); }
};

}  // namespace engine
