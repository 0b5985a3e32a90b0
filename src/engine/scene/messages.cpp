#include "engine/scene/messages.h"

#include <stdexcept>

namespace vorby {

void* Argument::Checked(const std::type_info& wanted) {
  if (literal_ && wanted == typeid(std::string)) return &*literal_;
  if (type_ && *type_ == wanted) return value_;
  throw std::invalid_argument("the message's argument is not of the type that its handler takes");
}

const Messages::Handler* Messages::Find(std::string_view name) const {
  // Backwards, so that a class can take over a name from its base.
  for (auto entry = handlers_.rbegin(); entry != handlers_.rend(); ++entry) {
    if (entry->first == name) return &entry->second;
  }
  return nullptr;
}

void Messages::Set(const char* name, Handler handler) { handlers_.emplace_back(name, std::move(handler)); }

}  // namespace vorby
