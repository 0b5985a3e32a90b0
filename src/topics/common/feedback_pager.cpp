/*
 * Shows missed questions one page at a time, with the question's card above and the answers below.
 * Open builds the frame that stays, with its heading, arrows and close button, and then asks
 * FeedbackPage for the first page. FeedbackPage moves the page number, clears the old page and has
 * DrawPage fill it again. DrawPage first settles which picture the question shows, because the
 * height of the answers depends on it, and gives the card the room that is left.
 */
#include "topics/common/feedback_pager.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"
#include "texts/units.h"
#include "topics/common/question_card.h"

namespace vorby::topics {
namespace {

/// The question's card fills what the answers leave of it.
constexpr Rect kPage{{4, 0.7}, {28, 15.5}};
constexpr Vec2 kHeadingPlace{16, 16.7};
// kGap separates the answers from each other and from what stands above them, and also serves as a
// margin inside their cards.
constexpr float kGap = 0.4f, kExplanationHeight = 1.9f, kArrowHeight = 10.35f;
/// Answers are taller when they are the page's only pictures.
constexpr float kAnswerHeight = 4, kTallAnswerHeight = 7;
const Colour kRightFill = kit::kGo.Lighter(0.72f), kWrongFill = kit::kStop.Lighter(0.72f);

const char* MarkFor(bool right) { return right ? "art/ui/right-mark" : "art/ui/wrong-mark"; }

/// One of `count` equal places side by side.
Rect PlaceIn(Rect row, int index, int count) {
  // The gap is added once so that the last place ends at the row's edge. Two places in a row from
  // 4 to 28 have a pitch of 12.2 and run from 4 to 15.8 and from 16.2 to 28.
  const float pitch = (row.size().x + kGap) / count, left = row.min.x + index * pitch;
  return {{left, row.min.y}, {left + pitch - kGap, row.max.y}};
}

Figure RightPicture(const Question& question) {
  std::vector<Figure> pictures;
  if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    for (const Option& option : choice->options) {
      if (option.right) pictures.push_back(option.picture);
    }
  }
  // Without a right option that has a picture this is an empty figure, which tests as false in
  // DrawPage and AddAnswer.
  return SideBySide(pictures);
}

/// Says whose answer a card holds: across the top of a tall one, else down its left side. Returns the room left.
Rect AddCaption(Ref<Node> card, bool right, Vec2 size) {
  const std::string words = AppText(right ? "Right answer" : "You said");
  // Halfway between the two answer heights, at 5.5, so a card of 4 takes the caption at its side
  // and one of 7 takes it on top.
  if (size.y < (kAnswerHeight + kTallAnswerHeight) / 2) {
    AddSprite(card, MarkFor(right), {-4.2, 0.7}, 1.7f);
    AddLabel(card, words, {-4.2, -1}, {.size = 6, .box = {3, 1.7}});
    // These numbers suit a card 11.8 wide, one of two in the row. The caption's box ends at -2.7
    // from the middle, just where the room begins, and the room ends at 5.6, a little inside the
    // edge at 5.9.
    return Rect::Around({1.45, 0}, {8.3, size.y - kGap});
  }
  constexpr float kCaptionHeight = 1.4f;
  const Vec2 mark{1 - size.x / 2, size.y / 2 - 0.85f};
  AddSprite(card, MarkFor(right), mark, 1.2f);
  AddLabel(card, words, mark + Vec2{0.9, 0}, {.size = 7})->align = Align::Left;
  // In a card 7 high the room is 5.2 high and its centre lies 0.7 below the card's. That leaves
  // 1.6 above it for the caption and 0.2 beneath.
  return Rect::Around({0, -kCaptionHeight / 2}, size - Vec2{2 * kGap, kGap + kCaptionHeight});
}

/// A typed number shows its thousands commas, as it did in the box it was typed into.
void AddAnswer(Ref<Node> page, const Answer& answer, Rect place, bool typedNumber) {
  const Colour fill = answer.right ? kRightFill : kWrongFill;
  const Ref<Panel> card = kit::Card(page, place.centre(), place.size(), fill);
  const Rect room = AddCaption(card, answer.right, place.size());
  if (answer.picture) {
    DrawFigure(card, answer.picture, room);
  } else {
    const char* name = answer.right ? "CorrectAnswer" : "UserAnswer";
    constexpr int kShortText = 10;
    const bool isShort = CharacterCount(PlainText(answer.given)) <= kShortText;
    // A sign has its own size; other answers get 13 up to ten characters and 9 beyond.
    const float size = IsSign(answer.given) ? kSignFontSize : isShort ? 13 : 9;
    const Ref<Label> label =
        AddLabel(card, answer.given, room.centre(), {.size = size, .box = room.size(), .name = name});
    label->groupsDigits = typedNumber;
    label->thousandsMark = ThousandsMark();
    label->decimalMark = DecimalMark();
  }
}

/// An option of a selection, ticked when it is right and tagged when the child picked it.
void AddOption(Ref<Node> page, const Option& option, bool picked, Rect place) {
  const Vec2 size = place.size();
  // Being right comes before being picked, so a right option that the child missed is green and
  // ticked too. A wrong one that was left alone stays plain.
  const Colour fill = option.right ? kRightFill : picked ? kWrongFill : kit::kPaper;
  const Ref<Panel> card = kit::Card(page, place.centre(), size, fill);
  const char* name = option.right ? "CorrectAnswer" : picked ? "UserAnswer" : "OtherAnswer";
  AddLabel(card, option.text, {0, 0.2}, {.size = 9, .box = size - Vec2{0.8, 1.8}, .name = name});
  if (option.right || picked) AddSprite(card, MarkFor(option.right), size / 2 - Vec2{0.55, 0.4}, 1.3f);
  if (picked) kit::Sign(card, {0, 0.65f - size.y / 2}, {3.8, 1}, AppText("You picked"), 6, kit::kAttention);
}

void AddAnswers(Ref<Node> page, const Miss& miss, Rect row) {
  const auto* choice = std::get_if<Choice>(&miss.question.answer);
  // Here several options can be right, so each gets a card of its own instead of the usual pair of
  // answers.
  if (choice && choice->picking == Choice::Picking::PickAll) {
    const std::vector<std::string>& selected = miss.answer.selected;
    int index = 0;
    for (const Option& option : choice->options) {
      // Compared by text, since ChoicePad::Submit keeps the texts of the selected options.
      const bool picked = std::find(selected.begin(), selected.end(), option.text) != selected.end();
      AddOption(page, option, picked, PlaceIn(row, index++, std::ssize(choice->options)));
    }
    return;
  }
  const bool typed = std::holds_alternative<NumberEntry>(miss.question.answer);
  // Taken by value because the text is changed below. AnswerLog keeps wrong answers only, so the
  // child's has `right` false and goes to the left, and the one made here goes to the right.
  for (Answer answer : {miss.answer, Answer{true, RightAnswer(miss.question), RightPicture(miss.question)}}) {
    // A whole number chosen for a question with a form is shown inside that form; other texts stay
    // as they are.
    const bool partOfAForm = choice && !choice->form.empty() && ParseInt(answer.given);
    if (partOfAForm) answer.given = Filled(choice->form, {answer.given});
    if (partOfAForm || typed) answer.given = StackFractions(answer.given);
    AddAnswer(page, answer, PlaceIn(row, answer.right ? 1 : 0, 2), typed);
  }
}

void DrawPage(Ref<Node> page, const Miss& asked) {
  // The page reads as the question did; a picture of the child's answer is made from the answer as it is recorded.
  const Miss miss{AsShown(asked.question), asked.answer};
  // A copy, so that the picture and text can be changed for the card while the answers are still
  // drawn from `miss`.
  Question shown = miss.question;
  // The order matters: a picture made from the child's answer replaces the fixed help picture, and
  // whichever results then replaces the question's own.
  if (shown.helpPictureFor) shown.helpPicture = shown.helpPictureFor(miss.answer.recorded.value_or(miss.answer.given));
  if (shown.helpPicture) shown.picture = shown.helpPicture;
  if (std::holds_alternative<WordEntry>(shown.answer)) shown.text = WithGapFilled(shown.text, "_____");

  Rect answers = kPage, card = kPage;
  // Tall answers reach up to 7.7 and the others to 4.7. This has to follow the lines above, since
  // a help picture also counts as the card's picture.
  answers.max.y = kPage.min.y + (RightPicture(shown) && !shown.picture ? kTallAnswerHeight : kAnswerHeight);
  card.min.y = answers.max.y + kGap;
  if (!shown.explanation.empty()) {
    const Vec2 centre{card.centre().x, card.min.y + kExplanationHeight / 2};
    kit::Sign(page, centre, {card.size().x, kExplanationHeight}, shown.explanation, 7.5f, kit::kCalm);
    // With answers of the lower height the card starts at 5.1, and an explanation raises that to
    // 7.4. The top stays at 15.5.
    card.min.y += kExplanationHeight + kGap;
  }
  DrawQuestionCard(page, shown, card);
  AddAnswers(page, miss, answers);
}

}  // namespace

