#pragma once
// A value or the reason there is none; what the reader and the list helpers hand back for input that
// comes from a file and may be anything.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::nrbf {

template <typename T>
class Result {
 public:
  static Result Ok(T value) {
    Result result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static Result Fail(std::string error) {
    Result result;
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
  Result() = default;
  T& Checked() {
    if (!value_) throw std::logic_error("nrbf::Result has no value: " + error_);
    return *value_;
  }
  const T& Checked() const {
    if (!value_) throw std::logic_error("nrbf::Result has no value: " + error_);
    return *value_;
  }

  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine::nrbf
