/*
 * Turns a seed into four words of state, and each draw steps that state once and scales the result
 * to a range. Random and Decor keep separate states, so draws from one never shift the other.
 */
#include "engine/core/random.h"

#include <bit>

namespace vorby {

void RandomSource::Seed(uint32_t seed) {
  // Scrambled, so that neighbouring seeds give unrelated runs.
  for (uint32_t& word : state_) {
    // The four words start from different values and the mixing keeps them different, so the state
    // is never all zeros, from which the generator could not leave.
    word = seed += 0x9E3779B9u;
    word = (word ^ word >> 16) * 0x85EBCA6Bu;
    word = (word ^ word >> 13) * 0xC2B2AE35u;
    word ^= word >> 16;
  }
}

// The xoshiro128** generator.
uint32_t RandomSource::Next() {
  const uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
  // Taken before state_[1] changes below.
  const uint32_t shifted = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = std::rotl(state_[3], 11);
  return result;
}

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  // Scales the draw by its high bits: with a count of 6, a draw of 0x80000000 gives 3. The count
  // is below 2^32, so the product fits in 64 bits.
  return static_cast<int>(low + static_cast<int64_t>(Next() * count >> 32));
}

float RandomSource::Real(float low, float high) {
  constexpr float kLargest24Bits = 0xFFFFFF;
  // A float holds 24 bits exactly, so the share runs from 0 to 1 with both ends possible.
  return low + (high - low) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
}

RandomSource& Random() {
  static RandomSource source;
  return source;
}

RandomSource& Decor() {
  static RandomSource source;
  return source;
}

}  // namespace vorby
