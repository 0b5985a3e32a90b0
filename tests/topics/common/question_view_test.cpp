/*
 * Puts questions on a QuestionView, works it through a Pilot as a pupil would, and checks the
 * marking, the wording and the measured layout. Answers come back through the view's onAnswer
 * callback, which the fixtures collect in a list for the tests to compare. Other tests open a
 * whole level, where the view has to share the screen with the top bar and its keys. The language
 * and the order of the keypad outlast a question, so tests that change them for a while put them
 * back. Layout is read from the bounds of drawn objects, in world units with y pointing up, and so
 * needs a frame to have run since the last change.
 */
#include "topics/common/question_view.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "pilot/covering.h"
#include "pilot/label_faults.h"
#include "texts/text_reader.h"
#include "topics/common/choice_pad.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/feedback_pager.h"
#include "topics/common/pictures/charts.h"
#include "topics/common/pictures/coordinates.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/instruments.h"
#include "topics/common/pictures/models.h"
#include "topics/common/player.h"

namespace vorby::topics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Picking = Choice::Picking;

// Gives each test an empty scene with one question view in it. The pilot is declared first, so it
// is built before the constructor's body adds anything to the scene and is destroyed after the
// other members.
class QuestionViewTest : public testing::Test {
 protected:
  QuestionViewTest() {
    kit::Sky({}, kit::kSpaceColours);
    view = AddQuestionView({});
    // Keeps the mark and the answer in one text, such as "wrong 5", so that a single comparison
    // covers the mark, the text and the number of answers given.
    view->onAnswer = [this](const Answer& answer) {
      answers.push_back((answer.right ? "right " : "wrong ") + answer.given);
    };
  }

  void Show(const Question& question) {
    // The step lets a frame run, so the question is laid out before a test reads or measures it.
    view->Show(question, TextType::Numeracy);
    pilot.Step();
  }
  // With no keys this just presses return, which is how an empty box is tried.
  void Enter(const std::string& keys) {
    pilot.Type(keys);
    pilot.Key("return");
  }

  Pilot pilot;
  Ref<QuestionView> view;
  std::vector<std::string> answers;
};

TEST_F(QuestionViewTest, TypedNumbersAreMarkedAsTheyRead) {
  const struct {
    NumberEntry entry;
    // The pairs of keys and results carry the rules of typing. A full box takes no more, so 129
    // for 12 stays 12. Leading noughts go, so 007 is 7, unless the entry keeps them or the box
    // holds decimal places, where 05 in "2.#" is 2.05. With two boxes the typing runs on from one
    // to the next, so 124 becomes 12 r 4.
    const char *keys, *result;
  } kCases[] = {
      {Typed(0), "0", "right 0"},
      {Typed(60712), "60,712", "right 60712"},
      {Typed(7), "007", "right 7"},
      {Typed(36), "05", "wrong 5"},
      {{.accepted = {{"36"}}, .keepsZeros = true}, "05", "wrong 05"},
      {Typed(12), "129", "right 12"},
      {Typed("0.5"), "0.5", "right 0.5"},
      {Typed("-4", "# °C"), "-4", "right -4 °C"},
      {Typed("05", "2.#"), "05", "right 2.05"},
      {{.form = "0.#", .accepted = {{"50"}, {"5"}}}, "05", "wrong 0.05"},
      {TypedPair(3, 4, "#/#"), "34", "right 3/4"},
      {TypedPair(12, 3, "# r #"), "124", "wrong 12 r 4"},
  };
  for (const auto& each : kCases) {
    answers.clear();
    Show({.text = "How many?", .answer = each.entry});
    // Return on an empty box must give no answer, and the second typing comes after the question
    // is already answered. The single expected result shows that neither of them counts.
    Enter("");
    Enter(each.keys);
    Enter(each.keys);
    EXPECT_THAT(answers, ElementsAre(each.result));
  }
}

/// In a language whose decimal mark is a comma, the questions, their options and their typed answers read with it, and
/// the teacher's record keeps the point.
class InFrench : public QuestionViewTest {
 protected:
  // The base class has already made the view in English, so this also relies on the view taking up
  // a later change of language. Replacing onAnswer means that answers stays empty here and given
  // fills instead.
  InFrench() {
    TextReader::ChangeLanguage(kFrench);
    view->onAnswer = [this](const Answer& answer) { given.push_back(answer); };
  }
  // The language is not part of the fixture and would carry over into the next test.
  ~InFrench() override { TextReader::ChangeLanguage(kEnglish); }
  // Whole answers are kept, because the tests compare what the pupil saw with what is recorded.
  std::vector<Answer> given;
};

