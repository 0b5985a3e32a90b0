// The pet's language lines, in content/texts/English/40.tsv.
#pragma once

namespace vorby::pet::line {

inline constexpr int kRemove = 4001;
inline constexpr int kBuy = 4002;
inline constexpr int kOwned = 4003;
inline constexpr int kEquip = 4004;
inline constexpr int kEquipped = 4005;

/// Add a `LifeState` below `Adult`.
inline constexpr int kCantEquip = 4011;

inline constexpr int kCodeRight = 4021;
inline constexpr int kCodeWrong = 4022;
inline constexpr int kCodePrompt = 4023;

inline constexpr int kGoneHome = 4031;

}  // namespace vorby::pet::line
