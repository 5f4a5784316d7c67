#pragma once
// A value or the reason there is none: the one way an error message crosses a boundary (a parser,
// a loader, a start-up step). Expected<void>, spelled Status, is success or the reason for failure.
#include <optional>
#include <stdexcept>
#include <string>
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
