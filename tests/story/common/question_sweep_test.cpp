// Every story level's questions and every subject's, as `pilot questions` lists them, marked for what no child should
// meet: two options of one value, a decimal option written longer than its value beside shorter ones, an answer that
// exact arithmetic contradicts, a number asked to be rounded to a place that it sits on already, an estimate whose two
// ways of working disagree, and "1 gems"; and in each of the nine languages, number words glued into no number, a
// noun that keeps one form whatever number it follows, a number shown or heard in another language's marks, and an
// option that stands for another value than the English line's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "pilot/shards.h"
#include "service/catalogues.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"
#include "texts/units.h"

namespace vorby::story {
namespace {

constexpr int kPerLevel = 100, kPerSubjectMode = 40;
constexpr uint32_t kSeeds[] = {1, 2, 3};
constexpr int kMostReported = 30;
constexpr const char* kSubjects[] = {"spelling",     "addition", "multiplication", "fractions",
                                     "grammar",      "geometry", "measurement",    "place-value",
                                     "statistics",   "roman",    "algebra",        "phonics",
                                     "number-sense", "ratio",    "vocabulary",     "numberbonds1020"};

/// A whole number or decimal as it is written, "2,330" or "57.00", without its commas and needless places: "57.00"
/// and "57" are one value.
std::optional<std::string> Number(const std::string& written) {
  static const std::regex kNumber(R"(^-?\d{1,3}(,\d{3})*(\.\d+)?$|^-?\d+(\.\d+)?$)");
  if (!std::regex_match(written, kNumber)) return std::nullopt;
  std::string digits = Replace(written, ",", "");
  if (Contains(digits, ".")) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return digits;
}

/// A whole number as it is written, or none.
std::optional<long> Whole(const std::string& written) {
  const std::optional<std::string> number = Number(written);
  if (!number || Contains(*number, ".")) return std::nullopt;
  return std::stol(*number);
}

/// What an option is worth: its number, or its words with their case and spaces folded.
std::string ValueOf(const std::string& option) {
  const std::string trimmed = Trim(option);
  return Number(trimmed).value_or(Lower(Replace(trimmed, " ", "")));
}

void CheckOptions(const ListedQuestion& question, std::vector<std::string>& faults) {
  // Letter tiles or number cards to arrange may repeat; a choice among options, which holds the answer, may not.
  if (std::find(question.options.begin(), question.options.end(), question.answer) == question.options.end() &&
      !Contains(question.answer, " or ")) {
    return;
  }
  std::set<std::string> values;
  for (const std::string& option : question.options) {
    if (!values.insert(ValueOf(option)).second) faults.push_back("two options of the value " + option);
  }
  std::set<std::string> rightOnes;
  for (const std::string& right : Split(question.answer, " or ")) {
    if (!rightOnes.insert(ValueOf(right)).second) faults.push_back("the answer names " + right + " twice");
  }
}

/// "6.6m", "7.50m", "6.5m": a decimal option written longer than its value, with a nought at its end, beside one with
/// fewer places. Money, which is written to the penny beside whole pounds, may, and so may the slips of a question
/// about writing decimals ("7.10" for 7/10).
void CheckPlaces(const ListedQuestion& question, std::vector<std::string>& faults) {
  if (Contains(Lower(question.text), "decimal")) return;
  static const std::regex kDecimal(R"(^[^\d£$€]*\d[\d,]*(?:\.(\d+))?[^\d£$€]*$)");
  std::optional<size_t> fewest, padded;
  for (const std::string& option : question.options) {
    std::smatch m;
    const std::string trimmed = Trim(option);
    if (!std::regex_match(trimmed, m, kDecimal)) return;
    const std::string places = m[1].str();
    fewest = std::min(fewest.value_or(places.size()), places.size());
    if (places.ends_with("0")) padded = std::max(padded.value_or(0), places.size());
  }
  if (padded && *fewest < *padded)
    faults.push_back("a decimal written longer than its value beside a shorter one: " + Join(question.options, ", "));
}

/// "12 × 3 = ?", "1,250 + 875 =" or "x - 16 = 30": worked out again with whole numbers.
void CheckArithmetic(const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::regex kSum(
      R"(^\s*(\d[\d,]*)\s*(\+|-|−|x|×|÷)\s*(\d[\d,]*)(?:\s*(\+|-|−|x|×|÷)\s*(\d[\d,]*))?\s*=\s*(?:\?|□)?\s*$)");
  static const std::regex kEquation(R"(^\s*x\s*([+\-])\s*(\d+)\s*=\s*(\d+)\s*$|^\s*(\d+)x\s*=\s*(\d+)\s*$)");
  const std::optional<long> answer = Whole(question.answer);
  if (!answer) return;
  const long given = *answer;
  const auto number = [](const std::string& text) { return std::stol(Replace(text, ",", "")); };
  const auto apply = [](long a, const std::string& sign, long b) -> std::optional<long> {
    if (sign == "+") return a + b;
    if (sign == "-" || sign == "−") return a - b;
    if (sign == "x" || sign == "×") return a * b;
    if (b == 0 || a % b != 0) return std::nullopt;
    return a / b;
  };
  std::smatch m;
  std::optional<long> worked;
  if (std::regex_match(question.text, m, kSum)) {
    worked = apply(number(m[1]), m[2], number(m[3]));
    if (worked && m[4].matched) worked = apply(*worked, m[4], number(m[5]));
  } else if (std::regex_match(question.text, m, kEquation)) {
    if (m[1].matched) worked = m[1] == "+" ? number(m[3]) - number(m[2]) : number(m[3]) + number(m[2]);
    if (m[4].matched && number(m[4]) != 0 && number(m[5]) % number(m[4]) == 0) worked = number(m[5]) / number(m[4]);
  }
  if (worked && *worked != given) faults.push_back(fmt::format("the answer is {}, not {}", *worked, given));
}

/// "Round 2,330 to the nearest 10.", "70\nto the nearest 10", "Round 45.10 to one decimal place."
void CheckRounding(const ListedQuestion& question, std::vector<std::string>& faults) {
  // Each place in hundredths.
  static const std::map<std::string, long> kPlaces{{"whole number", 100}, {"10", 1000},
                                                   {"ten", 1000},         {"100", 10000},
                                                   {"hundred", 10000},    {"1,000", 100000},
                                                   {"thousand", 100000},  {"10,000", 1000000},
                                                   {"100,000", 10000000}, {"one decimal place", 10},
                                                   {"tenth", 10}};
  static const std::regex kAsked(
      R"((\d[\d,]*(?:\.\d+)?)\s+(?:rounded\s+)?to\s+(?:the nearest\s+(whole number|100,000|10,000|1,000|100|10|ten|hundred|thousand|tenth)|(one decimal place))\b)");
  for (std::sregex_iterator it(question.text.begin(), question.text.end(), kAsked), end; it != end; ++it) {
    const long number = std::lround(std::stod(Replace((*it)[1].str(), ",", "")) * 100);
    const long place = kPlaces.at((*it)[2].matched ? (*it)[2].str() : (*it)[3].str());
    if (number % place == 0) faults.push_back("it rounds " + (*it)[1].str() + ", which is rounded already");
  }
}

/// "91 − 48 ≈ ?": the answer to the nearest ten is what the two numbers to the nearest ten give, and the other way's
/// result is never a wrong option.
void CheckEstimate(const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::regex kEstimate(R"((\d+) (\+|−|-) (\d+) ≈ \?)");
  std::smatch m;
  if (!std::regex_search(question.text, m, kEstimate)) return;
  const auto nearestTen = [](long n) { return (n + 5) / 10 * 10; };
  const long a = std::stol(m[1]), b = std::stol(m[3]);
  const bool adds = m[2] == "+";
  const long exact = nearestTen(adds ? a + b : a - b);
  const long parts = adds ? nearestTen(a) + nearestTen(b) : nearestTen(a) - nearestTen(b);
  if (exact != parts) faults.push_back(fmt::format("its estimate is {} or {}, by the way of working", exact, parts));
  if (question.answer != std::to_string(exact)) faults.push_back("its estimate is " + std::to_string(exact));
}

/// "Vezizodav has 1 gems", "a value of 1 tens": in English a noun after 1 is singular. Brackets describe the picture.
void CheckOne(const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::set<std::string> kVerbs{"is",    "has",    "was",   "plus",  "minus",
                                            "times", "equals", "makes", "gives", "less"};
  static const std::regex kOnePlural(R"((?:^|[^\d.,/])1 ([a-z]+s)\b)"), kBrackets(R"(\[[^\]]*\])");
  const std::string words = std::regex_replace(question.text, kBrackets, "");
  for (std::sregex_iterator it(words.begin(), words.end(), kOnePlural), end; it != end; ++it) {
    if (!kVerbs.contains((*it)[1])) faults.push_back("it says 1 " + (*it)[1].str());
  }
}

/// "What is the highest common factor of:\n6  and  12": no two spaces stand between words. Brackets describe the
/// picture.
void CheckSpacing(const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::regex kTwoSpaces(R"(\S  +\S)"), kBrackets(R"(\[[^\]]*\])");
  if (std::regex_search(std::regex_replace(question.text, kBrackets, "[]"), kTwoSpaces))
    faults.push_back("it has two spaces in a row");
}

std::vector<std::string> FaultsOf(const ListedQuestion& question) {
  std::vector<std::string> faults;
  CheckOne(question, faults);
  CheckSpacing(question, faults);
  CheckOptions(question, faults);
  CheckPlaces(question, faults);
  CheckArithmetic(question, faults);
  CheckRounding(question, faults);
  CheckEstimate(question, faults);
  return faults;
}

struct Sweep {
  int drawn = 0;
  std::vector<std::string> reported;

