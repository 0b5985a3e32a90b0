#include "topics/common/feedback_pager.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "topics/common/question_card.h"

namespace vorby::topics {
namespace {

constexpr Rect kCard{{4, 5.2}, {28, 15.5}};
constexpr Vec2 kAnswerSize{11.8, 4};
constexpr float kAnswerHeight = 2.7f, kExplanationHeight = 1.9f;

Figure RightPicture(const Question& question) {
  std::vector<Figure> pictures;
  if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    for (const Option& option : choice->options) {
      if (option.right) pictures.push_back(option.picture);
    }
  }
  return SideBySide(pictures);
}

void AddAnswer(Ref<Node> page, const Answer& answer) {
  const float x = answer.right ? kCard.max.x - kAnswerSize.x / 2 : kCard.min.x + kAnswerSize.x / 2;
  const Colour fill = (answer.right ? kit::kGo : kit::kStop).Lighter(0.72f);
  const Ref<Panel> card = kit::Card(page, {x, kAnswerHeight}, kAnswerSize, fill);
  AddSprite(card, answer.right ? "art/ui/right-mark" : "art/ui/wrong-mark", {-4.2, 0.7}, 1.7f);
  AddLabel(card, answer.right ? "Right answer" : "You said", {-4.2, -1}, {.size = 6, .box = {3, 1.7}});
  const Rect room{{-2.7, -1.8}, {5.6, 1.8}};
  if (answer.picture) {
    DrawFigure(card, answer.picture, room);
  } else {
    const char* name = answer.right ? "CorrectAnswer" : "UserAnswer";
    AddLabel(card, answer.given, room.centre(), {.size = 13, .box = room.size(), .name = name});
  }
}

void DrawPage(Ref<Node> page, const Miss& miss) {
  Question shown = miss.question;
  if (shown.helpPictureFor) shown.helpPicture = shown.helpPictureFor(miss.answer.given);
  if (shown.helpPicture) shown.picture = shown.helpPicture;
  if (std::holds_alternative<WordEntry>(shown.answer)) shown.text = WithGapFilled(shown.text, "_____");
  Rect card = kCard;
  if (!shown.explanation.empty()) {
    const Vec2 centre{card.centre().x, card.min.y + kExplanationHeight / 2};
    kit::Sign(page, centre, {card.size().x, kExplanationHeight}, shown.explanation, 7.5f, kit::kCalm);
    card.min.y += kExplanationHeight + 0.4f;
  }
  DrawQuestionCard(page, shown, card);
  for (Answer answer : {miss.answer, Answer{true, RightAnswer(shown), RightPicture(shown)}}) {
    if (std::holds_alternative<NumberEntry>(shown.answer)) answer.given = StackFractions(answer.given);
    AddAnswer(page, answer);
  }
}

}  // namespace

Ref<FeedbackPager> FeedbackPager::Open(std::vector<Miss> missed) {
  const auto pager = kit::Overlay({}, "Feedback", Layer::Popup, 1)->Add<FeedbackPager>(std::move(missed));
  pager->heading_ = kit::Heading(pager, "");
  pager->page_ = NewObject(pager, "Page");
  const auto arrow = [&](float x, const char* name, const char* side, int pages) {
    const auto button = kit::IconButton(pager, {x, kCard.centre().y}, name, side, kit::kAttention, 2.4f);
    button->hotkey = side;
    return button->OnTap(pager, &FeedbackPager::Turn, pages);
  };
  pager->previous_ = arrow(2, "Previous", "left", -1);
  pager->next_ = arrow(30, "Next", "right", 1);
  kit::IconButton(pager, {30.6, 16.75}, "Close", "close")->OnTap(pager, &FeedbackPager::Close)->hotkey = "escape";
  pager->Turn(0);
  return pager;
}

void FeedbackPager::Turn(int pages) {
  pageNo_ += pages;
  previous_->SetActive(pageNo_ > 0);
  next_->SetActive(pageNo_ + 1 < std::ssize(missed_));
  heading_->text = fmt::format("Let's look again: {} of {}", pageNo_ + 1, missed_.size());
  page_->DestroyChildren();
  DrawPage(page_, missed_.at(pageNo_));
}

void FeedbackPager::Close() { Destroy(this); }

}  // namespace vorby::topics
