// A page has no keyring, so it remembers no password.
#include "engine/platform/secrets.h"

namespace vorby::secrets {

std::optional<std::string> Get(std::string_view) { return std::nullopt; }

void Set(std::string_view, std::string_view) {}

void Remove(std::string_view) {}

}  // namespace vorby::secrets