  void Mark(const std::string& where, const std::vector<ListedQuestion>& questions) {
    for (const ListedQuestion& question : questions) {
      ++drawn;
      for (const std::string& fault : FaultsOf(question)) {
        if (std::ssize(reported) < kMostReported) reported.push_back(where + ": " + question.text + ": " + fault);
      }
    }
  }
};

TEST(QuestionSweep, MarksEachKindOfFaultThatTheLevelsOnceHad) {
  const struct {
    ListedQuestion question;
    bool faulty;
  } kCases[] = {
      {{"", 1, "9 × 11 = ?", {"97", "99", "99", "98"}, "99"}, true},
      {{"", 1, "9 × 11 = ?", {"97", "99", "100", "98"}, "99"}, false},
      {{"", 1, "9 × 11 = ?", {"97", "98", "100", "90"}, "98"}, true},
      {{"", 1, "x - 16 = 30", {"39", "46", "18"}, "46"}, false},
      {{"", 1, "x - 16 = 30", {"39", "14", "18"}, "14"}, true},
      {{"", 1, "Catch the one.", {"6,762", "3,567", "6,762"}, "6,762 or 6,762"}, true},
      {{"", 1, "Round", {"57", "57.00"}, "57"}, true},
      {{"", 1, "The sign _____ stop.", {"y", "s", "s", "a"}, "says"}, false},  // letter tiles
      {{"", 1, "Round 2,330 to the nearest 10.", {"2,330", "2,340"}, "2,330"}, true},
      {{"", 1, "Round 58.00 to the nearest whole number.", {}, "58"}, true},
      {{"", 1, "Round 88.60 to one decimal place.", {}, "88.6"}, true},
      {{"", 1, "Round 88.62 to one decimal place.", {}, "88.6"}, false},
      {{"", 1, "70\nto the nearest 10", {}, "70"}, true},
      {{"", 1, "Round each number to the nearest 10:\n25 + 25 ≈ ?", {"50", "60"}, "50"}, true},
      {{"", 1, "Round each number to the nearest 10:\n23 + 19 ≈ ?", {"40", "50"}, "40"}, false},
      {{"", 1, "Vezizodav has 1 gems.", {}, "1"}, true},
      {{"", 1, "What is the highest common factor of:\n6  and  12", {}, "6"}, true},
      {{"", 1, "A digit with a value of 1 ten.", {}, "1"}, false},
      {{"", 1, "How long is that?", {"6.6m", "7.50m", "6.5m", "2.60m"}, "6.5m"}, true},
      {{"", 1, "How long is that?", {"6.60m", "7.50m", "6.50m", "2.60m"}, "6.50m"}, false},
      {{"", 1, "How long is that?", {"6.6m", "7.5m", "6.5m", "2.6m"}, "6.5m"}, false},
      {{"", 1, "How much?", {"£2.50", "£3", "£2.60"}, "£3"}, false},
      {{"", 1, "Write this as a decimal.\n7/10 =", {"0.07", "0.7", "7.10"}, "0.7"}, false},
  };
  for (const auto& [question, faulty] : kCases) EXPECT_EQ(!FaultsOf(question).empty(), faulty) << question.text;
}

TEST(QuestionSweep, NoStoryLevelOffersTwoEqualOptionsAWrongSumOrARoundedNumberToRound) {
  Sweep sweep;
  for (const uint32_t seed : kSeeds) {
    Pilot pilot(PilotOptions{.seed = seed});
    for (const Levels& level : catalogues::GetLevelsInfo()) {
      const QuestionLister::List& list = QuestionLister::For(level.id);
      ASSERT_TRUE(list) << level.id << " lists no questions";
      sweep.Mark(fmt::format("{} seed {}", level.id, seed), list(pilot, level.id, "practice", kPerLevel));
    }
  }
  EXPECT_GT(sweep.drawn, 40000);
  EXPECT_EQ(sweep.reported, std::vector<std::string>{});
}

TEST(QuestionSweep, NoSubjectOffersTwoEqualOptionsAWrongSumOrARoundedNumberToRound) {
  Sweep sweep;
  Pilot pilot;
  for (const char* subject : kSubjects) {
    for (const char* mode : {"practice", "rating", "catch-up"}) {
      try {
        sweep.Mark(fmt::format("{} {}", subject, mode),
                   QuestionLister::For(subject)(pilot, subject, mode, kPerSubjectMode));
      } catch (const std::runtime_error&) {
        // a subject without that mode
      }
    }
  }
  EXPECT_GT(sweep.drawn, 1500);
  EXPECT_EQ(sweep.reported, std::vector<std::string>{});
}

/// The number words of a language as its sentences may write them: every number below twenty thousand and the whole
/// thousands above, in each form and gender, in small letters; each word of them; and the words that only join two
/// others ("and", "y", "et").
struct NumberWordsOf {
  std::set<std::string> numbers, words, joiners;