TEST_F(InFrench, TheDecimalKeyTypesTheCommaWhichIsTakenAsThePoint) {
  const struct {
    NumberEntry entry;
    const char* keys;
    bool right;
  } kCases[] = {
      {Typed("2.5"), "2,5", true},
      {{.accepted = {{"2.5"}}, .spare = 1}, "2,50", true},  // a number, not a text
      {Typed("2.5"), "25", false},
      {Typed("0.75", "# kg"), "0,75", true},
      {{.form = "0.#", .accepted = {{"50"}}}, "05", false},  // the places of a form keep their noughts
  };
  for (const auto& [entry, keys, right] : kCases) {
    given.clear();
    Show({.text = "5.5 − 3 = ?", .answer = entry});
    EXPECT_EQ(pilot.Read("QuestionText"), "5,5 − 3 = ?");
    // Tapping by the character on the key shows that the decimal key itself is drawn with a comma;
    // typing from a keyboard would not.
    for (const std::string& key : Characters(keys)) pilot.Tap(key);
    EXPECT_EQ(pilot.Read("AnswerBox"), keys);
    pilot.Key("return");
    ASSERT_EQ(given.size(), 1u) << keys;
    EXPECT_EQ(given[0].right, right) << keys;
    // The recorded text is optional and stands in for the given one only where the two differ. For
    // 2,5 it must be 2.5; for 25 there is no mark to change, so either will do.
    EXPECT_EQ(given[0].recorded.value_or(given[0].given), Replace(given[0].given, ",", ".")) << keys;
  }
}

TEST_F(InFrench, OptionsAndLongNumbersReadWithTheLanguagesMarksAndAreRecordedAsMade) {
  Show({.text = "Which is 1,000 ÷ 100?",
        .answer = Choice{.options = {{.text = "10.5"}, {.text = "10", .right = true}}}});
  EXPECT_EQ(pilot.Read("QuestionText"), "Which is 1\u00A0000 ÷ 100?");
  // The option was written as 10.5 and is found by its French reading, so the tap itself fails if
  // the option was not rewritten.
  pilot.Tap("10,5");
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].given, "10,5");
  EXPECT_EQ(given[0].recorded, "10.5");

  Show({.text = "Round 60,712.3 to the nearest whole number.", .answer = Typed(60712)});
  for (const char* key : {"6", "0", "7", "1", "3"}) pilot.Tap(key);
  EXPECT_EQ(pilot.Read("AnswerBox"), "60\u00A0713");
  // The page gets a mistake made by hand, with the number bare, so the grouping in 60 713 must
  // come from the page and not from the answer box.
  FeedbackPager::Open({{view->question(), {.given = "60713"}}});
  pilot.Step();
  EXPECT_EQ(pilot.Read("UserAnswer"), "60\u00A0713");
  EXPECT_EQ(pilot.Read("QuestionText"), "Round 60\u00A0712,3 to the nearest whole number.");
}

TEST_F(InFrench, PointsAreWrittenSoThatNoneReadsAsADecimal) {
  Show({.text = "A square has corners at (2,7), (−1, 3) and (1,000 ÷ 500, 3). Where is the fourth?",
        .answer = Choice{.options = {{.text = "(2, 5)"}, {.text = "(−1, 7)", .right = true}}}});
  // A pair of plain numbers gets a semicolon, with or without a space after its comma: (2,7) would
  // otherwise read as two and seven tenths. The last bracket holds a sum, so its separating comma
  // stays, while the thousands comma in 1,000 still becomes a no-break space.
  EXPECT_EQ(pilot.Read("QuestionText"),
            "A square has corners at (2\u00A0; 7), (−1\u00A0; 3) and (1\u00A0000 ÷ 500, 3). Where is the fourth?");
  pilot.Tap("(−1\u00A0; 7)");
  ASSERT_EQ(given.size(), 1u);
  EXPECT_TRUE(given[0].right);
  // The record keeps the option as it was written, with its comma, so it reads the same whatever
  // the pupil's language.
  EXPECT_EQ(given[0].recorded, "(−1, 7)");
}

