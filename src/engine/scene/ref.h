#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorby {

class Node;

namespace detail {

struct Handle {
  uint32_t index = 0, generation = 0;
  bool operator==(const Handle&) const = default;
};

Node* Resolve(Handle handle);
/// Throws when the target is gone.
Node* Require(Handle handle);
Handle HandleOf(const Node* node);
/// The handle itself, except while `Instantiate` runs: then what points into the original points into the copy.
Handle CopyOf(Handle handle);

}  // namespace detail

/// How game code holds an object or a component. It tests false once its target is gone, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* node) : handle_(detail::HandleOf(node)) {}
  Ref(const Ref& other) : handle_(detail::CopyOf(other.handle_)) {}
  template <class U>
  requires(std::is_same_v<T, Node> || std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : handle_(other.handle()) {}
  Ref& operator=(const Ref&) = default;

  T* operator->() const { return static_cast<T*>(detail::Require(handle_)); }
  T& operator*() const { return *operator->(); }
  /// Null when the target is gone. Do not keep the pointer.
  T* get() const { return static_cast<T*>(detail::Resolve(handle_)); }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  /// The same target as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(handle_));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle_ == other.handle();
  }
  bool operator==(const Node* node) const { return detail::Resolve(handle_) == node; }

  detail::Handle handle() const { return handle_; }

 private:
  detail::Handle handle_;
};

}  // namespace vorby