  explicit NumberWordsOf(int language) {
    std::set<std::string> edges;
    const auto add = [&](const std::string& written) {
      const std::string text = Lower(written);
      if (!numbers.insert(text).second) return;
      const std::vector<std::string> parts = Split(text, " ");
      words.insert(parts.begin(), parts.end());
      edges.insert(parts.front());
      edges.insert(parts.back());
    };
    for (int n = 0; n <= 999'000; n += n < 20'000 ? 1 : 1000) {
      for (const NumberForm form : {NumberForm::Word, NumberForm::Label, NumberForm::Lower}) {
        add(NumberInWords(language, n, form));
        for (const Gender gender : {Gender::Masculine, Gender::Feminine}) add(CountInWords(language, n, gender, form));
      }
    }
    for (const std::string& word : words) {
      if (!edges.contains(word)) joiners.insert(word);
    }
  }
};

/// Each language's, made once a run.
const NumberWordsOf& NumberWordsIn(int language) {
  static std::map<int, NumberWordsOf> made;
  return made.try_emplace(language, language).first->second;
}

/// The words of a sentence, without the picture's facts in brackets and the signs around each word; a word that a
/// sign ends ("seven,") ends its run of words.
std::vector<std::pair<std::string, bool>> WordsOf(const std::string& text) {
  static const std::regex kBrackets(R"(\[[^\]]*\])");
  static const std::string kSigns = ".,;:!?¡¿«»\"'()—–…";
  std::vector<std::pair<std::string, bool>> words;
  for (std::string word : Split(Replace(std::regex_replace(text, kBrackets, " "), "\n", " "), " ")) {
    bool ends = false;
    std::vector<std::string> characters = Characters(word);
    while (!characters.empty() && Contains(kSigns, characters.back())) characters.pop_back(), ends = true;
    while (!characters.empty() && Contains(kSigns, characters.front())) characters.erase(characters.begin());
    word = Join(characters, "");
    if (!word.empty()) words.emplace_back(Lower(word), ends);
  }
  return words;
}

/// Runs of two or more number words that are no number as the language writes it: "dos cien cuarenta", "two hundred
/// forty", "два сто сорок". Two numbers joined by "and" ("four and six") are two numbers.
void CheckNumberWords(const NumberWordsOf& known, const std::string& text, std::vector<std::string>& faults) {
  const std::vector<std::pair<std::string, bool>> words = WordsOf(text);
  for (size_t start = 0; start < words.size();) {
    size_t end = start;
    while (end < words.size() && known.words.contains(words[end].first)) {
      ++end;
      if (words[end - 1].second) break;
    }
    size_t first = start, last = end;
    while (first < last && known.joiners.contains(words[first].first)) ++first;
    while (last > first && known.joiners.contains(words[last - 1].first)) --last;
    if (last - first >= 2) {
      std::vector<std::string> run;
      for (size_t i = first; i < last; ++i) run.push_back(words[i].first);
      bool twoNumbers = false;
      for (size_t joiner = 1; joiner + 1 < run.size(); ++joiner) {
        twoNumbers = twoNumbers || (known.joiners.contains(run[joiner]) &&
                                    known.numbers.contains(Join({run.begin(), run.begin() + joiner}, " ")) &&
                                    known.numbers.contains(Join({run.begin() + joiner + 1, run.end()}, " ")));
      }
      if (!twoNumbers && !known.numbers.contains(Join(run, " ")))
        faults.push_back("its number words \"" + Join(run, " ") + "\"");
    }
    start = std::max(end, start + 1);
  }
}

/// Where number words are also other words: Vietnamese "năm" is both "five" and "year", and "một năm" is "a year", as
/// is the "năm" of "hai năm phía sau" ("two years behind"); "hàng trăm nghìn" names a place, the hundred thousands.
const std::set<std::pair<int, std::string>> kReadAsOtherWords = {
    {7, "một năm"}, {7, "năm phía"}, {7, "hàng trăm nghìn"}};

/// Arabic writes a feminine noun alike after one, after 11 to 99 and after a hundred ("تفاحة"), where a masculine noun
/// shows the ending of its accusative after 11 ("مترًا"): for such a noun those numbers are one category.
/// Russian writes a noun that declines as an adjective ("десятых", "сотых") alike after 2 to 4 and after 5: for it
/// those are one category.
std::set<Plural> WrittenCategories(int language, const std::string& word, std::set<Plural> categories) {
  constexpr int kArabic = 4, kRussian = 6;
  if (language == kRussian && (word.ends_with("ых") || word.ends_with("их")) && categories.erase(Plural::Many) > 0)
    categories.insert(Plural::Few);
  if (language != kArabic || !word.ends_with("ة")) return categories;
  for (const Plural alike : {Plural::Many, Plural::Other}) {
    if (categories.erase(alike) > 0) categories.insert(Plural::One);
  }
  return categories;
}

/// A word in the language's own letters that is no preposition or comparison: what a number can count.
bool IsNounOfItsScript(int language, const std::string& word) {
  // Units written short take one form after every number, and so do the words between two numbers: "and", "to the
  // nearest", "by".
  static const std::set<std::string> kNotCounted = {
      "на", "больше", "меньше", "стоит", "наборах", "и", "с", "до", "من", "إلى", "على", "في", "ثم", "منها", "أكبر",
      "أصغر", "أم", "و", "لأقرب", "بمقدار",
      // The units' symbols, and Arabic's sign for the morning ("م" is also the afternoon's).
      "мм", "см", "м", "км", "ми", "г", "кг", "мл", "л", "مم", "سم", "م", "ص", "كم", "ميل", "غ", "كغ", "مل", "ل"};
  if (kNotCounted.contains(word)) return false;
  const unsigned char lead = static_cast<unsigned char>(word[0]);
  return language == 6 ? lead == 0xD0 || lead == 0xD1 : lead >= 0xD8 && lead <= 0xDB;
}

/// The word after each whole number written in digits, by the level and the number's plural category.
void NoteCountedWords(int language, const std::string& where, const std::string& text,
                      std::map<std::pair<std::string, std::string>, std::set<Plural>>& counted) {
  static const std::regex kCounted(R"((?:^|[^\d.,/:])(\d{1,3}(?:,\d{3})*) ([^\s\d.,;:!?()\[\]]+))"),
      kBrackets(R"(\[[^\]]*\])");
  const std::string words = std::regex_replace(text, kBrackets, "");
  for (std::sregex_iterator it(words.begin(), words.end(), kCounted), end; it != end; ++it) {
    const int number = std::stoi(Replace((*it)[1].str(), ",", ""));
    std::string word = Lower((*it)[2].str());
    for (const char* sign : {"،", "؟"}) word = Replace(word, sign, "");
    counted[{where, word}].insert(PluralOf(language, number));
  }
}

/// Nouns whose forms the levels once confused, each form with the categories of the numbers it follows, where
/// `before`, if any, stands before the number and governs the noun's case.
struct CountedForms {
  int language;
  std::string before;
  std::map<std::string, std::set<Plural>> forms;
};

const std::vector<CountedForms>& KnownCountedForms() {
  constexpr int kFrench = 5, kRussian = 6, kPortuguese = 8;
  using enum Plural;
  static const std::vector<CountedForms> kForms = {
      {kRussian,
       "",
       {{"монету", {One}},
        {"монета", {One}},
        {"монеты", {Few, Other}},
        {"монет", {Many}},
        {"час", {One}},
        {"часа", {Few, Other}},
        {"часов", {Many}}}},
      // "в течение" takes the genitive: "в течение 1 часа", "в течение 4 часов".
      {kRussian, "в течение ", {{"час", {}}, {"часа", {One, Other}}, {"часов", {Few, Many}}}},
      {kFrench, "", {{"crédit", {One}}, {"crédits", {Many, Other}}, {"dizaine", {One}}, {"dizaines", {Many, Other}}}},
      {kPortuguese,
       "",
       {{"crédito", {One}}, {"créditos", {Many, Other}}, {"dezena", {One}}, {"dezenas", {Many, Other}}}},
  };
  return kForms;
}

/// Whether a word that governs the case of the noun after a number ends `text`, so that its own forms judge the noun.
bool Governed(int language, const std::string& text) {
  return std::ranges::any_of(KnownCountedForms(), [&](const CountedForms& noun) {
    return noun.language == language && !noun.before.empty() && text.ends_with(noun.before);
  });
}

/// "получила 3 монет сдачи", "в течение 4 часа", "1,45 crédits", "0 dizaines": a known noun in a form that its number
/// does not take.
void CheckCountedForms(int language, const std::string& text, std::vector<std::string>& faults) {
  const std::string lower = Lower(text);
  for (const CountedForms& noun : KnownCountedForms()) {
    if (noun.language != language) continue;
    // A number as the language writes it: digits joined by its decimal and thousands marks.
    const std::regex counted("(?:^|[^\\d.,])" + noun.before +
                             R"((\d+(?:(?:[.,]|\xC2\xA0)\d+)*) ([^\s\d.,;:!?()\[\]]+))");
    for (std::sregex_iterator it(lower.begin(), lower.end(), counted), end; it != end; ++it) {
      const auto form = noun.forms.find((*it)[2].str());
      if (form == noun.forms.end() || (noun.before.empty() && Governed(language, lower.substr(0, it->position(1)))))
        continue;
      if (!form->second.contains(PluralOfWritten(language, PointedIn(language, (*it)[1].str()))))
        faults.push_back(
            fmt::format("\"{}{} {}\" in a form its number does not take", noun.before, (*it)[1].str(), form->first));
    }
  }
}

/// A sentence in a language, and whether a check of the sweep should find a fault in it.
struct SentenceCase {
  int language;
  const char* text;
  bool faulty;
};

/// Runs `check(language, text, faults)` on each case and expects a fault exactly where the case says.
template <size_t N, typename Check>
void ExpectFaultsIn(const SentenceCase (&cases)[N], Check check) {
  for (const auto& [language, text, faulty] : cases) {
    std::vector<std::string> faults;
    check(language, std::string(text), faults);
    EXPECT_EQ(!faults.empty(), faulty) << text;
  }
}

/// A question listed in a language, and whether a check of the sweep should find a fault in it.
struct QuestionCase {
  int language;
  ListedQuestion question;
  bool faulty;
};

/// Runs `check(language, question, faults)` on each case and expects a fault exactly where the case says.
template <size_t N, typename Check>
void ExpectFaultsInQuestions(const QuestionCase (&cases)[N], Check check) {
  for (const auto& [language, question, faulty] : cases) {
    std::vector<std::string> faults;
    check(language, question, faults);
    EXPECT_EQ(!faults.empty(), faulty) << kLanguages[language].id << ": " << question.text << " " << question.answer;
  }
}

TEST(QuestionSweep, FindsANounInAFormItsNumberDoesNotTake) {
  constexpr int kEnglish = 0, kFrench = 5, kRussian = 6, kPortuguese = 8;
  const SentenceCase kCases[] = {
      {kRussian, "Когда Ворби заплатил, он получил 3 монет сдачи.", true},
      {kRussian, "Когда Ворби заплатил, он получил 3 монеты сдачи, а потом 25 монет.", false},
      {kRussian, "Ворби собирал оливки в течение 4 часа.", true},
      {kRussian, "Ворби собирал оливки в течение 1 часа, потом 4 часа.", false},
      {kFrench, "Tu as 1,45 crédits.", true},
      {kFrench, "Tu as 1,45 crédit, 15,50 crédits et 1\u00A0200 crédits.", false},
      {kPortuguese, "Você tem 1,45 créditos.", true},
      {kPortuguese, "Você tem 1.200 créditos.", false},
      {kFrench, "Attrape le dinosaure qui a un chiffre qui vaut 0 dizaines.", true},
      {kFrench, "Attrape le dinosaure qui a un chiffre qui vaut 0 dizaine.", false},
      {kEnglish, "Tu as 1.45 crédits.", false},
  };
  ExpectFaultsIn(kCases, CheckCountedForms);
}

/// The picture descriptions that `language` words otherwise than English, each as a pattern of its English, where
/// whatever fills a gap ("{}", "{:02}") may stand: a whole description in brackets, and the fragments that stand
/// in an answer or an option, "{}° to {}°", or inside a description, those that begin with a word, "corners {}".
struct EnglishFacts {
  std::vector<std::regex> bracketed, fragments, inBrackets;
};
EnglishFacts EnglishPictureFacts(int language) {
  static const std::regex kSpecial(R"([.^$|()\[\]*+?\\{}])"), kGap(R"(\\\{[^}]*\\\})");
  const GenericStorage& facts = GenericStorage::Named("PictureFacts");
  const GenericStorage::File &english = *facts.GetTextStorage(kEnglish).at(0),
                             &local = *facts.GetTextStorage(language).at(0);
  EnglishFacts patterns;
  for (size_t row = 0; row < english.size(); ++row) {
    if (local.at(row) == english[row]) continue;
    const std::string escaped = std::regex_replace(english[row], kSpecial, R"(\$&)");
    const std::regex pattern(std::regex_replace(escaped, kGap, ".*"));
    if (english[row].starts_with("[")) {
      patterns.bracketed.push_back(pattern);
      continue;
    }
    patterns.fragments.push_back(pattern);
    if (!english[row].starts_with("{")) patterns.inBrackets.push_back(pattern);
  }
  return patterns;
}

/// Each description in brackets, in the question or its options, that is still the English of a row; and where
/// `fragments`, each English fragment of a row in a bracket, an option or the answer.
void CheckPictureFacts(const EnglishFacts& english, const ListedQuestion& question, std::vector<std::string>& faults,
                       bool fragments = false) {
  static const std::regex kBrackets(R"(\[[^\]]*\])");
  std::vector<std::string> shown = question.options;
  shown.push_back(question.text);
  for (const std::string& text : shown) {
    for (std::sregex_iterator it(text.begin(), text.end(), kBrackets), end; it != end; ++it) {
      const std::string fact = it->str();
      for (const std::regex& pattern : english.bracketed) {
        if (std::regex_match(fact, pattern)) faults.push_back("its picture in English " + fact);
      }
      if (!fragments) continue;
      for (const std::regex& pattern : english.inBrackets) {
        if (std::regex_search(fact, pattern)) faults.push_back("its picture in part in English " + fact);
      }
    }
  }
  if (!fragments) return;
  shown.back() = question.answer;
  for (const std::string& text : shown) {
    for (const std::regex& pattern : english.fragments) {
      if (std::regex_match(text, pattern)) faults.push_back("its answer or option in English " + text);
    }
  }
}

TEST(QuestionSweep, FindsPictureFactsAndAnswersLeftInEnglish) {
  const QuestionCase kCases[] = {
      {kTurkish, {.text = "Ne kadar? [£1 + £2 + £3; bags of Beş to Otuz pounds]"}, true},
      {kTurkish, {.text = "Ne kadar? [£1 + £2 + £3; Beş ile Otuz sterlin arası keseler]"}, false},
      {kRussian, {.text = "Посчитай. [лист, на котором corners (0, 1) (1, 1)]"}, true},
      {kRussian, {.text = "Посчитай. [лист, на котором вершины (0, 1) (1, 1)]"}, false},
      {kRussian, {.text = "Передвинь.", .answer = "mirror 2 to Y value 7"}, true},
      {kFrench, {.text = "Chauffe.", .answer = "-3° to 13°"}, true},
      {kFrench, {.text = "Chauffe.", .answer = "de -3° à 13°"}, false},
      {kSpanish, {.text = "Revienta.", .answer = "1 and 6; 2 and 3"}, true},
      {kEnglish, {.text = "Burst.", .answer = "1 and 6; 2 and 3"}, false},
  };
  ExpectFaultsInQuestions(kCases, [](int language, const ListedQuestion& question, std::vector<std::string>& faults) {
    CheckPictureFacts(EnglishPictureFacts(language), question, faults, true);
  });
}

/// The levels that teach English words and spelling, whose questions are English in every language.
bool TeachesEnglish(const std::string& level) {
  static const std::set<std::string> kPhonics = {"Lvl_p1", "Lvl_p2", "Lvl_p3", "Lvl_p4", "Lvl_p5", "Lvl_p6"};
  return level.starts_with("Lvl_h_") || level == "Lvl_learn_spelling" || level == "Lvl_learn_phonics" ||
         kPhonics.contains(level);
}

/// A question drawn from a question sheet, which is English only, has the sheet's key ("vpv13").
const std::regex kSheetKey("[a-z]+[0-9]+");

/// The words that give a spoken line away as English: its number words, and those of the sentences that the voice
/// once said in English in every language ("The area is twenty-one squares.", "You need 7 more than island A.").
const std::set<std::string>& EnglishSpokenWords() {
  static const std::set<std::string> kWords = [] {
    std::set<std::string> words = NumberWordsIn(kEnglish).words;
    words.insert({"the",     "is",        "you",        "need",  "than",  "more",   "less",    "area",    "square",
                  "squares", "island",    "what",       "minus", "times", "equals", "divided", "over",    "metre",
                  "metres",  "kilometre", "kilometres", "blank", "half",  "halves", "quarter", "quarters"});
    return words;
  }();
  return kWords;
}

/// What stands before the gap of a picture's description in the pupil's language: "[звучит: " of "[heard: {}]".
std::string OpeningOf(const char* english) {
  const std::string frame = PictureFacts(english, "\x01");
  return frame.substr(0, frame.find('\x01'));
}

/// Each line that the voice says, as the listing writes it in brackets ("[heard: …]" in the listing's language).
std::vector<std::string> HeardLines(const ListedQuestion& question) {
  std::vector<std::string> shown = question.options, heard;
  shown.push_back(question.text);
  for (const char* english : {"[heard: {}]", "[heard and shown for a moment: {}]"}) {
    const std::string opening = OpeningOf(english);
    for (const std::string& text : shown) {
      for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const size_t from = at + opening.size(), end = text.find(']', from);
        heard.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
      }
    }
  }
  return heard;
}

/// Each heard line that is English in a listing of another language: one of its words is English and no word of
/// that language's numbers, or, in a language of other letters, is written in Latin letters.
void CheckSpokenLanguage(int language, const ListedQuestion& question, std::vector<std::string>& faults) {
  if (language == kEnglish) return;
  static const std::regex kLatin("[A-Za-z]{2,}");
  const bool otherLetters = language == kRussian || language == kArabic;
  for (const std::string& said : HeardLines(question)) {
    const bool latin = otherLetters && std::regex_search(said, kLatin);
    const bool english = std::ranges::any_of(WordsOf(said), [&](const auto& word) {
      return EnglishSpokenWords().contains(word.first) && !NumberWordsIn(language).words.contains(word.first);
    });
    if (latin || english) faults.push_back("it is heard in English: \"" + said + "\"");
  }
}

TEST(QuestionSweep, FindsALineHeardInEnglishInAListingOfAnotherLanguage) {
  const struct {
    int language;
    ListedQuestion question;
    bool english;
  } kCases[] = {
      {kRussian, {.text = "Жми на число. [звучит: five thousand seven hundred and sixty-three]"}, true},
      {kRussian, {.text = "Жми на число. [звучит: пять тысяч семьсот шестьдесят три]"}, false},
      {kRussian, {.options = {"[звучит: The area is twenty-one squares.]"}}, true},
      {kRussian, {.text = "Остров A = 12. [звучит: Нужно на 7 больше, чем у острова A.]"}, false},
      {kFrench, {.text = "[entendu\u00A0: Il te faut 7 de plus que l'île A.]"}, false},
      {kFrench, {.text = "[entendu\u00A0: You need 7 more than island A.]"}, true},
      {kFrench, {.text = "[entendu\u00A0: six mille]"}, false},
      {kArabic, {.text = "[يُسمع: stick]"}, true},
      {kEnglish, {.text = "[heard: five thousand]"}, false},
  };
  for (const auto& [language, question, english] : kCases) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> faults;
    CheckSpokenLanguage(language, question, faults);
    EXPECT_EQ(!faults.empty(), english) << kLanguages[language].id << ": " << question.text
                                        << Join(question.options, "");
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(QuestionSweep, EveryLanguageHearsItsOwnWords) {
  Pilot pilot(PilotOptions{.seed = 1});
  std::vector<std::string> reported, figures;
  int heard = 0, inEnglish = 0;
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    int english = 0;
    const auto mark = [&](const std::string& where, const std::vector<ListedQuestion>& questions) {
      for (const ListedQuestion& question : questions) {
        heard += Contains(question.text + Join(question.options, ""), OpeningOf("[heard: {}]"));
        std::vector<std::string> faults;
        CheckSpokenLanguage(language, question, faults);
        if (faults.empty()) continue;
        ++english;
        if (std::ssize(reported) < 100)
          reported.push_back(fmt::format("{} in {}: {}", where, kLanguages[language].id, faults.front()));
      }
    };
    for (const Levels& level : catalogues::GetLevelsInfo()) {
      const QuestionLister::List& list = QuestionLister::For(level.id);
      if (list && !TeachesEnglish(level.id)) mark(level.id, list(pilot, level.id, "practice", 30));
    }
    for (const char* subject : kSubjects) {
      try {
        mark(subject, QuestionLister::For(subject)(pilot, subject, "practice", 30));
      } catch (const std::runtime_error&) {
        // a subject without that mode
      }
    }
    inEnglish += english;
    figures.push_back(fmt::format("{}: {} heard in English", kLanguages[language].id, english));
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_GT(heard, 0);
  EXPECT_EQ(inEnglish, 0) << Join(figures, "\n");
  EXPECT_EQ(reported, std::vector<std::string>{});
}

/// In a language of other letters, each word in Latin letters outside the brackets: an English frame, unless it is a
/// unit, a Roman numeral or an unknown of algebra, which the games show alike in every language.
void CheckEnglishFrames(const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::set<std::string> kAlike = {"m",  "cm", "km", "mm", "kg", "g", "ml",
                                               "mi", "am", "pm", "AM", "PM", "XY"};
  static const std::regex kAside(R"(\[[^\]]*\]|<[^>]*>)"), kLatin("[A-Za-z]{2,}"), kRoman("[IVXLCDM]+");
  std::vector<std::string> shown = question.options;
  shown.push_back(question.text);
  for (const std::string& text : shown) {
    const std::string words = std::regex_replace(text, kAside, "");
    for (std::sregex_iterator it(words.begin(), words.end(), kLatin), end; it != end; ++it) {
      if (kAlike.contains(it->str()) || std::regex_match(it->str(), kRoman)) continue;
      faults.push_back("its English frame \"" + text + "\"");
      break;
    }
  }
}

/// Times of day and units as the language writes them, in the question, its options and its answer, brackets and
/// all, since they say what the picture shows: "9pm", "PM" and "p.m." only in English, since the others write the
/// 12-hour clock with their own signs or words ("م", "p. m.", "ÖS", "CH", "du soir", "da noite", "вечера"); no
/// unit in Latin letters after a number in Russian and Arabic, nor "ми", which no one reads as miles; "mil" and
/// "dặm" for miles in Turkish and Vietnamese; and no answer whose unit ends in a full stop, "3.4mi.".
void CheckTimesAndUnits(int language, const ListedQuestion& question, std::vector<std::string>& faults) {
  static const std::regex kEnglishTime(R"(\d ?(?:am|pm)(?![A-Za-z]))"),
      kLatinHalf(R"(\d ?(?:AM|PM|[ap]\.m\.)(?![A-Za-z]))"),
      kLatinUnit(R"(\d ?(?:mm|cm|km|m|kg|g|ml|l|mi)(?![A-Za-z]))"), kMi(R"(\d ?mi(?![A-Za-z-]))"),
      kRussianMi("\\d ?ми(?=[\\s.,;:!?)\\]]|$)"), kUnitAndStop(R"(^-?\d[\d.,\s]*[^\d\s.]+\.$)");
  const bool otherLetters = language == kRussian || language == kArabic;
  std::vector<std::string> shown = question.options;
  shown.push_back(question.text);
  shown.push_back(question.answer);
  for (const std::string& text : shown) {
    if (language != kEnglish && std::regex_search(text, kEnglishTime)) faults.push_back("its English time " + text);
    if (language != kEnglish && std::regex_search(text, kLatinHalf)) faults.push_back("its half of the day " + text);
    if ((otherLetters && std::regex_search(text, kLatinUnit)) ||
        (language == kRussian && std::regex_search(text, kRussianMi)) ||
        ((language == kTurkish || language == kVietnamese) && std::regex_search(text, kMi)))
      faults.push_back("a unit it does not write so " + text);
  }
  if (std::regex_match(question.answer, kUnitAndStop)) faults.push_back("its answer ends in a full stop");
}

TEST(QuestionSweep, FindsTimesAndUnitsThatTheLanguageDoesNotWrite) {
  const QuestionCase kCases[] = {
      {kEnglish, {.text = "Vorby started at 10am. The time is now 5pm.", .answer = "7 hours"}, false},
      {kRussian, {.text = "Ворби начал в 10am. Сейчас 5pm."}, true},
      {kRussian, {.text = "Ворби начал в 10:00. Сейчас 17:00.", .answer = "7 часов"}, false},
      {kArabic, {.text = "الوقت الآن 9pm."}, true},
      {kArabic, {.text = "الوقت الآن 9 م.", .answer = "5 م"}, false},
      {kArabic, {.text = "حوّل.", .answer = "01:45PM"}, true},
      {kFrench, {.text = "Il est maintenant 9pm."}, true},
      {kFrench, {.text = "Il est maintenant 21\u00A0h."}, false},
      {kEnglish, {.text = "Convert. [a clock face at 1:45 with the moon]", .answer = "01:45PM"}, false},
      {kFrench, {.text = "Convertis.", .answer = "01:45 PM (l'après-midi)"}, true},
      {kFrench, {.text = "Convertis.", .answer = "01:45 de l'après-midi"}, false},
      {kSpanish, {.text = "Convierte.", .answer = "01:45 PM"}, true},
      {kRiverPlate, {.text = "Convertí.", .answer = "07:45 p.m."}, true},
      {kSpanish, {.text = "Convierte.", .answer = "07:45 p.\u00A0m."}, false},
      {kTurkish, {.text = "Bu saati 24 saatlik biçimde yaz. [bir sandığın saati 01:45 PM]"}, true},
      {kTurkish, {.text = "Bu saati 24 saatlik biçimde yaz. [bir sandığın saati 01:45 ÖS]"}, false},
      {kRussian, {.text = "Запиши это время в 24-часовом формате. [часы сундука: 07:45 PM]"}, true},
      {kRussian, {.text = "Запиши это время в 24-часовом формате. [часы сундука: 07:45 вечера]"}, false},
      {kVietnamese, {.text = "Đổi.", .answer = "07:45 CH"}, false},
      {kPortugueseBrazil, {.text = "Converta.", .answer = "07:45 AM"}, true},
      {kRussian, {.text = "Переведи. 4,3 ми.", .answer = "6,9 км"}, true},
      {kRussian, {.text = "Переведи. 4,3 мили.", .answer = "6,9 км"}, false},
      {kRussian, {.text = "Загрузи тележку.", .answer = "24kg 500g"}, true},
      {kArabic, {.text = "ما نصف القطر إذا كان القطر 8cm؟"}, true},
      {kArabic, {.text = "ما نصف القطر إذا كان القطر 8سم؟", .answer = "4سم"}, false},
      {kTurkish, {.text = "Çevir. 4,3 mi."}, true},
      {kVietnamese, {.text = "Đổi. 5,4 km.", .answer = "3,4 mi"}, true},
      {kVietnamese, {.text = "Đổi. 5,4 km.", .answer = "3,4 dặm"}, false},
      {kVietnamese, {.text = "Vorby có 3.900 mi-li-lít nước."}, false},
      {kEnglish, {.text = "Convert. 5.4km.", .answer = "3.4mi."}, true},
      {kRussian, {.text = "Переведи. 5,4 км.", .answer = "3,4 мили."}, true},
  };
  ExpectFaultsInQuestions(kCases, CheckTimesAndUnits);
}

TEST(QuestionSweep, FindsEnglishFramesInALanguageOfOtherLetters) {
  const struct {
    ListedQuestion question;
    bool framed;
  } kCases[] = {
      {{.text = "Which bin does 5/20 belong in?"}, true},
      {{.text = "Этот металл — 5/20.", .options = {"shape 8"}}, true},
      {{.text = "Этот металл — 5/20. [звучит: stick]", .options = {"12cm", "3 km", "MCMXC", "<frac=1/2>"}}, false},
  };
  for (const auto& [question, framed] : kCases) {
    std::vector<std::string> faults;
    CheckEnglishFrames(question, faults);
    EXPECT_EQ(!faults.empty(), framed) << question.text;
  }
}

TEST(QuestionSweep, FindsNumberWordsThatMakeNoNumber) {
  constexpr int kEnglish = 0, kSpanish = 2, kRussian = 6;
  const SentenceCase kCases[] = {
      {kEnglish, "Scan for two hundred forty minutes.", true},
      {kEnglish, "Scan for two hundred and forty minutes.", false},
      {kEnglish, "The average of four and six is five.", false},
      {kSpanish, "Busca dos cien cuarenta minutos.", true},
      {kSpanish, "Busca doscientos cuarenta minutos.", false},
      {kSpanish, "Busca doscientas cuarenta horas.", false},
      {kRussian, "Ищи два сто сорок секунд.", true},
      {kRussian, "Ищи двести сорок секунд.", false},
  };
  ExpectFaultsIn(kCases, [](int language, const std::string& text, std::vector<std::string>& faults) {
    CheckNumberWords(NumberWordsIn(language), Lower(text), faults);
  });
}

class QuestionSweep : public Sharded {};

// Each shard sweeps the listings of its languages: a language's words and facts are gathered once for all of them.
TEST_P(QuestionSweep, EveryLanguageWritesItsNumbersInItsOwnWords) {
  constexpr int kRussian = 6, kArabic = 4;
  int drawn = 0, languages = 0;
  std::vector<std::string> reported;
  for (int language = 0; language < kLanguageCount; ++language) {
    if (!IsMine(language)) continue;
    ++languages;
    const NumberWordsOf& known = NumberWordsIn(language);
    const EnglishFacts englishFacts = EnglishPictureFacts(language);
    std::map<std::pair<std::string, std::string>, std::set<Plural>> counted;
    Pilot pilot(PilotOptions{.seed = 1});
    TextReader::ChangeLanguage(language);
    const auto mark = [&](const std::string& where, const std::vector<ListedQuestion>& questions) {
      for (const ListedQuestion& question : questions) {
        ++drawn;
        std::vector<std::string> faults;
        const auto read = [&](const std::string& shown) {
          std::string text = Lower(shown);
          for (const auto& [in, words] : kReadAsOtherWords) {
            if (in == language) text = Replace(text, words, "…");
          }
          return text;
        };
        CheckNumberWords(known, read(question.text), faults);
        NoteCountedWords(language, where, question.text, counted);
        CheckCountedForms(language, question.text, faults);
        for (const std::string& option : question.options) CheckNumberWords(known, read(option), faults);
        const bool storyFrames =
            where.starts_with("Lvl_") && !TeachesEnglish(where) && !std::regex_match(question.key, kSheetKey);
        CheckPictureFacts(englishFacts, question, faults, storyFrames);
        if (storyFrames) CheckTimesAndUnits(language, question, faults);
        if ((language == kRussian || language == kArabic) && storyFrames) CheckEnglishFrames(question, faults);
        for (const std::string& fault : faults) {
          if (std::ssize(reported) < 200)
            reported.push_back(fmt::format("{} in {}: {}: {}", where, kLanguages[language].id, question.text, fault));
        }
      }
    };
    for (const Levels& level : catalogues::GetLevelsInfo()) {
      if (const QuestionLister::List& list = QuestionLister::For(level.id))
        mark(level.id, list(pilot, level.id, "practice", 30));
    }
    for (const char* subject : kSubjects) {
      try {
        mark(subject, QuestionLister::For(subject)(pilot, subject, "practice", 30));
      } catch (const std::runtime_error&) {
      }
    }
    if (language == kRussian || language == kArabic) {
      for (const auto& [where, categories] : counted) {
        if (WrittenCategories(language, where.second, categories).size() < 2 ||
            !IsNounOfItsScript(language, where.second))
          continue;
        reported.push_back(fmt::format("{} {} {}: one form after numbers of two categories", kLanguages[language].id,
                                       where.first, where.second));
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_GT(drawn, 40000 / kLanguageCount * languages);
  EXPECT_EQ(reported, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shard, QuestionSweep, testing::Range(0, kShards), ShardName);

/// How each language writes the marks of a number, in the order of `kLanguages`: its decimal mark, and the mark that
/// parts the thousands.
struct NumberMarksOf {
  std::string_view decimal, thousands;
};
constexpr std::string_view kNoBreak = "\u00A0";
constexpr NumberMarksOf kMarks[] = {
    {".", ","},      {",", "."},      {",", "."}, {",", "."}, {".", ","},
    {",", kNoBreak}, {",", kNoBreak}, {",", "."}, {",", "."},
};
static_assert(std::size(kMarks) == kLanguageCount);

/// Each number written in digits in `text`, with the points, commas and spaces that do not break that stand between
/// its digits, as the child reads it: without the markup that colours a digit. Brackets, which describe the picture,
/// are left out, and so are a point's coordinates, "(2,2)", where the decimal mark is a point.
std::vector<std::string> NumbersIn(int language, const std::string& text) {
  static const std::regex kNumber("\\d+(?:(?:[.,]|\u00A0|\u202F)\\d+)*"), kBrackets(R"(\[[^\]]*\])"),
      kMarkup("<[^>]*>"), kCoordinates(R"(\(-?\d+,\s?-?\d+\))");
  std::string shown = std::regex_replace(std::regex_replace(text, kMarkup, ""), kBrackets, " ");
  if (kMarks[language].decimal == ".") shown = std::regex_replace(shown, kCoordinates, " ");
  std::vector<std::string> numbers;
  for (std::sregex_iterator it(shown.begin(), shown.end(), kNumber), end; it != end; ++it) numbers.push_back(it->str());
  return numbers;
}

/// Whether `number` is written with `language`'s marks: its thousands parted by the thousands mark in threes, and at
/// most one decimal mark after them. Where the decimal mark is a comma, a comma before just three digits after a whole
/// number ("6,763", "1,000") is the English thousands comma: the games write three decimal places below one only.
bool WrittenWithMarksOf(int language, const std::string& number) {
  const NumberMarksOf& marks = kMarks[language];
  std::vector<std::string> groups;
  std::vector<std::string> between;
  std::string group;
  for (size_t i = 0; i < number.size();) {
    if (std::isdigit(static_cast<unsigned char>(number[i]))) {
      group += number[i++];
      continue;
    }
    const size_t width = number[i] == '.' || number[i] == ',' ? 1 : number.compare(i, 3, "\u202F") == 0 ? 3 : 2;
    groups.push_back(std::exchange(group, ""));
    between.push_back(number.substr(i, width));
    i += width;
  }
  groups.push_back(group);
  bool decimal = false;
  for (size_t i = 0; i < between.size(); ++i) {
    const std::string& next = groups[i + 1];
    if (between[i] == marks.decimal && !decimal) {
      decimal = true;
      if (marks.decimal == "," && next.size() == 3 && i == 0 && groups[0] != "0") return false;
    } else if (between[i] == marks.thousands && !decimal) {
      if (next.size() != 3 || (i == 0 && groups[0].size() > 3)) return false;
    } else {
      return false;
    }
  }
  return true;
}

/// A number's value as `language` reads it ("8,000" is eight in Russian), or none for a text that is no number.
std::optional<std::string> ValueIn(int language, const std::string& written) {
  const std::string text = Trim(written);
  const std::vector<std::string> numbers = NumbersIn(language, text);
  if (numbers.size() != 1 || numbers[0] != text) return std::nullopt;
  std::string digits;
  for (size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits += text[i++];
    } else if (text.compare(i, kMarks[language].decimal.size(), kMarks[language].decimal) == 0) {
      digits += '.', i += kMarks[language].decimal.size();
    } else {
      i += text.compare(i, 1, ".") == 0 || text.compare(i, 1, ",") == 0 ? 1 : text.compare(i, 3, "\u202F") == 0 ? 3 : 2;
    }
  }
  if (Contains(digits, ".")) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') digits.erase(digits.begin());
  return digits;
}

/// The question's texts, its options and its answer.
std::vector<std::string> TextsOf(const ListedQuestion& question) {
  std::vector<std::string> texts = question.options;
  texts.push_back(question.text);
  texts.push_back(question.answer);
  return texts;
}

/// Whether `number`, such as "13,451" where the decimal mark is a comma, is a decimal of three places that the
/// question as it was made in English writes with the point, "13.451", and so no thousands left with the English comma.
bool MadeAsThreePlaces(int language, const std::string& number, const ListedQuestion* made) {
  static const std::regex kThreePlaces(R"(\d+,\d{3})");
  if (!made || kMarks[language].decimal != "," || !std::regex_match(number, kThreePlaces)) return false;
  const std::string pointed = PointedIn(language, number);
  for (const std::string& text : TextsOf(*made)) {
    const std::vector<std::string> numbers = NumbersIn(kEnglish, text);
    if (std::find(numbers.begin(), numbers.end(), pointed) != numbers.end()) return true;
  }
  return false;
}

/// Each number of the question, its options and its answer that `language` does not write so, and each two options
/// of one value as the language reads them. `made` is the same question listed in English, where there is one.
void CheckMarks(int language, const ListedQuestion& question, std::vector<std::string>& faults,
                const ListedQuestion* made = nullptr) {
  for (const std::string& text : TextsOf(question)) {
    for (const std::string& number : NumbersIn(language, text)) {
      if (!WrittenWithMarksOf(language, number) && !MadeAsThreePlaces(language, number, made))
        faults.push_back("the number " + number + " in \"" + text + "\"");
    }
  }
  // The voice reads a number as the language writes it, its thousands run together: "0,27" in French, not "0.27".
  static const std::regex kHeardNumber(R"(\d+(?:[.,]\d+)*)");
  for (const std::string& said : HeardLines(question)) {
    for (std::sregex_iterator it(said.begin(), said.end(), kHeardNumber), end; it != end; ++it) {
      if (!WrittenWithMarksOf(language, it->str()) && !MadeAsThreePlaces(language, it->str(), made))
        faults.push_back("the heard number " + it->str() + " in \"" + said + "\"");
    }
  }
  if (std::find(question.options.begin(), question.options.end(), question.answer) == question.options.end()) return;
  std::set<std::string> values;
  for (const std::string& option : question.options) {
    const std::optional<std::string> value = ValueIn(language, option);
    if (value && !values.insert(*value).second) faults.push_back("two options of the value " + option);
  }
}

TEST(QuestionSweep, FindsNumbersWithAnotherLanguagesMarks) {
  const struct {
    int language;
    ListedQuestion question;
    bool faulty;
    ListedQuestion made{};
  } kCases[] = {
      {kEnglish, {.text = "? + 90 = 1,000", .options = {"910", "10.5"}, .answer = "910"}, false},
      {kEnglish, {.text = "Mole (2,2): 2,63<u>0</u>,347"}, false},
      {kEnglish, {.text = "2,63<u>0</u>,3470"}, true},
      {kSpanish, {.text = "Mole (2; 2): 2.63<u>0</u>.347"}, false},
      {kArabic, {.text = "4,8"}, true},
      {kSpanish, {.text = "? + 90 = 1,000"}, true},
      {kSpanish, {.text = "? + 90 = 1.000", .options = {"0,055", "5,5", "12.345,5"}}, false},
      {kSpanish, {.text = "15.50 créditos"}, true},
      {kFrench, {.text = "5.763"}, true},
      {kFrench, {.text = "5\u00A0763 et 0,25 [a label at 0.25]"}, false},
      {kRussian, {.text = "8\u00A0000 ÷ 1\u00A0000", .options = {"8,000", "8"}, .answer = "8"}, true},
      {kRussian, {.text = "8\u00A0000 ÷ 1\u00A0000", .options = {"8\u00A0000", "8"}, .answer = "8"}, false},
      {kEnglish, {.text = "8,000 ÷ 1,000", .options = {"8,000", "8"}, .answer = "8"}, false},
      {kTurkish, {.text = "8,627,365"}, true},
      {kArabic, {.text = "0,5 × 100"}, true},
      {kVietnamese, {.text = "34 × 100", .options = {"34,000", "3.400"}}, true},
      // Three decimal places read as the English thousands, unless the question was made with the point.
      {kFrench, {.text = "Round 13,451 to 1 decimal place."}, true},
      {kFrench, {.text = "Round 13,451 to 1 decimal place."}, false, {.text = "Round 13.451 to 1 decimal place."}},
      {kFrench, {.text = "Round 13,451 to the nearest 10."}, true, {.text = "Round 13,451 to the nearest 10."}},
      {kFrench, {.text = "13.451"}, true, {.text = "13.451"}},
      // What the voice says is read with the language's marks too.
      {kFrench, {.text = "0,27 + 0,28 [entendu\u00A0: 0.27 plus 0.28]"}, true},
      {kFrench, {.text = "0,27 + 0,28 [entendu\u00A0: 0,27 plus 0,28]"}, false},
      {kRussian, {.text = "5\u00A0763 + 2 [звучит: 5763 плюс 2]"}, false},
      {kSpanish, {.text = "0,5 × 3 [se oye: 0.5 por 3]"}, true},
  };
  for (const auto& [language, question, faulty, made] : kCases) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> faults;
    CheckMarks(language, question, faults, made.text.empty() ? nullptr : &made);
    EXPECT_EQ(!faults.empty(), faulty) << kLanguages[language].id << ": " << question.text;
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The numbers with other marks, and the questions with two options of one value, in each language's listings.
class MarksSweep {
 public:
  /// `made` is the same listing in English, question for question, where the listing draws the same questions in
  /// every language.
  void Mark(int language, const std::string& where, const std::vector<ListedQuestion>& questions,
            const std::vector<ListedQuestion>& made = {}) {
    Figures& figures = figures_[language];
    for (size_t i = 0; i < questions.size(); ++i) {
      const ListedQuestion& question = questions[i];
      ++drawn_;
      std::vector<std::string> faults;
      const bool paired = made.size() == questions.size() && made[i].key == question.key;
      CheckMarks(language, question, faults, paired ? &made[i] : nullptr);
      if (faults.empty()) continue;
      const bool twoOfOne =
          std::any_of(faults.begin(), faults.end(), [](const std::string& f) { return f.starts_with("two options"); });
      ++(twoOfOne ? figures.doubled : figures.marked);
      if (std::ssize(reported_) < 200)
        reported_.push_back(fmt::format("{} in {}: {}", where, kLanguages[language].id, faults.front()));
    }
  }

  void Expect(int leastDrawn) const {
    std::vector<std::string> figures;
    bool clean = true;
    for (const auto& [language, each] : figures_) {
      clean = clean && each.marked == 0 && each.doubled == 0;
      figures.push_back(fmt::format("{}: {} with a number of other marks, {} with two options of one value",
                                    kLanguages[language].id, each.marked, each.doubled));
    }
    fmt::print("{} questions\n{}\n", drawn_, Join(figures, "\n"));
    EXPECT_GT(drawn_, leastDrawn);
    EXPECT_TRUE(clean) << Join(figures, "\n");
    EXPECT_EQ(reported_, std::vector<std::string>{});
  }

 private:
  struct Figures {
    int marked = 0, doubled = 0;
  };
  int drawn_ = 0;
  std::map<int, Figures> figures_;
  std::vector<std::string> reported_;
};

TEST(QuestionSweep, EveryLanguageWritesTheNumbersOfEveryLevelWithItsOwnMarks) {
  MarksSweep sweep;
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot(PilotOptions{.seed = 2});
    TextReader::ChangeLanguage(language);
    for (const Levels& level : catalogues::GetLevelsInfo()) {
      if (const QuestionLister::List& list = QuestionLister::For(level.id))
        sweep.Mark(language, level.id, list(pilot, level.id, "practice", 30));
    }
  }
  TextReader::ChangeLanguage(kEnglish);
  sweep.Expect(40000);
}

TEST(QuestionSweep, EveryLanguageWritesTheNumbersOfEverySubjectWithItsOwnMarks) {
  MarksSweep sweep;
  // The subjects draw the same questions in every language, English first.
  std::map<std::string, std::vector<ListedQuestion>> inEnglish;
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot(PilotOptions{.seed = 2});
    TextReader::ChangeLanguage(language);
    for (const char* subject : kSubjects) {
      for (const char* mode : {"practice", "rating", "catch-up"}) {
        const std::string where = fmt::format("{} {}", subject, mode);
        try {
          const std::vector<ListedQuestion> listed =
              QuestionLister::For(subject)(pilot, subject, mode, kPerSubjectMode);
          if (language == kEnglish) inEnglish[where] = listed;
          sweep.Mark(language, where, listed, inEnglish[where]);
        } catch (const std::runtime_error&) {
          // a subject without that mode
        }
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
  sweep.Expect(10000);
}

/// The value of each number of `text` as `language` reads it: "0,5 m" stands for 0.5 in French, and "6" for 6. A
/// point's coordinates, "(7,0)" or "(7; 0)", are two numbers; and where `dayIn24Hours`, a time of the English 12-hour
/// clock, "4pm", is read as the 24-hour clock writes it, 16, as French does. The picture's facts are left out.
std::vector<std::string> ValuesIn(int language, const std::string& text, bool dayIn24Hours = false) {
  static const std::regex kNumber("\\d+(?:(?:[.,]|\u00A0|\u202F)\\d+)*"), kAside(R"(\[[^\]]*\]|<[^>]*>)"),
      kCoordinates("\\((-?\\d+)(?:\u00A0)?[,;] ?(-?\\d+)\\)"), kHalfDay(R"((\d{1,2})((?::\d{2})?) ?(am|pm)\b)");
  std::string shown = std::regex_replace(text, kAside, " ");
  std::string pointsApart;
  std::sregex_iterator it(shown.begin(), shown.end(), kCoordinates), end;
  size_t from = 0;
  for (; it != end; ++it) {
    // "(1,000)" is a number in brackets.
    if ((*it)[2].length() == 3 && !Contains(it->str(), " ")) continue;
    pointsApart += shown.substr(from, it->position() - from) + "(" + (*it)[1].str() + " " + (*it)[2].str() + ")";
    from = it->position() + it->length();
  }
  shown = pointsApart + shown.substr(from);
  if (dayIn24Hours) {
    std::string hours;
    from = 0;
    for (std::sregex_iterator time(shown.begin(), shown.end(), kHalfDay); time != end; ++time) {
      const int hour = std::stoi((*time)[1]) % 12 + ((*time)[3] == "pm" ? 12 : 0);
      hours += shown.substr(from, time->position() - from) + std::to_string(hour) + (*time)[2].str();
      from = time->position() + time->length();
    }
    shown = hours + shown.substr(from);
  }
  std::vector<std::string> values;
  for (std::sregex_iterator number(shown.begin(), shown.end(), kNumber); number != end; ++number)
    values.push_back(ValueIn(language, number->str()).value_or(number->str()));
  return values;
}

/// Whether `shown` in `language` stands for the values of `english`, its times read on either clock.
bool SameValues(int language, const std::string& shown, const std::string& english) {
  const std::vector<std::string> values = ValuesIn(language, shown);
  return values == ValuesIn(kEnglish, english) || values == ValuesIn(kEnglish, english, true);
}

/// Where `question` is the one that `english` asks, with the same key and numbers, each way in which its options or
/// its answer stand for other values than the English line's.
void CheckOptionValues(int language, const ListedQuestion& question, const ListedQuestion& english,
                       std::vector<std::string>& faults) {
  for (const bool dayIn24Hours : {false, true}) {
    std::multiset<std::vector<std::string>> shown, made;
    for (const std::string& option : question.options) shown.insert(ValuesIn(language, option));
    for (const std::string& option : english.options) made.insert(ValuesIn(kEnglish, option, dayIn24Hours));
    if (shown == made) break;
    if (dayIn24Hours) {
      faults.push_back(fmt::format("the options {} where English has {}", testing::PrintToString(question.options),
                                   testing::PrintToString(english.options)));
    }
  }
  if (!SameValues(language, question.answer, english.answer))
    faults.push_back(fmt::format("the answer {} where English has {}", question.answer, english.answer));
}

/// Whether the two listings drew the same question: the same key, and numbers of the same values.
bool SameQuestion(int language, const ListedQuestion& question, const ListedQuestion& english) {
  return question.key == english.key && SameValues(language, question.text, english.text);
}

TEST(QuestionSweep, FindsOptionsThatStandForOtherValuesThanTheEnglishLines) {
  const ListedQuestion english{
      .key = "adddec", .text = "0.3 + 0.2", .options = {"0.47", "0.5", "0.53", "0.6"}, .answer = "0.5"};
  const QuestionCase kCases[] = {
      {kRussian,
       {.key = "adddec", .text = "0,3 + 0,2", .options = {"0,47", "0,5", "0,53", "6"}, .answer = "0,5"},
       true},
      {kRussian,
       {.key = "adddec", .text = "0,3 + 0,2", .options = {"0,6", "0,47", "0,50", "0,53"}, .answer = "0,5"},
       false},
      {kFrench, {.key = "adddec", .text = "0,3 + 0,2", .options = {"0,47", "0,5", "0,53", "0,6"}, .answer = "5"}, true},
      {kFrench,
       {.key = "adddec", .text = "0,3 + 0,2 m", .options = {"0,47 m", "0,5 m", "0,53 m", "0,6 m"}, .answer = "0,5 m"},
       false},
  };
  // The same points, and the same times on the other clock.
  EXPECT_TRUE(SameValues(kRiverPlate, "(7; 0) (10; 1)", "(7,0) (10,1)"));
  EXPECT_TRUE(SameValues(kFrench, "Il est 12\u00A0h, puis 16\u00A0h 30.", "It is 12pm, then 4:30pm."));
  EXPECT_FALSE(SameValues(kFrench, "(1\u00A0000)", "(1,001)"));
  ExpectFaultsInQuestions(kCases, [&](int language, const ListedQuestion& question, std::vector<std::string>& faults) {
    EXPECT_TRUE(SameQuestion(language, question, english));
    CheckOptionValues(language, question, english, faults);
  });
}

class OptionValues : public Sharded {};

constexpr int kPerLevelAndLanguage = 400;

// Each language lists the levels of its shard from the same seed as English, and so draws the same questions: each
// option must show the value that the English line's stands for.
TEST_P(OptionValues, EveryLanguagesOptionsStandForTheEnglishLinesValues) {
  std::vector<std::string> levels;
  int index = 0;
  for (const Levels& level : catalogues::GetLevelsInfo()) {
    if (QuestionLister::For(level.id) && IsMine(index++)) levels.push_back(level.id);
  }
  std::map<std::string, std::vector<ListedQuestion>> inEnglish;
  std::vector<std::string> reported, figures;
  int compared = 0, drawn = 0, faulty = 0;
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot(PilotOptions{.seed = 1});
    TextReader::ChangeLanguage(language);
    int differing = 0;
    for (const std::string& level : levels) {
      const std::vector<ListedQuestion> listed =
          QuestionLister::For(level)(pilot, level, "practice", kPerLevelAndLanguage);
      if (language == kEnglish) {
        inEnglish[level] = listed;
        continue;
      }
      const std::vector<ListedQuestion>& made = inEnglish[level];
      for (size_t i = 0; i < listed.size() && i < made.size(); ++i) {
        ++drawn;
        if (!SameQuestion(language, listed[i], made[i])) continue;
        ++compared;
        std::vector<std::string> faults;
        CheckOptionValues(language, listed[i], made[i], faults);
        if (faults.empty()) continue;
        ++differing;
        if (std::ssize(reported) < 100)
          reported.push_back(
              fmt::format("{} in {}: \"{}\": {}", level, kLanguages[language].id, listed[i].text, faults.front()));
      }
    }
    if (language != kEnglish) figures.push_back(fmt::format("{}: {}", kLanguages[language].id, differing));
    faulty += differing;
  }
  TextReader::ChangeLanguage(kEnglish);
  fmt::print("{} levels, {} questions in the other languages, {} of them drawn as in English; differing: {}\n",
             levels.size(), drawn, compared, Join(figures, ", "));
  EXPECT_GT(compared, drawn / 2);
  EXPECT_EQ(faulty, 0) << Join(figures, "\n");
  EXPECT_EQ(reported, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shard, OptionValues, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby::story
