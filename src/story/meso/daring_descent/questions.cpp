/*
 * Deals word problems from a deck that refills from its sheet, shuffles the answers over the
 * lanes, and prepares the text to show.
 */
#include "story/meso/daring_descent/questions.h"

#include "texts/sheet.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::meso::daring_descent {

DealtQuestion DealQuestion(std::vector<DDQuestions>& deck, RandomSource& random) {
  if (deck.empty()) {
    deck = LoadSheet("Meso/DaringDescent", [](const SheetRow& row) {
      return DDQuestions{row.Text(0), {row.Text(1), row.Text(2), row.Text(3)}};
    });
  }
  DealtQuestion dealt{random.Take(deck), {0, 1, 2}};
  random.Shuffle(dealt.lanes);
  return dealt;
}

ShownQuestion Shown(const DealtQuestion& dealt) {
  ShownQuestion shown{NumberMarks(OwnText(dealt.asked.question)), {}};
  // Lanes are indexed by answer, plates by lane: {2, 0, 1} puts the right answer on plate 2.
  for (size_t i = 0; i < dealt.lanes.size(); ++i) shown.plates[dealt.lanes[i]] = NumberMarks(dealt.asked.answers[i]);
  return shown;
}

}  // namespace vorby::meso::daring_descent
