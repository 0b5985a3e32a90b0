// Calls by name, for when the caller does not know the receiver's class. Everywhere else, make a plain call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/routine.h"

namespace vorby {

class Component;

/// A view of the sender's value. A handler that takes it by reference writes to the sender's own.
class Argument {
 public:
  Argument() = default;
  Argument(const char* text) : literal_(text) {}
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, Argument> && !std::is_convertible_v<T, const char*>) Argument(T&& value)
      : value_(const_cast<std::decay_t<T>*>(&value)), type_(&typeid(std::decay_t<T>)) {}

  /// Throws when the sender gave something else.
  template <class T>
  T& As() {
    return *static_cast<T*>(Checked(typeid(T)));
  }

 private:
  void* Checked(const std::type_info& wanted);

  void* value_ = nullptr;
  const std::type_info* type_ = nullptr;
  std::optional<std::string> literal_;
};

/// The names that a class answers to:
///     void ListMessages(Messages& messages) const override {
///       GenericSettings::ListMessages(messages);
///       messages.Add("Joy", &Maze::Joy);
///     }
/// A handler takes no argument or one. One that is a routine is started, and can be stopped by that name.
class Messages {
 public:
  using Handler = std::function<void(Component&, Argument&)>;

  template <class C, class Result, class... Parameter>
  void Add(const char* name, Result (C::*method)(Parameter...)) {
    Set(name, [name, method](Component& receiver, [[maybe_unused]] Argument& argument) {
      C& self = static_cast<C&>(receiver);
      if constexpr (std::is_same_v<Result, Routine>) {
        self.StartRoutine((self.*method)(argument.template As<std::decay_t<Parameter>>()...), name);
      } else {
        (void)name;
        (self.*method)(argument.template As<std::decay_t<Parameter>>()...);
      }
    });
  }

  const Handler* Find(std::string_view name) const;

 private:
  void Set(const char* name, Handler handler);
  std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace vorby
