#pragma once
// A value or the reason there is none: the one way an error message crosses a boundary (a parser,
// a loader, a start-up step). Expected<void>, spelled Status, is success or the reason for failure.
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
class [[nodiscard]] Expected {
 public:
  static Expected Ok(T value) {
    Expected result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static Expected Fail(std::string error) {
    Expected result;
    result.error_ = std::move(error);
    return result;
  }
  // From an outcome whose value converts to T (a derived class's pointer, for one): the same value
  // or the same reason.
  template <typename U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U&&, T>, int> = 0>
  Expected(Expected<U>&& other) : error_(other.error()) {
    if (other) value_.emplace(std::move(other).value());
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Empty when ok().
  const std::string& error() const { return error_; }

  const T& value() const& { return Checked(); }
  T& value() & { return Checked(); }
  T&& value() && { return std::move(Checked()); }
  const T& operator*() const& { return Checked(); }
  T& operator*() & { return Checked(); }
  const T* operator->() const { return &Checked(); }
  T* operator->() { return &Checked(); }
  // The value, or fallback where there is none (the reason is then not wanted).
  template <typename U>
  T value_or(U&& fallback) const& {
    return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
  }
  template <typename U>
  T value_or(U&& fallback) && {
    return value_ ? std::move(*value_) : static_cast<T>(std::forward<U>(fallback));
  }

 private:
  Expected() = default;
  T& Checked() {
    if (!value_) throw std::logic_error("Expected has no value: " + error_);
    return *value_;
  }
  const T& Checked() const {
    if (!value_) throw std::logic_error("Expected has no value: " + error_);
    return *value_;
  }

  std::optional<T> value_;
  std::string error_;
};

template <>
class [[nodiscard]] Expected<void> {
 public:
  static Expected Ok() { return Expected(); }
  static Expected Fail(std::string error) {
    Expected result;
    result.failed_ = true;
    result.error_ = std::move(error);
    return result;
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Empty when ok().
  const std::string& error() const { return error_; }

 private:
  Expected() = default;

  bool failed_ = false;
  std::string error_;
};

using Status = Expected<void>;

}  // namespace engine