TEST_F(QuestionViewTest, TheMinusKeyShowsTheMinusSignAndTypesWhatIsMarked) {
  Show({.text = "How cold is it?", .answer = Typed("-4", "# °C")});
  // The key is found by the true minus sign that it shows, but the answer comes back with the
  // plain hyphen that the accepted text uses.
  pilot.Tap("−");
  pilot.Tap("4");
  EXPECT_TRUE(pilot.Sees("−4"));
  pilot.Key("return");
  EXPECT_THAT(answers, ElementsAre("right -4 °C"));
}

TEST_F(QuestionViewTest, AWordFillsItsGapAndOnlyLiveKeysType) {
  Show({.text = "I $ to school.", .sound = AudioClip::Spoken("walk"), .answer = WordEntry{"walk", "walke"}});
  // W, a and e are taken, z is not among the entry's letters and does nothing, and backspace then
  // takes the e away. That leaves Wa and two blanks. Case does not matter to the marking, yet the
  // answer keeps the capital as typed.
  pilot.Type("Wzae");
  pilot.Key("backspace");
  EXPECT_EQ(pilot.Read("QuestionText"), "I Wa__ to school.");
  Enter("lk");
  EXPECT_THAT(answers, ElementsAre("right Walk"));
  // The word is spoken a little after the answer, so the test waits before it listens.
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Heard("walk"));
}

TEST_F(QuestionViewTest, TheOrderKeyPicturesTheKeypadsRowsAndTradesThem) {
  Show({.text = "How many?", .answer = Typed(7)});
  // Reads the key's own small picture of the keypad, skipping empty labels, so that it can be
  // compared with where the real keys stand.
  const auto rows = [&] {
    std::vector<std::string> seen;
    for (const SeenText& text : pilot.TextsOn("SwapNumbers")) {
      if (!text.text.empty()) seen.push_back(text.text);
    }
    return seen;
  };
  // The 7 lies higher than the 1 when its y is greater.
  const auto sevensOnTop = [&] { return pilot.Where(Find("7")).y > pilot.Where(Find("1")).y; };
  // It shows the keypad's top row over its bottom one, large enough to read.
  EXPECT_THAT(rows(), ElementsAre("7 8 9", "1 2 3"));
  EXPECT_TRUE(sevensOnTop());
  pilot.Tap("SwapNumbers");
  EXPECT_THAT(rows(), ElementsAre("1 2 3", "7 8 9"));
  EXPECT_FALSE(sevensOnTop());
  // The order lasts from one question to the next, so it is put back for the tests after.
  pilot.Tap("SwapNumbers");
  EXPECT_TRUE(sevensOnTop());
}

TEST(NoSoundDevice, SpellingSaysSoOnceAndPhonicsAsksItsSpokenWordsInWriting) {
  constexpr char kNoSound[] = "No sound is working";
  {
    // The pilot lives in its own block, so the first game is gone before the second one starts.
    Pilot spelling("Levels/Vadoriraru/Spelling/SpellingLevel");
    spelling.Tap("Play");
    WaitForQuestion(spelling);
    EXPECT_TRUE(spelling.Sees(kNoSound));
    // The notice belongs to the first question only; two more are enough to show that it does not
    // come back.
    for (int question = 0; question < 2; ++question) {
      AnswerRightly(spelling);
      WaitForQuestion(spelling);
      EXPECT_FALSE(spelling.Sees(kNoSound));
    }
  }

  // A spoken word's question shows the word's sounds to blend, and the two cards their words: one of them is that
  // word, and nothing else on the screen names it. With sound it is asked as before.
  Pilot phonics("Levels/Vadoriraru/Phonics/PhonicsLevel");
  phonics.Tap("Play");
  const Ref<QuestionView> view = WaitForQuestion(phonics);
  // Takes the question straight from the bank, as the one the level happens to ask may be of
  // another kind.
  const Question spoken = QuestionsFor("phonics", "satp", Mode::Practice, 1).at(0);
  // The checks below name the sounds and cards of this one row, so a change to the row stops the
  // test here and not at a puzzling mismatch further on.
  ASSERT_EQ(spoken.text, "Listen to both. Which one says this word?");
  view->Show(spoken, TextType::Literacy);
  EXPECT_TRUE(phonics.Sees("Which word do these sounds make?"));
  EXPECT_TRUE(phonics.Sees("s · a · t"));
  EXPECT_FALSE(phonics.Sees(kNoSound));
  std::vector<std::string> cards;
  for (const Ref<GeometrySelect>& button : view->pad().As<ChoicePad>()->buttons())
    cards.push_back(Trim(button->GetInChildren<Label>()->plainText()));
  EXPECT_THAT(cards, testing::UnorderedElementsAre("sat", "sit"));
  const std::vector<SeenText> texts = phonics.Texts();
  // The one match is the card itself. A second label reading "sat" would give the answer away.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const SeenText& seen) { return Trim(seen.text) == "sat"; }),
            1);
  // Shows that the question can still be answered in its written form.
  AnswerRightly(phonics);
  EXPECT_THAT(LabelFaults(phonics), IsEmpty());
}

