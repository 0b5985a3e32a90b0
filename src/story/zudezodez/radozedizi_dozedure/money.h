// Radozedizi Dozedure's money: amounts in whole pence, the four defences and what they cost, and the two questions.
#pragma once

#include <array>
#include <string>

namespace vorby::zudezodez::radozedizi_dozedure {

enum class DefenceKind { Slingshot, Yunna, Oil, Spikes };

struct Defence {
  DefenceKind kind;
  int price;    ///< pence
  bool onPath;  ///< a trap for the path; otherwise a tower for the sand beside it
  int nameParagraph;
};

inline constexpr std::array<Defence, 4> kDefences{{{DefenceKind::Slingshot, 525, false, 33},
                                                   {DefenceKind::Yunna, 375, false, 34},
                                                   {DefenceKind::Oil, 150, true, 35},
                                                   {DefenceKind::Spikes, 400, true, 36}}};

const Defence& DefenceOf(DefenceKind kind);
/// A right answer about buying it: a tenth of its price in pence.
inline int PointsFor(const Defence& defence) { return defence.price / 10; }

/// Pounds and pence as the purse shows them: 4.05, 20.00.
std::string Money(int pence);
/// Fills "XX1.YY1" and "XX2.YY2" of a question with two amounts.
std::string MoneyQuestion(std::string pattern, int first, int second);
/// Fills "XX.YY" of the purse.
std::string Purse(std::string pattern, int pence);

/// What the purse holds in one buying phase.
struct Wallet {
  int money = 2000, startMoney = 2000, spentSoFar = 0;

  bool CanAfford(const Defence& defence) const { return money >= defence.price; }
  void Pay(const Defence& defence) { money -= defence.price, spentSoFar += defence.price; }
  /// What the next purchase question asks: all that has been spent in this phase, with it.
  int SpentWith(const Defence& defence) const { return spentSoFar + defence.price; }
  int Change() const { return startMoney - spentSoFar; }
  void NewPhase() { startMoney = money, spentSoFar = 0; }
};

}  // namespace vorby::zudezodez::radozedizi_dozedure
