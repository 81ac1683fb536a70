#pragma once
// Outcome of a system call: success, or a kind of failure with a message a person can act on.

#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class StatusCode {
  Ok,
  NotFound,       // the file, folder, key or value does not exist
  AlreadyExists,  // the target exists and the caller asked not to replace it
  InvalidPath,    // the path or name is malformed or would leave its root
  TooLarge,       // the file is bigger than the caller allows
  NotEmpty,       // a folder still holds entries
  Malformed,      // a file's content cannot be understood
  IoError,        // the host refused or failed the operation
};

struct Status {
  StatusCode code = StatusCode::Ok;
  std::string message;  // empty on success

  static Status Success() { return {}; }
  static Status Failure(StatusCode code, std::string message) { return {code, std::move(message)}; }
  bool ok() const { return code == StatusCode::Ok; }
  explicit operator bool() const { return ok(); }
};

// A value, or the Status telling why there is none.
template <typename T>
struct Result {
  std::optional<T> value;
  Status status;

  Result(T v) : value(std::move(v)) {}
  Result(Status failure) : status(std::move(failure)) {}
  bool ok() const { return value.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& operator*() const& { return *value; }
  T& operator*() & { return *value; }
  // By value from a temporary, so `for (auto& x : *Call())` does not dangle.
  T operator*() && { return std::move(*value); }
  const T* operator->() const { return &*value; }
  T* operator->() { return &*value; }
};

}  // namespace platform
