// A long test split into shards that ctest runs side by side, each taking its share of the cases, so that none runs
// past its time on a busy machine:
//
//     class EveryLevel : public Sharded {};
//     TEST_P(EveryLevel, Plays) {
//       for (int index = 0; index < std::ssize(levels); ++index) if (IsMine(index)) Play(levels[index]);
//     }
//     INSTANTIATE_TEST_SUITE_P(Shard, EveryLevel, testing::Range(0, kShards), ShardName);
//
// Its shards are named "Shard/EveryLevel.Plays/1of8" and so on.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace vorby {

inline constexpr int kShards = 8;

class Sharded : public testing::TestWithParam<int> {
 protected:
  /// Whether the case of this index, counted from 0, falls to this shard.
  bool IsMine(int index) const { return (index % kShards + kShards) % kShards == GetParam(); }
};

inline std::string ShardName(const testing::TestParamInfo<int>& info) {
  return fmt::format("{}of{}", info.param + 1, kShards);
}

}  // namespace vorby
