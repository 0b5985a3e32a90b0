/*
 * Uses zlib's `crc32_z`, whose size_t length also fits inputs beyond 4 GB.
 */
#include "engine/core/checksum.h"

#include <zlib.h>

namespace vorby {

uint32_t Crc32(std::string_view bytes) {
  return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace vorby