TEST(NoSoundDevice, TheNoticeStandsSmallInTheTopBarAndCoversNothingOnAnyScreenShape) {
  constexpr std::pair<int, int> kShapes[] = {{1024, 768}, {1280, 720}, {1280, 800}, {2400, 1080}, {2520, 1080}};
  for (int language = kEnglish; language < kLanguageCount; ++language) {
    for (const auto& [width, height] : kShapes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", kLanguages[language].englishName, width, height));
      Pilot pilot({.width = width, .height = height});
      // The language is changed while the level opens, so the level's first words are already in
      // it.
      pilot.Open("Levels/Vadoriraru/Spelling/SpellingLevel", [&] { TextReader::ChangeLanguage(language); });
      pilot.Tap(Find("Play"));
      WaitForQuestion(pilot);
      pilot.Wait(1);
      EXPECT_THAT(WhatItCovers(Find("NoSound")), IsEmpty());
      EXPECT_THAT(LabelFaults(pilot), IsEmpty());
      // A translation may be much longer than the English, and a second line would make the notice
      // taller than its place in the bar.
      EXPECT_EQ(Find("NoSound")->GetInChildren<Label>()->lineCount(), 1);
      // Above the question's card, level with the way out.
      const Rect notice = Find("NoSound")->GetInChildren<Panel>()->bounds();
      // With y pointing up, the notice's lowest edge must clear the card's highest one.
      EXPECT_GT(notice.min.y, Find("QuestionCard")->Get<Panel>()->bounds().max.y);
      EXPECT_NEAR(notice.centre().y, pilot.Where(Find("Back")).y, 0.3f);
    }
  }
}

TEST(OrderKey, ItSitsInTheTopBarBesideTheExitKeyOnEveryScreenShape) {
  // Not floating over the keypad where a wide or a tall screen leaves the keypad's column apart from the bar.
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot("Levels/Vadoriraru/Multiplication/MultiplicationLevel", {.width = width, .height = height});
    pilot.Tap("Play");
    WaitForQuestion(pilot);
    // The key belongs to the number pad: a question answered by choosing has none.
    for (int question = 0; question < 20 && !Find("SwapNumbers"); ++question) {
      AnswerRightly(pilot);
      WaitForQuestion(pilot);
    }
    // Stops the test if twenty questions went by without a number pad, since the lines below need
    // the key's position.
    ASSERT_TRUE(Find("SwapNumbers"));
    const Vec2 key = pilot.Where(Find("SwapNumbers")), exit = pilot.Where(Find("Back"));
    EXPECT_NEAR(key.y, exit.y, 0.3f);
    // The difference is signed, so the key must stand to the left of the exit key: far enough not
    // to crowd it, near enough to belong with it.
    EXPECT_GT(exit.x - key.x, 2);
    EXPECT_LT(exit.x - key.x, 4.5f);
  }
}

TEST_F(QuestionViewTest, SeveralRightOptionsMustAllBeSelectedAndNoOthers) {
  const Choice nouns{{{.text = "cat", .right = true}, {.text = "ran"}, {.text = "mat", .right = true}},
                     Picking::PickAll};
  // The cases are no taps, too few, too many, and too many put right: the second tap on "ran"
  // takes it off again, which leaves cat and mat. Submitting with nothing selected counts as a
  // wrong answer and does not wait for a choice.
  for (const std::vector<const char*>& taps :
       {std::vector<const char*>{}, {"cat"}, {"cat", "ran", "mat"}, {"cat", "ran", "mat", "ran"}}) {
    Show({.text = "Which are nouns?", .answer = nouns});
    for (const char* option : taps) pilot.Tap(option);
    pilot.Tap("Submit");
  }
  EXPECT_THAT(answers, ElementsAre("wrong No answer", "wrong cat", "wrong cat, ran, mat", "right cat, mat"));
}

