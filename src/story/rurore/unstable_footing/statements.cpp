#include "story/rurore/unstable_footing/statements.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "story/rurore/common/graph_objects.h"
#include "story/rurore/common/line_graph.h"
#include "story/rurore/unstable_footing/texts.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby::rurore::unstable_footing {
namespace {

using Form = std::vector<Statement>;
using Names = std::vector<std::string>;

std::string Said(int paragraph) { return TableText(kTextTable, 0, paragraph); }

Names SaidFrom(int first, int count) {
  Names names;
  for (int i = 0; i < count; ++i) names.push_back(Said(first + i));
  return names;
}

/// The "&" and "*" of a sentence stand for two words, and the "^" for a number. A language may begin the sentence
/// with a word, which then takes a capital.
std::string Fill(std::string_view sentence, const std::string& first, const std::string& second = "", int number = 0) {
  return FirstCharToUpper(Replace(Replace(Replace(sentence, "&", first), "*", second), "^", std::to_string(number)));
}

/// That an entry has the value `extreme`; nothing when several have.
Form Superlatives(std::string_view sentence, const Names& names, const std::vector<int>& values, int extreme) {
  Form form;
  if (std::count(values.begin(), values.end(), extreme) > 1) return form;
  for (size_t i = 0; i < values.size(); ++i) form.push_back({Fill(sentence, names[i]), values[i] == extreme});
  return form;
}

/// That one entry is above (`sign` 1) or below (-1) another, for each pair that differs. Where the two differ by one,
/// `sentenceOfOne` says so, with the first word from `ones`: "There is 1 more snake than lions."
Form Comparisons(std::string_view sentence, const Names& names, const std::vector<int>& values, int sign,
                 std::string_view sentenceOfOne = {}, const Names& ones = {}) {
  Form form;
  for (size_t i = 0; i < values.size(); ++i) {
    for (size_t j = 0; j < values.size(); ++j) {
      const int lead = values[i] - values[j];
      if (lead == 0) continue;
      const bool one = std::abs(lead) == 1 && !sentenceOfOne.empty();
      form.push_back(
          {Fill(one ? sentenceOfOne : sentence, one ? ones[i] : names[i], names[j], std::abs(lead)), lead * sign > 0});
    }
  }
  return form;
}

/// That two entries are equal: said of the first pair that is, and of the first that is not.
Form Equalities(std::string_view sentence, const Names& names, const std::vector<int>& values) {
  Form form;
  for (size_t i = 0; i < values.size(); ++i) {
    for (size_t j = i + 1; j < values.size(); ++j) {
      const bool equal = values[i] == values[j];
      const bool isFirst = form.empty() || (form.size() == 1 && form[0].isCorrect != equal);
      if (isFirst) form.push_back({Fill(sentence, names[i], names[j]), equal});
    }
  }
  return form;
}

/// The percentage of the first segment that is a quarter or a half.
Form Percentages(const Names& names, const PieTable& table) {
  Form form;
  for (int colour = 0; colour < kSegments && form.empty(); ++colour) {
    const int slices = table.slices[colour];
    if (slices != kSlices / 4 && slices != kSlices / 2) continue;
    for (const int error : {0, 3, 4, 5}) {
      const int percent = (slices + error) * 100 / kSlices;
      form.push_back({Fill(Said(kSegmentPercent), names[colour], "", percent), error == 0});
    }
  }
  return form;
}

Form Amounts(const Names& names, const PieTable& table) {
  Form form;
  for (int colour = 0; colour < kSegments; ++colour) {
    const int value = table.ValueOf(colour), slices = table.slices[colour], perSlice = table.total / kSlices;
    for (const int said : {value, (slices + 3) * perSlice, (slices + 4) * perSlice}) {
      form.push_back({Fill(Said(kSegmentAmount), names[colour], std::to_string(table.total), said), said == value});
    }
  }
  return form;
}

int Largest(const std::vector<int>& values) { return *std::max_element(values.begin(), values.end()); }
int Smallest(const std::vector<int>& values) { return *std::min_element(values.begin(), values.end()); }

}  // namespace

std::vector<int> NewLineValues(RandomSource& random) {
  std::vector<int> values(kIconKinds);
  for (int& value : values) value = random.Between(0, kHighestPlatform);
  return values;
}

Statements Statements::AboutPie(const PieTable& table) {
  const Names names = SaidFrom(kFirstColourInASentence, kSegments);
  const std::vector<int>& sizes = table.slices;
  // A colour with no slice cannot be seen, so two answers to "smallest" would be fair.
  const bool allShown = Smallest(sizes) > 0;
  Statements statements;
  statements.forms_ = {Superlatives(Said(kLargestSegment), names, sizes, Largest(sizes)),
                       allShown ? Superlatives(Said(kSmallestSegment), names, sizes, Smallest(sizes)) : Form{},
                       Comparisons(Said(kLargerSegment), names, sizes, 1),
                       Comparisons(Said(kSmallerSegment), names, sizes, -1),
                       Equalities(Said(kSameSizeSegments), names, sizes),
                       Percentages(names, table),
                       Amounts(names, table)};
  return statements;
}

Statements Statements::AboutLine(const std::vector<int>& values) {
  const Names names = SaidFrom(kFirstSign, kIconKinds), plurals = SaidFrom(kFirstSignPlural, kIconKinds);
  Statements statements;
  statements.forms_ = {Superlatives(Said(kLargestPopulation), names, values, Largest(values)),
                       Superlatives(Said(kSmallestPopulation), names, values, Smallest(values)),
                       Comparisons(Said(kMore), plurals, values, 1, Said(kOneMore), names),
                       Comparisons(Said(kFewer), plurals, values, -1, Said(kOneFewer), names),
                       Equalities(Said(kAsMany), plurals, values)};
  return statements;
}

std::vector<Statements::Form> Statements::Unused(bool truth) const {
  std::vector<Form> unused;
  for (Form form : forms_) {
    std::erase_if(form,
                  [&](const Statement& one) { return one.isCorrect != truth || usedQuestions_.contains(one.text); });
    if (!form.empty()) unused.push_back(std::move(form));
  }
  return unused;
}

Statement Statements::Next(RandomSource& random) {
  if (Unused(true).empty() && Unused(false).empty()) usedQuestions_.clear();
  const bool truth = random.Chance();
  std::vector<Form> forms = Unused(truth);
  if (forms.empty()) forms = Unused(!truth);
  Statement statement = random.Pick(random.Pick(forms));
  usedQuestions_.insert(statement.text);
  return statement;
}

}  // namespace vorby::rurore::unstable_footing
