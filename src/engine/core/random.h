#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace vorby {

/// A source of random numbers that gives the same draws on every platform. Its whole state can be saved and restored.
class RandomSource {
 public:
  using State = std::array<uint32_t, 4>;

  explicit RandomSource(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  State state() const { return state_; }
  void SetState(State state) { state_ = state; }

  /// From `low` up to but not including `high`; an empty range gives `low`.
  int Range(int low, int high);
  /// From `low` to `high`, both included.
  int Between(int low, int high) { return Range(low, high + 1); }
  float Real(float low, float high);
  bool Chance(float probability = 0.5f) { return Real(0, 1) < probability; }

  /// A place in a list, which must not be empty.
  int Index(const auto& list) {
    if (std::size(list) == 0) throw std::out_of_range("a draw from an empty list");
    return Range(0, static_cast<int>(std::size(list)));
  }
  auto Pick(const auto& list) { return *std::next(std::begin(list), Index(list)); }
  template <class T>
  T Pick(std::initializer_list<T> list) {
    return list.begin()[Index(list)];
  }
  /// Removes a random entry and returns it.
  auto Take(auto& list) {
    auto place = std::next(list.begin(), Index(list));
    auto taken = std::move(*place);
    list.erase(place);
    return taken;
  }
  void Shuffle(auto& list) {
    using std::swap;
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) swap(list[i], list[Between(0, i)]);
  }

 private:
  uint32_t Next();
  State state_{};
};

/// The game's shared source, seeded when a run starts. Decoration uses `Decor()`, so that it never changes a question.
RandomSource& Random();
RandomSource& Decor();

}  // namespace vorby