TEST_F(QuestionViewTest, ALongQuestionOutranksItsOptionsAndItsTableKeepsInFromTheCardsSides) {
  RandomSource random;
  const Figure table = pictures::DataTable("Train times", {{"", "Ashby", "Brook", "Cliff", "Dale"},
                                                           {"Red train", "7:00", "10:00", "11:00", "14:00"},
                                                           {"Blue train", "10:00", "11:00", "14:30", "16:00"}});
  // The empty figure gives the same question without a picture, where only the sizes of the words
  // and the card's sides matter.
  for (const Figure& picture : {Figure{}, table}) {
    Show({.text = "When does the red train reach the station called Cliff?",
          .picture = picture,
          .answer = OneOf("11:00", {"14:00", "10:00", "7:00"}, random)});
    const Ref<Panel> card = Find("QuestionCard")->Get<Panel>();
    float largest = 0;
    // The card's largest label stands for the question, so an option may be as large as it but no
    // larger.
    for (const Ref<Label>& label : card->GetAllInChildren<Label>()) largest = std::max(largest, label->shownFontSize());
    for (int option = 1; option <= 4; ++option) {
      const Ref<Label> words = Find(fmt::format("Option{}", option))->GetInChildren<Label>();
      EXPECT_LE(words->shownFontSize(), largest) << words->text;
    }
    const Rect inside = card->bounds();
    // The picture keeps nearly a unit in from each side, where the words need only half of one.
    const Ref<Object> words = Find("Words");
    for (const Ref<Renderer>& drawn : card->GetAllInChildren<Renderer>()) {
      // The card's own panel reaches its edges, and the words have a smaller margin of their own,
      // so both are left out.
      if (drawn == card || drawn->IsInside(words)) continue;
      EXPECT_GE(drawn->bounds().min.x, inside.min.x + 0.8f) << drawn->path();
      EXPECT_LE(drawn->bounds().max.x, inside.max.x - 0.8f) << drawn->path();
    }
    // A long row name keeps in from the table's wall, as the times keep in from theirs, by most of its own height.
    Ref<Label> name;
    // Keeps the label found so far unless this one is the row's name. Without the table it stays
    // empty, and the next line skips the measuring.
    for (const Ref<Label>& label : card->GetAllInChildren<Label>()) name = label->text == "Blue train" ? label : name;
    if (!name) continue;
    float tableLeft = inside.max.x;
    for (const Ref<Drawing>& grid : card->GetAllInChildren<Drawing>()) {
      // The leftmost edge of whatever is drawn outside the words is taken as the table's wall.
      if (!grid->IsInside(words)) tableLeft = std::min(tableLeft, grid->bounds().min.x);
    }
    EXPECT_GE(name->bounds().min.x - tableLeft, 0.8f * name->bounds().size().y);
  }
}

