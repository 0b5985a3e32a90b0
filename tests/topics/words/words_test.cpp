/*
 * Checks the spelling, grammar and phonics sheets both as shipped and through small rows made for
 * the purpose. The first tests walk the real sheets for order, real words, sentences, sounds and
 * pictures. The later ones mount resources or build cells to show how recordings are chosen, bad
 * rows skipped, quotes stripped, gaps made and story game questions picked. Tests that mount a
 * resource unmount it again, so that it does not linger for the tests after them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "topics/words/grammar_questions.h"
#include "topics/words/phonics_words.h"
#include "topics/words/pictures.h"
#include "topics/words/spelling_words.h"
#include "topics/words/voice.h"

namespace vorby::words {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// The games count on every level having rows, and on a topic being one run of rows with one name and level.
template <class Row>
void ExpectWellOrdered(const WordSheet<Row>& sheet, size_t leastRowsOfATopic) {
  std::set<std::string> keys, names, ids;
  for (const Entry& topic : sheet.Topics()) {
    EXPECT_TRUE(keys.insert(topic.topicKey).second && names.insert(topic.topicName).second) << topic.topicKey;
    const std::vector<Row> rows = sheet.OfTopic(topic.topicKey);
    EXPECT_GE(rows.size(), leastRowsOfATopic) << topic.topicKey;
    for (const Row& row : rows) {
      // Ids must be unique in the whole sheet, not just within a topic, since the set outlives the
      // loop over topics.
      EXPECT_TRUE(ids.insert(row.id).second && row.level == topic.level && row.topicName == topic.topicName) << row.id;
    }
  }
  // AtLevel lends the nearest level's rows when a level has none, so finding a row proves nothing.
  // Comparing its level shows that the level has rows of its own.
  for (int level = 1; level <= kLevels; ++level) EXPECT_EQ(sheet.AtLevel(level).at(0).level, level);
}

TEST(Words, TheSheetsCoverEveryLevelAndYear) {
  Pilot pilot;
  ExpectWellOrdered(SpellingSheet(), 10);
  ExpectWellOrdered(GrammarSheet(), 10);
  ExpectWellOrdered(PhonicsSheet(), 8);
  for (int year = 1; year <= kYears; ++year) {
    EXPECT_EQ(SpellingSheet().InYear(year).at(0).year, year);
    EXPECT_EQ(GrammarSheet().InYear(year).at(0).year, year);
  }
  EXPECT_FALSE(SpellingSheet().OfTopic("soundfspeltff").empty());
  EXPECT_FALSE(PhonicsSheet().OfTopic("isqu").empty());
  // Comes last so that errors logged while the sheets were being used count too.
  pilot.CheckForErrors();
}

TEST(Words, EveryWordIsInTheBritishDictionary) {
  std::ifstream file("/usr/share/dict/british-english");
  if (!file) GTEST_SKIP() << "the package wbritish is not installed";
  // Words are split at white space and looked up exactly, capitals included. The empty braces
  // stand for the end of the stream.
  const std::set<std::string> dictionary{std::istream_iterator<std::string>(file), {}};
  Pilot pilot;
  for (const SpellingWord& row : SpellingSheet().rows()) EXPECT_TRUE(dictionary.contains(row.word)) << row.word;
  for (const PhonicsWord& row : PhonicsSheet().rows()) {
    // The wrong word must be a real word as well, not a misspelling.
    EXPECT_TRUE(dictionary.contains(row.word) && dictionary.contains(row.wrongWord)) << row.id;
  }
}

TEST(Words, NoSentenceGivesItsWordAwayOrComesTwice) {
  Pilot pilot;
  std::set<std::string> sentences;
  for (const SpellingWord& row : SpellingSheet().rows()) {
    // The sentence already has its gap. If WithGap changes nothing, the word does not stand
    // anywhere else in it. Both are put in lower case because WithGap heeds capitals.
    EXPECT_EQ(WithGap(Lower(row.sentence), Lower(row.word)), Lower(row.sentence));
    EXPECT_TRUE(sentences.insert(row.sentence).second) << row.sentence;
  }
}

TEST(Words, EverySoundIsHeardAndEveryPictureHasATwin) {
  Pilot pilot;
  std::set<std::string> sounds;
  for (const PhonicsWord& row : PhonicsSheet().rows()) {
    for (const WordSound& sound : row.sounds) sounds.insert(sound.name);
  }
  // The synthesiser makes some consonants a mere click unless they are drawn out, and others a whisper.
  for (const std::string& sound : sounds) {
    const AudioClip clip = SoundClip(sound);
    // Only samples above 0.05 count, and there must be more of them than a two-hundredth of the
    // sample rate. At 44100 samples a second that means more than 220.
    const auto loud = std::count_if(clip.samples().begin(), clip.samples().end(), [](float at) { return at > 0.05f; });
    EXPECT_GT(loud, clip.sampleRate() / 200) << sound;
  }
  for (const PictureWord& entry : PictureWords()) {
    EXPECT_TRUE(HasPicture(entry.wrongTwin)) << entry.word;
    // A twin that showed the same picture as the word would leave nothing to choose between.
    EXPECT_NE(WordPicture(entry.word).name(), WordPicture(entry.wrongTwin).name());
  }
  pilot.CheckForErrors();
}

TEST(Words, ARecordingComesBeforeTheVoiceButAPathIsOnlySpoken) {
  Pilot pilot;
  // Borrows the click's bytes as a recording of "friday". The capital in "Friday" must not keep it
  // from being found.
  resources::Mount("audio/words/friday.ogg", *resources::Read("audio/effects/click"));
  EXPECT_EQ(WordClip("Friday").name(), "audio/words/friday");
  EXPECT_EQ(WordClip("galaxy").name(), "speech:galaxy");
  // Taken as a path from audio/words, this would lead to the click, which does exist. It must be
  // spoken all the same.
  EXPECT_EQ(WordClip("../effects/click").name(), "speech:../effects/click");
  resources::Unmount("audio/words/friday.ogg");
}

TEST(Words, BadRowsAreNamedAndSkippedAndAnEmptyLevelBorrowsTheNearest) {
  Pilot pilot;
  // The first and last rows are good. The second has level 11, the third has no $ for the gap, and
  // the fourth has the misspelling "Hen", which differs from its word only by a capital.
  resources::Mount("sheets/Small.tsv",
                   "header\n"
                   "1\ta\t1\t2\tA\t\tcat\t\"My $, Tom.\"\tcat\tkat\tcatt\tkatt\n"
                   "1\ta\t2\t11\tA\t\tdog\tA $.\tdog\tdogg\tdoq\tdug\n"
                   "1\tb\t3\t7\tB\t\tpig\tNo gap.\tpig\tpigg\tpyg\tpeg\n"
                   "1\tb\t4\t7\tB\t\then\tA $.\then\thenn\tHen\thin\n"
                   "1\tb\t5\t7\tB\t\tcow\tA $.\tcow\tkow\tcou\tcau\n");
  const WordSheet<SpellingWord> sheet("Small");
  EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("level"), HasSubstr("$"), HasSubstr("misspellings")));
  // Level -1 has no rows, so the nearest level, 2, answers. The quotes round the sentence are gone
  // and the word fills the gap.
  EXPECT_EQ(sheet.AtLevel(-1).at(0).Whole(), "My cat, Tom.");
  // Level 7 is two away from 5 and level 2 is three away, so "cow" is lent and not "cat".
  EXPECT_EQ(sheet.AtLevel(5).at(0).word, "cow");
  resources::Unmount("sheets/Small.tsv");
}

TEST(Words, AGrammarCellLosesTheQuotesRoundItUnlessItQuotesWhatSomeoneSaid) {
  // Quotes stay where "said" or "say" occurs, in capitals too and even inside "essay". In the last
  // cell they do not enclose the whole text, so there is nothing to strip.
  constexpr std::pair<const char*, const char*> kCells[] = {
      {"  \"noun\"  ", "noun"},
      {"\"\"a, b\"\"", "a, b"},
      {"\"Tom said, \"\"Hello.\"\"\"", "\"Tom said, \"\"Hello.\"\"\""},
      {"\"Mum SAID no\"", "\"Mum SAID no\""},
      {"\"Say cheese\"", "\"Say cheese\""},
      {"\"an essay\"", "\"an essay\""},
      {"\"Stop!\" shouted Sam.", "\"Stop!\" shouted Sam."},
  };
  for (const auto& [cell, cleaned] : kCells) {
    // Cell 5 is the question text, and the other cells stay empty.
    Cells cells(17);
    cells[5] = cell;
    EXPECT_EQ(GrammarQuestion::From(cells).QuestionText, cleaned) << cell;
  }
  // Options of only quotes and spaces are none.
  const GrammarQuestion question = GrammarQuestion::From({"2", "g", "q1", "\"3\"", "Nouns", "Which is a noun?", "",
                                                          "\"dog\"", "\" \"", "\"\"\"", "run", "", "", "\"dog\""});
  // The level is read even though its cell is in quotes. The empty options leave no holes, so
  // "run" moves up to second place.
  EXPECT_EQ(question.level, 3);
  EXPECT_THAT(question.Options, ElementsAre("dog", "run"));
  EXPECT_THAT(question.CorrectAnswers, ElementsAre("dog"));
}

// The word is matched letter for letter: capitals count, and the dot in "c.t" stands for itself. A
// closing apostrophe belongs to the word, although a plain word edge would not be found between it
// and a space.
TEST(Words, ATeachersWordBecomesAGapOnlyWhereItStandsWhole) {
  EXPECT_EQ(WithGap("The boys' coats are wet.", "boys'"), "The $ coats are wet.");
  EXPECT_EQ(WithGap("The cat sat by the catflap.", "cat"), "The $ sat by the catflap.");
  EXPECT_EQ(WithGap("A cat.", "Cat"), "A cat.");
  EXPECT_EQ(WithGap("A cat.", "c.t"), "A cat.");
}

TEST(Words, AStoryGameAsksTheWorksheetsGrammarOrElseByLevel) {
  Pilot pilot;
  const Ref<ZavadSave> save = ZavadSave::Create();
  save->worksheetTopics = {{.topic_key = "g2-nouns"}};
  // The worksheet's topic wins over the level that is passed in.
  EXPECT_EQ(GrammarGameQuestionGeneration().NextQuestion(9).topicKey, "g2-nouns");
  EXPECT_THAT(SpellingSheet().AtLevel(4), Each(Field(&Entry::level, 4)));

  // No grammar topic has this key, so there is no worksheet question to draw and NextQuestion goes
  // by level. Level 99 is brought down to the highest there is.
  save->worksheetTopics = {{.topic_key = "mult3"}};
  EXPECT_FALSE(GrammarGameQuestionGeneration().GetRandomQuestion());
  EXPECT_EQ(GrammarGameQuestionGeneration().NextQuestion(99).level, kLevels);
}

}  // namespace
}  // namespace vorby::words
