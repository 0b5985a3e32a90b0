/*
 * Adds pictures to extra addition and subtraction questions, by a table from topic key to drawing
 * function. MakeExtra builds the plain question and draws on it if its key is in the table,
 * without checking the values. ExtraFault reads the same table to tell whether a row's values can
 * be drawn, so a row should pass it first.
 */
#include "topics/addition/extras.h"

#include <map>

#include "engine/core/numbers.h"
#include "topics/common/cell_numbers.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/models.h"

namespace vorby::topics::addition {
namespace {

using namespace pictures;

/// A row's three picture values.
struct Values {
  // Kept as text, in the order that ValuesOf fills them; the letters are also the names that
  // `Aid::counts` uses.
  std::string p, q, r;
};

struct Aid {
  /// Which of the values are counts, and the largest that can be drawn.
  std::string_view counts;
  // The limit holds for each count by itself, not for their sum, and is not read when `counts` is
  // empty.
  int most;
  Figure (*draw)(const Values&);
};

// Hands the texts on unparsed, so its entries in the table name no counts.
Figure Model(const Values& v) { return PartWhole(v.p, {v.q, v.r}); }

Figure TwoGroups(const char* first, int firstCount, const char* second, int secondCount) {
  return SideBySide({Group(first, firstCount), Group(second, secondCount)}, 0.6f);
}

Figure Bars(const std::string& whole, Bar first, Bar second) { return BarModel(whole, {first, second}); }

// Shows the value and is sized by it, so the text must be a number.
Bar Known(const std::string& value) { return {value, static_cast<float>(WholeNumber(value))}; }

const std::map<std::string, Aid>& Aids() {
  static const std::map<std::string, Aid> kAids{
      {"addsub12S02", {"", 0, Model}},
      {"addsub12S08", {"", 0, Model}},
      {"addsub12S11", {"", 0, Model}},
      {"addsub12S12", {"", 0, Model}},
      {"addsub12S03",
       {"qr", 10,
        [](const Values& v) {
          // The third value comes first here, the other way round from addsub12S15: the apples are
          // `r` and the pears `q`.
          return TwoGroups("stock/red-apple", WholeNumber(v.r), "stock/pear", WholeNumber(v.q));
        }}},
      {"addsub12S15",
       {"qr", 10,
        [](const Values& v) {
          return TwoGroups("stock/red-apple", WholeNumber(v.q), "stock/pear", WholeNumber(v.r));
        }}},
      {"addsub12S07",
       {"qr", 10,
        [](const Values& v) { return TwoGroups("stock/duck", WholeNumber(v.q), "stock/frog", WholeNumber(v.r)); }}},
      {"addsub12S04", {"qr", 10, [](const Values& v) { return Bars(v.p, Known(v.r), Known(v.q)); }}},
      {"addsub12S14",
       {"pr", 9,
        [](const Values& v) {
          return SideBySide({Dice(WholeNumber(v.p)), Dice(WholeNumber(v.r))});
        }}},
      {"addsub12S17", {"p", 10, [](const Values& v) { return Group("stock/balloon", WholeNumber(v.p)); }}},
      {"addsub12S16",
       {"pq", 9, [](const Values& v) { return Group("stock/cupcake", WholeNumber(v.p), WholeNumber(v.q)); }}},
      {"addsub32S01",
       {"pq", 1000,
        [](const Values& v) {
          // The second bar is sized by the true difference but labelled "?", so the answer is not
          // given away: 500 and 180 make a bar of 320 marked "?".
          return Bars(v.p, Known(v.q), {"?", static_cast<float>(WholeNumber(v.p) - WholeNumber(v.q))});
        }}},
      {"addsub22S04", {"q", 100, [](const Values& v) { return HundredSquare(WholeNumber(v.q)); }}},
      {"addsub1Sp2S02", {"pq", 10, [](const Values& v) { return TenFrames(WholeNumber(v.p), WholeNumber(v.q)); }}},
  };
  return kAids;
}

Values ValuesOf(const ExtraTopicQuestionAdditions& extra) {
  return {extra.value_for_images, extra.value_for_images_2, extra.value_for_images_3};
}

}  // namespace

Question MakeExtra(const ExtraTopicQuestionAdditions& extra, Asking& asking) {
  // A key with no entry in the table leaves this question as it is, with no picture added.
  Question question = PlainExtraQuestion(extra, asking);
  if (const auto aid = Aids().find(extra.topic_key); aid != Aids().end()) {
    question.picture = aid->second.draw(ValuesOf(extra));
  }
  return question;
}

std::string ExtraFault(const ExtraTopicQuestionAdditions& extra) {
  const auto aid = Aids().find(extra.topic_key);
  if (aid == Aids().end()) return "";
  const Values values = ValuesOf(extra);
  for (const char name : aid->second.counts) {
    // Text that is not a number becomes -1, so the test below turns it down just as it does a
    // negative count.
    const int count = ParseInt(name == 'p' ? values.p : name == 'q' ? values.q : values.r).value_or(-1);
    // The limit itself is allowed: for addsub12S14 a 9 passes and a 10 returns the message.
    if (count < 0 || count > aid->second.most)
      return fmt::format("its picture needs counts up to {}", aid->second.most);
  }
  return "";
}

}  // namespace vorby::topics::addition