TEST_F(QuestionViewTest, TheNumbersAlongAScaleOrCrossingAxesKeepApartAndAnAnswersWordsKeepFromItsEdges) {
  RandomSource random;
  constexpr float kLeastGap = 0.25f;
  // Takes whole numbers with a plain hyphen for a minus, so unit names and the question's words
  // are not measured.
  const auto isNumber = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
  };
  for (const Figure& picture : {pictures::Jug(7, {0, 12, 1, "litres"}, 9),
                                pictures::CoordinateGrid({.fourQuadrants = true, .points = {{5, -3}}})}) {
    SCOPED_TRACE(picture.description);
    Show({.text = "Which is it?",
          .picture = picture,
          .answer = OneOf("perimeter", {"area", "length", "volume"}, random)});
    std::vector<Rect> numbers;
    for (const Ref<Label>& label : Find("QuestionCard")->GetAllInChildren<Label>()) {
      if (!isNumber(label->text)) continue;
      const Rect drawn = label->bounds();
      // Growing one of the two boxes is enough. A pair fails only when it is closer than the gap
      // both across and up, so numbers in one column may share their x.
      const Rect room{drawn.min - Vec2{kLeastGap, kLeastGap}, drawn.max + Vec2{kLeastGap, kLeastGap}};
      for (const Rect& other : numbers) EXPECT_FALSE(room.Overlaps(other)) << label->text;
      numbers.push_back(drawn);
    }
    // Without this, a picture that drew no numbers would pass with nothing compared.
    EXPECT_GE(numbers.size(), 4u);
  }
  // The longest answer's letters keep most of a unit in from each side of its button.
  Ref<Label> longest;
  Rect button;
  for (int option = 1; option <= 4; ++option) {
    const Ref<Object> tapped = Find(fmt::format("Option{}", option));
    // The options are shuffled, so the button has to be found by its text.
    if (tapped->GetInChildren<Label>()->text != "perimeter") continue;
    longest = tapped->GetInChildren<Label>();
    button = tapped->GetInChildren<Panel>()->bounds();
  }
  ASSERT_TRUE(longest);
  // Measures the letters themselves, as the label's box may be wider than its words. Character 8
  // is the last of the nine in "perimeter". The character bounds are in the label's own space and
  // must be taken to the world's before they are set against the button.
  const float first = longest->ToWorld(Vec3(longest->CharacterBounds(0).min, 0)).x;
  const float last = longest->ToWorld(Vec3(longest->CharacterBounds(8).max, 0)).x;
  EXPECT_GT(first - button.min.x, 0.8f);
  EXPECT_GT(button.max.x - last, 0.8f);
}

TEST_F(QuestionViewTest, APartWholeModelsNumbersKeepWellInsideTheirCirclesAndTheCirclesApart) {
  RandomSource random;
  Show({.text = "What is the missing number?",
        .picture = pictures::PartWhole("624", {"600", "20", "?"}),
        .answer = OneOf("4", {"3", "5", "6"}, random)});
  std::map<std::string, Rect> parts;
  for (const Ref<Label>& label : Find("QuestionCard")->GetAllInChildren<Label>()) parts[label->text] = label->bounds();
  // Looking up a missing name in the map would quietly add an empty box, so both are checked
  // first.
  ASSERT_TRUE(parts.contains("600") && parts.contains("20"));
  // The circles stand a little over a diameter apart, so a number wider than this nearly touches its ring.
  const float pitch = parts["20"].centre().x - parts["600"].centre().x;
  // If the circles stood 2 units apart, the number could be up to 1.16 wide.
  EXPECT_LT(parts["600"].size().x, 0.58f * pitch);
}

TEST_F(QuestionViewTest, AShortQuestionHasASmallCardThatStillHoldsItsCorrection) {
  RandomSource random;
  Show({.text = "11 + 2 =", .answer = OneOf("13", {"12", "14", "4"}, random), .correction = "11 + 2 = 13"});
  const Ref<Panel> card = Find("QuestionCard")->Get<Panel>();
  const Ref<Label> text = Find("QuestionText")->Get<Label>();
  EXPECT_LT(card->size.x, 0.7f * kQuestionArea.size().x);
  EXPECT_LT(card->size.y, kQuestionArea.size().y / 2);
  AnswerWrongly(pilot);
  // The reveal puts the correction in place of the question, and "11 + 2 = 13" is longer than "11
  // + 2 =". The card must have had room for it from the start.
  view->Reveal();
  pilot.Step();
  EXPECT_EQ(text->plainText(), "11 + 2 = 13");
  // The extra unit is half a unit of margin on each side.
  EXPECT_LE(text->localBounds().size().x + 1, card->size.x) << "the correction keeps its margins";
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());
}