Ref<FeedbackPager> FeedbackPager::Open(std::vector<Miss> missed, std::function<void()> closed) {
  constexpr float kDimming = 0.25f;
  const auto pager = kit::Overlay({}, "Feedback", Layer::Popup, kDimming)->Add<FeedbackPager>(std::move(missed));
  pager->closed_ = std::move(closed);
  kit::Vorby(pager, {2, 0.9}, 3.9f, {.clock = Clock::Real});
  // On a strip of its own, as the top bar's counters are, since the place behind may be light.
  kit::Pill(pager, kHeadingPlace, {18, 1.9});
  pager->heading_ = KeepToEdges(kit::Heading(pager, ""), {0, 1});
  pager->page_ = NewObject(pager, "Page");
  const auto turn = [pager](int pages) { pager->FeedbackPage(pages); };
  pager->arrows_ = kit::AddPageArrows(pager, {16, kArrowHeight}, 14, turn, 2.4f);
  kit::IconButton(pager, {30.6, 16.75}, "Close", "close")->OnTap(pager, &FeedbackPager::CloseFeedback)->hotkey =
      "escape";
  // Only now are the heading, the page and the arrows in place, all of which this call uses.
  pager->FeedbackPage(0);
  return pager;
}

// `pages` is a step from the current page, and 0 draws it without moving.
void FeedbackPager::FeedbackPage(int pages) {
  pageNo_ += pages;
  arrows_.ShowFor(pageNo_, std::ssize(missed_));
  heading_->text = AppText("Let's look again: {} of {}", {std::to_string(pageNo_ + 1), std::to_string(missed_.size())});
  page_->DestroyChildren();
  // `at` throws for a page outside the list, and so for an empty list as well.
  DrawPage(page_, missed_.at(pageNo_));
}

void FeedbackPager::CloseFeedback() {
  // Called while the pager still exists; an empty function is skipped.
  if (closed_) closed_();
  Destroy(this);
}

}  // namespace vorby::topics
