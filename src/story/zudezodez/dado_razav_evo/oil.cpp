#include "story/zudezodez/dado_razav_evo/oil.h"

#include <algorithm>

#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dado_razav_evo {
namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, int number) {
  const std::string digits = std::to_string(number);
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + digits.size())) {
    text.replace(at, placeholder.size(), digits);
  }
}

Request DrawOnce(RandomSource& random) {
  Request order;
  order.kind = static_cast<Kind>(random.Between(0, 2));
  switch (order.kind) {
    case Kind::Plain:
      order.litres1 = random.Between(1, 9);
      order.tenths1 = random.Between(0, 9);
      order.target = order.litres1 * 1000 + order.tenths1 * 100;
      break;
    case Kind::Sum:
      // Drawn in this order: both litres, then both tenths, whose sum may carry into the litres.
      order.litres1 = random.Between(0, 4);
      order.litres2 = random.Between(0, 4);
      order.tenths1 = random.Between(0, 8);
      order.tenths2 = random.Between(0, 8);
      order.target = (order.litres1 + order.litres2) * 1000 + (order.tenths1 + order.tenths2) * 100;
      break;
    case Kind::Difference: {
      // The larger amount is the second; each part of the smaller one is below its part, so nothing is borrowed.
      const int litres = random.Between(3, 9);
      const int takenLitres = random.Between(0, litres - 1);
      const int tenths = random.Between(3, 9);
      const int takenTenths = random.Between(0, tenths - 1);
      order.litres1 = takenLitres;
      order.tenths1 = takenTenths;
      order.litres2 = litres;
      order.tenths2 = tenths;
      order.target = (litres - takenLitres) * 1000 + (tenths - takenTenths) * 100;
      break;
    }
  }
  return order;
}

}  // namespace

Request DrawOrder(RandomSource& random) {
  Request order = DrawOnce(random);
  // 0.0 more than 0.0 litres would be paid for an empty jug.
  while (order.target == 0) order = DrawOnce(random);
  return order;
}

std::string OrderText(std::string sentence, const Request& order) {
  if (order.kind == Kind::Plain) {
    ReplaceAll(sentence, "xx", order.litres1);
    ReplaceAll(sentence, "yy", order.tenths1);
  } else {
    ReplaceAll(sentence, "xx1", order.litres1);
    ReplaceAll(sentence, "yy1", order.tenths1);
    ReplaceAll(sentence, "xx2", order.litres2);
    ReplaceAll(sentence, "yy2", order.tenths2);
  }
  // The forms are chosen from the amounts as the table writes them, before each takes its language's decimal mark.
  const int language = TextReader::getLang();
  return NumberMarksIn(language, WithCountedForms(language, sentence));
}

int Pour(int jug, int litres, int hundreds) { return std::clamp(jug + litres * 1000 + hundreds * 100, 0, kJugLimit); }

int DialUp(int digit) { return digit == 9 ? 0 : digit + 1; }
int DialDown(int digit) { return digit == 0 ? 9 : digit - 1; }

int OrderPayment(float bonus) { return static_cast<int>(bonus) + kOrderPoints; }

std::string Millilitres(int millilitres) { return Units(WholeNumber(millilitres) + "ml"); }

}  // namespace vorby::zudezodez::dado_razav_evo
