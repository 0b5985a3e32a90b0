// Passwords, kept in the machine's keyring. With no keyring, or in a run without devices, nothing is remembered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorby::secrets {

/// Waits a moment at most: a keyring that is locked or slow counts as holding nothing.
std::optional<std::string> Get(std::string_view key);
/// These two return at once and finish in the background, in order.
void Set(std::string_view key, std::string_view secret);
void Remove(std::string_view key);

}  // namespace vorby::secrets
