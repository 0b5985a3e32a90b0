// Every story game's questions and every subject's, as `pilot questions` lists them, offer no right option that
// stands out at a glance: the same check as each subject's question sweep makes.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "pilot/giveaways.h"
#include "pilot/pilot.h"
#include "pilot/shards.h"
#include "service/catalogues.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/subject.h"

namespace vorby::story {
namespace {

constexpr int kDraws = 200;
/// A level that asks several kinds of question, such as those drawn from a sheet of topics, is drawn until each kind
/// has about this many, and each kind is counted by itself, as a subject's topics are.
constexpr int kDrawsAKind = 25;
constexpr int kMostReported = 30;

/// Games whose numbers on show are not the options of one question: each is the right one for things of its own, or
/// they come one after another until the right one does.
const std::map<std::string, const char*> kNotOneQuestionsOptions = {
    {"Lvl_daverod01", "the bubbles rise one after another until the answer's comes"},
    {"Lvl_daverod03", "the fish swim in one after another, now and then with the answer"},
    {"Lvl_t06", "the fruit is thrown one at a time, now and then with the answer on it"},
    {"Lvl_f07", "each of the three rays, 0.25, 0.5 and 0.75, is the right one for the barrels of its value"},
    {"Lvl_f07_2", "each of the three rays, 0.25, 0.5 and 0.75, is the right one for the barrels of its value"},
    {"Lvl_f16", "each cart is the right one for the rocks of its value"},
    {"Lvl_h_wrongword", "each letter of the word is numbered by its place, and the place is not what is asked"},
};

std::vector<ShownOption> Shown(const ListedQuestion& question) {
  std::vector<ShownOption> shown;
  for (const std::string& option : question.options) shown.push_back({option, option == question.answer});
  return shown;
}

TEST(Giveaways, FindTheOneRightOptionThatStandsOutOnceOrOverAKindsQuestions) {
  const struct {
    const char* question;
    std::vector<std::string> options;  ///< the right one first
    bool givenAway, telltale;
  } kCases[] = {
      {"4 x 10 =", {"40", "44", "38", "32"}, false, true},  // the one multiple of 10
      {"4 x 10 =", {"40", "400", "14", "50"}, false, false},
      {"69 x 100 =", {"6900", "6896", "6907", "6890"}, false, true},  // the one multiple of 100
      {"69 x 100 =", {"6900", "690", "6910", "7000"}, false, false},
      {"Round 347 to the nearest 10.", {"350", "346", "348", "349"}, false, false},  // asks for a round number
      {"Tap the heaviest weight.", {"20", "15", "12", "18"}, false, false},
      {"Which words are the relative clause?", {"that I baked", "was tasty", "The cake"}, false, true},
      {"Which words are the relative clause?", {"that I baked", "was tasty", "The cake was tasty"}, false, false},
      {"Which two numbers make 2?", {"1 + 1", "5 + 1", "1 + 5"}, true, false},  // one wrong pair written twice
      {"Which two numbers make 2?", {"1 + 1", "5 + 1", "3 + 1"}, false, false},
      {"What is 3 ÷ 0.5?", {"6", "60", "30", "8"}, false, false},
      {"What is 3 ÷ 0.5?", {"6", "60", "30", "15"}, true, false},  // the one of one digit
  };
  for (const auto& [question, options, givenAway, telltale] : kCases) {
    std::vector<ShownOption> shown;
    for (const std::string& option : options) shown.push_back({option, shown.empty()});
    EXPECT_EQ(!Giveaway(question, shown).empty(), givenAway) << question << " " << testing::PrintToString(options);
    EXPECT_EQ(!Telltale(question, shown).empty(), telltale) << question << " " << testing::PrintToString(options);
  }
  // Once in a while is chance, and so is a round option that is as often wrong as right, or right in three of the
  // four questions of nine where it stood alone; in most of a kind's questions, and never wrong, it is the pattern.
  Telltales telltales;
  for (int i = 0; i < 20; ++i) {
    telltales.Add("chance", "How many?", {{i == 0 ? "10" : "6", true}, {"7", false}, {"1", false}, {"11", false}});
    telltales.Add("fair", "8 + 2 =", {{i % 2 ? "10" : "11", true}, {"9", false}, {i % 2 ? "8" : "20", false}});
    telltales.Add("pattern", "4 x 10 =", {{"40", true}, {"44", false}, {"38", false}, {i < 3 ? "30" : "32", false}});
    if (i >= 9) continue;
    const bool round = i < 3;
    telltales.Add("luck", "1 more than?", {{round ? "10" : "7", true}, {"5", false}, {i == 3 ? "20" : "8", false}});
  }
  EXPECT_EQ(telltales.Faults().size(), 1u);
  EXPECT_TRUE(telltales.Faults().front().starts_with("pattern: in 17 of 20 questions")) << telltales.Faults().front();
}

/// `text` with each number in `language`'s marks read back to the point and no thousands marks, which the check reads.
std::string Pointed(int language, const std::string& text) {
  static const std::regex kNumber("\\d+(?:(?:[.,]|\u00A0)\\d+)*");
  std::string pointed;
  std::sregex_iterator it(text.begin(), text.end(), kNumber), end;
  size_t from = 0;
  for (; it != end; ++it) {
    pointed += text.substr(from, it->position() - from) + PointedIn(language, it->str());
    from = it->position() + it->length();
  }
  return pointed + text.substr(from);
}

/// A subject's right options, in `language`'s listing, counted by topic key. Each listing starts from the pilot's seed,
/// so that every language draws the same questions.
std::vector<std::string> SubjectTelltales(const topics::Subject& subject, int language, int perSubjectMode) {
  Pilot pilot;
  TextReader::ChangeLanguage(language);
  Telltales telltales;
  for (const char* mode : {"practice", "rating", "catch-up"}) {
    std::vector<ListedQuestion> questions;
    try {
      questions = QuestionLister::For(subject.name)(pilot, subject.name, mode, perSubjectMode);
    } catch (const std::runtime_error&) {
      continue;  // a subject without that mode
    }
    for (ListedQuestion& question : questions) {
      if (question.options.size() < 3) continue;
      for (std::string& option : question.options) option = Pointed(language, option);
      question.answer = Pointed(language, question.answer);
      telltales.Add(subject.name + " " + question.key, question.text, Shown(question));
    }
  }
  TextReader::ChangeLanguage(kEnglish);
  return telltales.Faults();
}

class SubjectQuestions : public Sharded {};

/// Each subject's large draw in English, then its languages but English in two halves: the shares that cost the time,
/// each of a subject's three in a shard of its own.
constexpr int kLanguageHalves = 2;

TEST_P(SubjectQuestions, NoRightOptionIsTheOneRoundOrTheOneOfItsLengthInMostOfAKeysQuestions) {
  const std::vector<const topics::Subject*> subjects = topics::AllSubjects();
  for (int index = 0; index < std::ssize(subjects) * (1 + kLanguageHalves); ++index) {
    if (!IsMine(index)) continue;
    const topics::Subject& subject = *subjects[index / (1 + kLanguageHalves)];
    const int half = index % (1 + kLanguageHalves) - 1;
    if (half < 0) {
      EXPECT_EQ(SubjectTelltales(subject, kEnglish, 2000), std::vector<std::string>{}) << subject.name;
      continue;
    }
    // Every language draws the same questions, and the numbers that it writes with its own marks show and hide just
    // what English does: a smaller draw, in which chance may leave a key with a few round answers, reads alike.
    const std::vector<std::string> inEnglish = SubjectTelltales(subject, kEnglish, 300);
    for (int language = 1; language < kLanguageCount; ++language) {
      if ((language - 1) * kLanguageHalves / (kLanguageCount - 1) != half) continue;
      EXPECT_EQ(SubjectTelltales(subject, language, 300), inEnglish)
          << subject.name << " in " << kLanguages[language].id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, SubjectQuestions, testing::Range(0, kShards), ShardName);

TEST(StoryQuestions, NoRightOptionGivesItselfAwayByItsLook) {
  Pilot pilot;
  int drawn = 0, levels = 0, reported = 0;
  Telltales telltales;
  for (const Levels& level : catalogues::GetLevelsInfo()) {
    const QuestionLister::List& list = QuestionLister::For(level.id);
    if (!list || kNotOneQuestionsOptions.contains(level.id)) continue;
    std::vector<ListedQuestion> questions;
    try {
      questions = list(pilot, level.id, "practice", kDraws);
      std::set<std::string> kinds;
      for (const ListedQuestion& question : questions) kinds.insert(question.key);
      const int more = kinds.size() > 1 ? static_cast<int>(kinds.size()) * kDrawsAKind - kDraws : 0;
      if (more > 0) {
        const std::vector<ListedQuestion> further = list(pilot, level.id, "practice", more);
        questions.insert(questions.end(), further.begin(), further.end());
      }
    } catch (const std::exception&) {
      continue;  // a game that asks nothing with options, such as a race
    }
    ++levels;
    for (const ListedQuestion& question : questions) {
      if (question.options.empty()) continue;
      ++drawn;
      telltales.Add(level.id + " " + question.key, question.text, Shown(question));
      const std::string giveaway = Giveaway(question.text, Shown(question));
      if (giveaway.empty() || ++reported > kMostReported) continue;
      ADD_FAILURE() << level.id << " \"" << question.text << "\" " << testing::PrintToString(question.options)
                    << " right " << question.answer << ": " << giveaway;
    }
  }
  EXPECT_EQ(telltales.Faults(), std::vector<std::string>{});
  RecordProperty("questions", drawn);
  RecordProperty("levels", levels);
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace vorby::story
