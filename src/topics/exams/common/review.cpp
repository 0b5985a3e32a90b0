/*
 * Shows the wrongly answered questions as a scrolling table on a card over the screen, and makes
 * the button that opens it. One table of columns places both the headings and the cells of each
 * row, so the two stay in line. The headings lie on the card and not in the list, so they stay put
 * while the rows scroll. The screen is built afresh at each opening and destroyed on closing.
 */
#include "topics/exams/common/review.h"

#include "engine/input/input.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "texts/app_words.h"
#include "topics/exams/common/pages.h"

namespace vorby::exams {
namespace {

constexpr float kRowHeight = 2.4f;
constexpr Vec2 kListSize{29, 12};

struct Column {
  const char* heading;
  // Points to the member of FeedbackObject that the column shows, so that AddRow can fill its
  // cells in one loop.
  std::string FeedbackObject::*text;
  // x is the column's middle, measured from the card's. At 3.3 and 6.6 wide the second column
  // spans 0 to 6.6, and the third starts at 6.9.
  float x, width;
  Colour colour;
};
constexpr Column kColumns[] = {
    {"Question", &FeedbackObject::question, -7.1f, 13.6f, kit::kInk},
    {"Your answer", &FeedbackObject::youranswer, 3.3f, 6.6f, kit::kStopText},
    {"Right answer", &FeedbackObject::answer, 10.2f, 6.6f, kit::kGoText},
};

/// Scrolls the list beside it while the up or the down arrow is held.
class ArrowScrolling : public Component {
 public:
  // Looks for the list on its own object, so it must be added to the object that has the scroll
  // view.
  void Update() override {
    constexpr float kSpeed = 5 * kRowHeight;
    const Ref<CustomScrollView> list = Get<CustomScrollView>();
    // Up reads as positive and lowers the offset, towards the first row. Multiplying by the
    // frame's time keeps the speed the same at any frame rate: five rows, or 12 units, a second
    // for a reading of 1.
    if (const float up = input::Arrows().y; up != 0) list->ScrollTo(list->offset() - up * kSpeed * DeltaTime());
  }
};

void AddRow(Ref<CustomScrollView> list, const FeedbackObject& item) {
  const Ref<Object> row = NewObject(list->content, "ReviewRow", list->NextPlace(kRowHeight));
  // 0.2 lower than the row's 2.4, which leaves a gap between one row's panel and the next.
  AddPanel(row, {-0.3, 0}, {kListSize.x - 0.8f, kRowHeight - 0.2f}, kit::kCalm.Lighter(0.6f), 0.4f);
  for (const Column& column : kColumns) {
    AddLabel(row, item.*column.text, {column.x, 0},
             {.size = 8, .colour = column.colour, .box = {column.width, kRowHeight - 0.3f}});
  }
}

}  // namespace

void ShowFeedback(const std::vector<FeedbackObject>& feedback) {
  const Ref<Object> screen = kit::Overlay({}, "Review");
  const Ref<Panel> card = kit::Card(screen, kStageCentre, {30.4, 16.8});
  AddLabel(card, AppText("Let's look at these again"), {0, 7.1}, {.size = 11});
  for (const Column& column : kColumns) {
    AddLabel(card, AppText(column.heading), {column.x, 5.1}, {.size = 7.5f, .colour = column.colour});
  }
  const Ref<CustomScrollView> list = kit::ScrollList(card, {0, -1.7}, kListSize);
  for (const FeedbackObject& item : feedback) AddRow(list, item);
  list->Add<ArrowScrolling>();
  const Ref<GenericMenus> close = kit::IconButton(card, {13.8, 7.1}, "CloseReview", "close", kit::kStop);
  close->OnTap([screen] { Destroy(screen); })->hotkey = "escape";
}

void AddReviewButton(Ref<Node> parent, Vec2 position, const std::vector<FeedbackObject>& feedback) {
  if (feedback.empty()) return;
  // The button keeps its own copy of the answers, so the list can be opened whatever becomes of
  // the caller's vector.
  PressWithReturn(PageButton(parent, position, "Review", kit::kCalm)->OnTap([feedback] { ShowFeedback(feedback); }));
}

}  // namespace vorby::exams
