/*
 * Turns whole pence into the pounds and pence that questions and the purse show, and looks up
 * defences by kind.
 */
#include "story/zudezodez/radozedizi_dozedure/money.h"

#include <cstdlib>

#include "engine/core/strings.h"
#include "fmt/format.h"
#include "texts/units.h"

namespace vorby::zudezodez::radozedizi_dozedure {
namespace {

// The sign is left to Pounds, so -405 gives "-4" and "05", and -50 still reads "-0.50".
std::string Pence(int pence) { return fmt::format("{:02}", std::abs(pence) % 100); }
std::string Pounds(int pence) { return fmt::format("{}{}", pence < 0 ? "-" : "", std::abs(pence) / 100); }

}  // namespace

// Indexes by the kind's number, so kDefences must keep the order of DefenceKind.
const Defence& DefenceOf(DefenceKind kind) { return kDefences[static_cast<int>(kind)]; }

std::string Money(int pence) { return Pounds(pence) + "." + Pence(pence); }

std::string ShownMoney(int pence) { return NumberMarks(Money(pence)); }

std::string MoneyQuestion(std::string pattern, int first, int second) {
  pattern = Replace(pattern, "XX1", Pounds(first));
  pattern = Replace(pattern, "YY1", Pence(first));
  pattern = Replace(pattern, "XX2", Pounds(second));
  pattern = Replace(pattern, "YY2", Pence(second));
  return NumberMarks(pattern);
}

std::string Purse(std::string pattern, int pence) {
  pattern = Replace(pattern, "XX", Pounds(pence));
  pattern = Replace(pattern, "YY", Pence(pence));
  // Returned without NumberMarks; the caller applies it after adding the pound sign.
  return pattern;
}

}  // namespace vorby::zudezodez::radozedizi_dozedure