// One question for each way of answering and each kind of content that is laid out differently:
// one box or two, a word in a gap, stacked fractions, long sentences, many options, sounds,
// pictures on the cards and a picture beside the words. A new kind added here gets its layout and
// its feedback page checked by the test below.
std::vector<Question> OneOfEachKind() {
  RandomSource random;
  const auto spoken = [](const char* word, bool right) {
    // The word is hidden on the card, which has only its sound to show for it, but it still names
    // the option on the feedback page.
    return Option{.text = word, .sound = AudioClip::Spoken(word), .hidden = true, .right = right};
  };
  const auto pictured = [](std::string name, bool right) {
    return Option{.text = name, .picture = PictureFigure("stock/" + name), .right = right};
  };
  const std::string sentence = "After the long and tiring match, the children walked slowly home";
  return {
      {.text = StackFractions("1/4 + 2/4 ="), .answer = TypedPair(3, 4, "#/#"), .explanation = "Add the numerators."},
      {.text = StackFractions("Write 11/4 as a mixed number."), .answer = Typed(3, "2 #/4")},
      {.text = "3 - 5.5 =", .answer = Typed("-2.5", "# °C")},
      {.text = "38 ÷ 5 =", .answer = TypedPair(7, 3, "# r #")},
      {.text = "I $ to school every day.", .sound = AudioClip::Spoken("walk"), .answer = WordEntry{"walk", "walkeo"}},
      {.text = "Which is largest?", .answer = OneOf(StackFractions("2|3/4"), {StackFractions("7/8"), "2.5"}, random)},
      {.text = "Which is a sentence?",
       .secondLine = sentence,
       .answer = OneOf(sentence + ".", {sentence + ",", sentence + ";", sentence + ":"}, random)},
      {.text = "Which is a noun?",
       .answer = OneOf("caterpillar", {"quickly", "beautiful", "underneath", "whispered", "because"}, random)},
      {.text = "ship", .answer = Shuffled({spoken("ship", true), spoken("chip", false)}, random, Picking::PickOne)},
      {.text = "duck", .answer = Shuffled({pictured("duck", true), pictured("frog", false)}, random, Picking::PickOne)},
      {.text = "Which animal has this many legs?",
       .picture = pictures::Dice(2),
       .answer = Shuffled({pictured("duck", true), pictured("frog", false), pictured("cat", false)}, random)},
      {.text = "How many squares are shaded?",
       .picture = pictures::HundredSquare(34),
       .answer = OneOf("34", {"43", "66", "30"}, random)},
  };
}

TEST_F(QuestionViewTest, EveryKindOfQuestionIsReadableAndHasItsFeedbackPage) {
  ContactSheet shots(pilot, "kinds");
  std::vector<Miss> missed;
  // Replaces the fixture's callback, because the pager needs each question together with its
  // answer.
  view->onAnswer = [&](const Answer& answer) { missed.push_back({view->question(), answer}); };
  const auto look = [&](const std::string& what) {
    pilot.Step();
    EXPECT_THAT(LabelFaults(pilot), IsEmpty()) << what;
    shots.Add(what);
  };
  for (const Question& question : OneOfEachKind()) {
    Show(question);
    // The count goes up when the question is answered, so the first question's shots are asked-0
    // and revealed-1.
    look(fmt::format("asked-{}", missed.size()));
    AnswerWrongly(pilot);
    view->Reveal();
    look(fmt::format("revealed-{}", missed.size()));
  }
  view->Hide();
  FeedbackPager::Open(missed);
  for (size_t page = 1; page <= missed.size(); ++page) {
    look(fmt::format("feedback-{}", page));
    // Confirms that the wrong answer really was marked wrong, or its page would have nothing to
    // correct.
    EXPECT_FALSE(missed[page - 1].answer.right);
    EXPECT_EQ(pilot.CanTap("Previous"), page > 1);
    // Ends the test on a mismatch, because the tap on Next below relies on it. The first page has
    // no way back and the last no way on.
    ASSERT_EQ(pilot.CanTap("Next"), page < missed.size());
    if (page < missed.size()) pilot.Tap("Next");
  }
}

TEST_F(QuestionViewTest, ALongTypedNumberReadsWithItsCommasInTheBoxAndOnItsFeedbackPage) {
  Show({.text = "Round 60,712.3 to the nearest whole number.", .answer = Typed(60712)});
  pilot.Type("60713");
  EXPECT_EQ(pilot.Read("AnswerBox"), "60,713");
  // The answer is handed over without its comma, as the box gives it, so the page has to put the
  // comma in itself.
  FeedbackPager::Open({{view->question(), {.given = "60713"}}});
  pilot.Step();
  EXPECT_EQ(pilot.Read("UserAnswer"), "60,713");
  EXPECT_EQ(pilot.Read("CorrectAnswer"), "60,712");
}

}  // namespace
}  // namespace vorby::topics
