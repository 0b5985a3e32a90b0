/*
 * Draws one homework as a card, with its picture and title, and below them either dates, results
 * and buttons or a greyed notice. Summarise supplies the title, results and grade. The start date,
 * `unavailable` and that grade then settle the colours, and which of AddDetails, AddNotice and
 * AddButtons run. `unavailable` is read here and not worked out, so it must be up to date before
 * the card is built. Nothing here redraws a card, so a later change shows when the list is laid
 * out again.
 */
#include "hub/homework/card.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "hub/homework/summary.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

// The narrower title runs from -8.2 to 3.5, just short of the Topics button, whose left end is at
// 5.0 - 2.8 / 2 = 3.6.
constexpr float kTextLeft = -8.2f, kTitleWidth = 11.7f;
/// For a card that has only its Play button.
constexpr float kWideTitleWidth = 15.1f;
constexpr float kButtonHeight = 1.9f;

struct Look {
  Colour background, title, details;
};
constexpr Look kPlain{kit::kPaper, kit::kInk, kit::kSoftText};
constexpr Look kGood{Hex(0xC8F5DF), Hex(0x094D3C), kit::kInk};
constexpr Look kUrgent{Hex(0xFFDEDA), Hex(0xA81F2D), kit::kInk};
constexpr Look kHalfWay{Hex(0x2A63C4), kWhite, kWhite};
constexpr Look kUnready{Hex(0xE6E6E6), Hex(0x666666), Hex(0x666666)};

// Importance counts only until the homework is tried: an important one with a good grade turns
// green, and a weak grade is red whether it is important or not.
Look LookOf(const Homework& homework, Grade grade) {
  switch (grade) {
    case Grade::Good:
      return kGood;
    case Grade::Weak:
      return kUrgent;
    case Grade::Middling:
    case Grade::Incomplete:
      return kHalfWay;
    case Grade::NotTried:
      break;
  }
  return homework.important ? kUrgent : kPlain;
}

void AddDetails(Ref<Node> card, const Homework& homework, const std::string& results, Colour ink) {
  const auto addLine = [&](const char* name, const std::string& text, float y) {
    AddLabel(card, text, {kTextLeft, y},
             {.size = 6.2f, .colour = ink, .align = Align::Left, .bold = false, .name = name});
  };
  addLine("Dates", AppText("Start: {} | Due: {}", {DayText(homework.startDate), DayText(homework.dueDate)}), -0.35f);
  addLine("Results", results, -1.05f);
  // Due in 20 hours earns the badge and due in 30 hours does not. Homework that is already overdue
  // keeps it.
  if (DateTime::Now().AddDays(1) < homework.dueDate) return;
  // On the subject's picture, as a badge, where it is clear of the dates however long they are written.
  const Ref<Panel> marker = AddOval(card, {-9.1, 0.92}, {1.15, 1.15}, kit::kStopText);
  marker->SetName("DueSoon");
  marker->borderWidth = 0.08f;
  marker->borderColour = kWhite;
  AddSprite(marker, "art/ui/clock", {}, 0.85f);
}

/// In place of both buttons, for homework that cannot be played now.
void AddNotice(Ref<Node> card, std::string text, std::string reason) {
  kit::Button(card, {7.6, 0.1}, std::move(text), {.size = {6.6, kButtonHeight}, .fontSize = 6, .name = "Play"})
      ->DisableButton(AppText(reason));
  card->SetGrey(true);
}

void AddButtons(Ref<Node> card, const Homework& homework, Grade grade, const CardActions& actions) {
  const kit::ButtonStyle style{
      .size = {4.3, kButtonHeight}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 7, .name = "Play"};
  const auto play = kit::Button(card, {8.75, 0.1}, AppText("Play"), style)->OnTap(actions.play);
  // An assessment has no Topics button. Any grade but NotTried locks its Play button, even when
  // the attempts were left incomplete.
  if (homework.galaxy_id != galaxy::kAssessments) {
    kit::Button(card, {5.0, 0.1}, AppText("Topics"),
                {.size = {2.8, kButtonHeight}, .colour = kit::kCalm, .fontSize = 6, .name = "Topics"})
        ->OnTap(actions.showTopics);
  } else if (grade != Grade::NotTried) {
    play->DisableButton(AppText("This homework can only be completed once."));
  }
}

}  // namespace

void AddHomeworkCard(Ref<Node> parent, Vec2 centre, const Homework& homework, const CardActions& actions) {
  const ZavadApp* app = ZavadSave::save->AppOfGalaxy(homework.galaxy_id);
  const HomeworkSummary summary = Summarise(homework, app ? app->fullAppName : "");
  const bool started = homework.startDate <= DateTime::Now();
  const Look look = started && !homework.unavailable ? LookOf(homework, summary.grade) : kUnready;

  const Ref<Panel> card = kit::Card(parent, centre, kCardSize, look.background);
  card->SetName(fmt::format("Homework {}", homework.id));
  AddSprite(AddOval(card, {-9.8, 0}, {2.4, 2.4}, kWhite), app ? app->appIcon : "stock/backpack", {}, 1.6f);
  const bool playOnly = started && !homework.unavailable && homework.galaxy_id == galaxy::kAssessments;
  const float titleWidth = playOnly ? kWideTitleWidth : kTitleWidth;
  const LabelStyle titleStyle{
      .size = 7.5f, .colour = look.title, .box = {titleWidth, 1.3}, .align = Align::Left, .name = "Title"};
  // The label is placed by its middle, so half its width is added to keep the left end at
  // kTextLeft for both widths. Before the start there are no details below, and the title moves
  // down to the card's middle.
  const Ref<Label> title = AddLabel(card, summary.title, {kTextLeft + titleWidth / 2, started ? 0.72f : 0}, titleStyle);
  title->tags = false;
  title->lineSpacing = 0.8f;

  // This comes before the check for `unavailable`, so homework that is both shows its start date.
  if (!started) {
    return AddNotice(card, AppText("Starts on {}", DayText(homework.startDate)), "Homework has not started yet.");
  }
  AddDetails(card, homework, summary.results, look.details);
  if (homework.unavailable) {
    return AddNotice(card, AppText("Unavailable"), "This homework cannot be played here. Tell your teacher.");
  }
  AddButtons(card, homework, summary.grade, actions);
}

}  // namespace vorby::hub
