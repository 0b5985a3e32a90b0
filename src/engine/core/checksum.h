// Checks that downloaded or stored bytes are whole.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorby {

/// The CRC-32 that zip and PNG files use.
uint32_t Crc32(std::string_view bytes);

}  // namespace vorby
