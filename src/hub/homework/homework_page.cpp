/*
 * Runs the homework tab: Build makes the list, filters and buttons once, and ArrangeHomework then
 * lays out the cards from the save object's list each time a filter, the clock or a message asks
 * for it. Before drawing, it marks each homework with whether a game can play it, since the cards
 * read that mark. A tap on Play passes through PlayGame, which looks the homework up, asks for its
 * PIN if it has one, and hands it to LaunchHomework.
 */
#include "hub/homework/homework_page.h"

#include "app/code_entry.h"
#include "engine/core/numbers.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/widgets/dropdown.h"
#include "framework/widgets/scroll_view.h"
#include "hub/alerts.h"
#include "hub/homework/assessment_type.h"
#include "hub/homework/card.h"
#include "hub/homework/routes.h"
#include "hub/homework/workout.h"
#include "hub/organiser.h"
#include "hub/pages.h"
#include "service/fetch_state.h"
#include "service/notices.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

// A card is 3.1 high, so this leaves a gap of 0.4 between neighbours.
constexpr float kCardPitch = 3.5f;
constexpr float kClearOfBar = -0.3f;
constexpr float kFiltersY = 14.7f;
constexpr Vec2 kListSize{23.6, 10.6};
constexpr float kFilterHeight = 1.6f;
constexpr int kMonths = 12;

/// A filter's choice on one line, from its left end to its arrow, smaller where a language's words are long.
void OneLine(Ref<GenericDropdown> filter, Vec2 size) {
  // For the months filter, 7.1 wide, the text gets 7.1 - 1.3 - 0.35 = 5.45 and its middle moves to
  // -0.475. It then starts 0.35 inside the left end and stops 1.3 before the right one.
  constexpr float kRoomForArrow = 1.3f, kInset = 0.35f;
  const Ref<Label> label = filter->button->label;
  label->wrap = false;
  label->box.x = size.x - kRoomForArrow - kInset;
  label->SetLocalPosition({(kInset - kRoomForArrow) / 2, label->localPosition().y});
}

// "All Months" takes index 0, which is kAll, so each later index is the month's own number and
// SelectMonth can use it as it is.
std::vector<std::string> MonthEntries() {
  std::vector<std::string> entries = {AppText("All Months")};
  for (int month = 1; month <= kMonths; ++month) entries.push_back(MonthText(month));
  return entries;
}

/// Clash battles have a tab of their own, and a worksheet is opened only by its code.
bool HasCard(const Homework& homework) {
  return !AssessmentType(homework.assessment_type).IsClash() && homework.code.empty();
}

// There is at least one line in every case, so the popup is not left blank.
std::vector<std::string> TopicLines(const Homework& homework) {
  if (!homework.custom_list.empty()) return {AppText("Custom Homework")};
  std::vector<std::string> lines;
  for (const HwTopic& topic : homework.topics) lines.push_back("• " + topic.name);
  if (lines.empty()) lines.push_back(AppText("This one chooses its own questions."));
  return lines;
}

// Finds the earliest moment still ahead at which the cards should change. A battle that has begun
// counts by its end and everything else by its start, and moments already past are passed over.
// With homework starting on Wednesday and a running battle that ends on Tuesday evening, the
// answer is Tuesday evening. It is empty when nothing lies ahead.
std::optional<DateTime> NextChange(const HomeworkList& list, DateTime now) {
  std::optional<DateTime> next;
  for (const auto& homework : list) {
    const bool battleBegun = homework->startDate <= now && AssessmentType(homework->assessment_type).IsClash();
    const DateTime change = battleBegun ? homework->dueDate : homework->startDate;
    if (now < change && (!next || change < *next)) next = change;
  }
  return next;
}

// The component is added to `owner`, while all that it draws goes under `view`.
const PageEntry kPage({.tab = Tab::Homework,
                       .title = "Homework",
                       .icon = "stock/backpack",
                       .build = [](Ref<Object> owner, Ref<Object> view) { owner->Add<ZavadHomework>()->Build(view); },
                       .badge = HomeworkAlert,
                       .holdsGames = ImportantHomeworkHold});

}  // namespace

void ZavadHomework::Build(Ref<Object> view) {
  ZavadSave& save = *ZavadSave::save;
  // The last homework launched left its choices in the save object. They are cleared here because
  // a new plan starts from a copy of those choices and joins some flags with |=, which can turn a
  // flag on but not off.
  save.MTCDisableSubmit = save.MTCNextQuestion = save.useCustomQuestions = false;
  save.useHWID.clear();

  list_ = kit::ScrollList(view, {12.2, 8.3}, kListSize);
  list_->SetName("HomeworkList");
  emptyNotice_ = kit::Sign(view, {14, 9}, {12, 4}, "");
  kit::Vorby(emptyNotice_, {-8.8, -3}, 5.5f);
  DailyWorkout::Create(view, {27.9, 9.3}, {7.2, 12.4});
  const Ref<Object> topRow = NewObject(view, "TopRow");
  AddButtons(topRow);
  AddFilters(topRow);
  // On a taller screen the list shows more homework, under the filters at the top.
  OnPageHeight(view, [list = list_, topRow](float extra) {
    list->SetSize(kListSize + Vec2{0, extra});
    // The list grows about its middle, so its top rises by half the gain: with `extra` at 4 it
    // becomes 14.6 high and the filters move up by 2.
    topRow->SetLocalPosition({0, extra / 2});
  });

  // Build does not wait for the answer, so the cards laid out next come from the list already
  // held.
  save.UpdateHomework();
  ArrangeHomework();
}

void ZavadHomework::AddFilters(Ref<Node> view) {
  const Ref<ZavadHomework> self = this;
  constexpr Vec2 kMonthsSize{7.1, kFilterHeight}, kSubjectsSize{7.6, kFilterHeight};
  const auto months = kit::Dropdown(view, {4.15, kFiltersY}, kMonthsSize, MonthEntries());
  OneLine(months, kMonthsSize);
  // A filter that is chosen wears a ring until its first entry, all of them, is chosen again.
  months->onSelect = [self, months](int month) {
    months->button->SetToggled(month != kAll);
    self->SelectMonth(month);
  };

  std::vector<std::string> names = {AppText("All Subjects")};
  // Runs in step with `names`: the dropdown gives back an index, and the same index here is the
  // galaxy id to filter by. An app that is skipped must be left out of both.
  std::vector<int> galaxyIds = {kAll};
  for (const ZavadApp& app : ZavadSave::save->allAppInfo) {
    if (app.shortName.empty()) continue;
    names.push_back(AppText(app.shortName));
    galaxyIds.push_back(ParseInt(app.backendID).value_or(kAll));
  }
  const auto subjects = kit::Dropdown(view, {11.7, kFiltersY}, kSubjectsSize, names);
  OneLine(subjects, kSubjectsSize);
  subjects->onSelect = [self, subjects, galaxyIds](int index) {
    subjects->button->SetToggled(index != 0);
    self->SelectSubject(galaxyIds.at(index));
  };
}

void ZavadHomework::AddButtons(Ref<Node> view) {
  const kit::ButtonStyle style{.size = {5.8, kFilterHeight},
                               .colour = kit::kAttention,
                               .icon = "stock/memo",
                               .fontSize = 7,
                               .name = "Worksheet"};
  kit::Button(view, {18.6, kFiltersY}, AppText("Worksheet"), style)
      ->OnTap(app::CodeEntry(this), &app::CodeInputScreen::OpenBox);
  kit::IconButton(view, {22.5, kFiltersY}, "Refresh", "restart", kit::kCalm, kFilterHeight)
      ->OnTap(this, &ZavadHomework::RefreshHomework);
}

Routine ZavadHomework::RefreshHomework() {
  co_await ZavadSave::save->UpdateHomework();
  // The update hands back no result here, so its outcome is read from the listing's state, and
  // that must wait until the update has ended.
  if (StateOf(Listing::Homework) == FetchState::Failed) co_await notices::ReportFailure();
}

void ZavadHomework::SelectMonth(int month) {
  monthFilter_ = month;
  ArrangeHomework();
}

void ZavadHomework::SelectSubject(int galaxyId) {
  subjectFilter_ = galaxyId;
  ArrangeHomework();
}

// A homework counts for the month it starts in and the month it is due in, so one from 28 March to
// 4 April shows under both. The year plays no part. Both filters must agree, and one left at kAll
// lets everything through.
bool ZavadHomework::PassesFilters(const Homework& homework) const {
  const bool inMonth = homework.startDate.month() == monthFilter_ || homework.dueDate.month() == monthFilter_;
  return (monthFilter_ == kAll || inMonth) && (subjectFilter_ == kAll || homework.galaxy_id == subjectFilter_);
}

void ZavadHomework::Update() {
  // ArrangeHomework sets nextChange_ to a later moment or empties it, so each change causes one
  // new layout and not one on every update.
  if (nextChange_ && *nextChange_ <= DateTime::Now()) ArrangeHomework();
}

void ZavadHomework::ArrangeHomework() {
  ZavadSave& save = *ZavadSave::save;
  // Done for the whole list, filtered out or not, and before the cards are built, as each card
  // picks its colours and buttons by this mark.
  for (const auto& homework : save.currentHomework) homework->unavailable = !CanLaunch(*homework);
  nextChange_ = NextChange(save.currentHomework, DateTime::Now());
  save.RecalculateUnfinished();

  list_->Clear();
  bool anySet = false, anyShown = false;
  for (const auto& homework : save.currentHomework) {
    // Noted before the filters have their say, so that the empty notice can tell a pupil with no
    // homework from one whose filters hide it all.
    anySet |= HasCard(*homework);
    if (!HasCard(*homework) || !PassesFilters(*homework)) continue;
    anyShown = true;
    // Play carries just the id and looks the homework up again when tapped, as the list may have
    // been fetched anew by then. The topics popup shares ownership of the record instead, so it
    // can still show it.
    AddHomeworkCard(list_->content, list_->NextPlace(kCardPitch) + Vec2{kClearOfBar, 0.1}, *homework,
                    {.play = Call(this, &ZavadHomework::PlayGame, std::to_string(homework->id)),
                     .showTopics = Call(this, &ZavadHomework::ShowTopics, homework)});
  }
  emptyNotice_->text =
      AppText(anySet ? "There is no homework for that month and subject." : "You have no homework just now.");
  emptyNotice_->SetActive(!anyShown);
}

void ZavadHomework::ShowTopics(std::shared_ptr<Homework> homework) {
  constexpr Vec2 kLineSize{15, 1.3};
  constexpr float kLinePitch = 1.5f, kMostLinesShown = 5, kTitleAndButtonRoom = 6.2f;
  const std::vector<std::string> lines = TopicLines(*homework);
  // The list grows with its lines up to five and scrolls beyond that. Three lines make it 4.5 high
  // in a popup of 10.7, and eight make it 7.5 in a popup of 13.7.
  const float height = std::min<float>(lines.size(), kMostLinesShown) * kLinePitch;
  const kit::Dialog popup = kit::Popup(this, "TopicsPopup", AppText("Topics"), {18, height + kTitleAndButtonRoom});
  const Ref<CustomScrollView> list = kit::ScrollList(popup.card, {0, 0.3}, {16.4, height});
  for (const std::string& line : lines) {
    const Ref<Panel> band = AddPanel(list->content, list->NextPlace(kLinePitch), kLineSize, kit::kCalm, 0.4f);
    AddLabel(band, line, {}, {.size = 7.5f, .box = kLineSize - Vec2{1, 0}, .align = Align::Left})->tags = false;
  }
  kit::Button(popup.card, {0, -height / 2 - 1.4f}, AppText("Close"),
              {.size = {6, 1.9}, .colour = kit::kGo, .name = "Close"})
      ->OnTap([root = popup.root] { Destroy(root); });
}

void ZavadHomework::PlayGame(const std::string& id) {
  const std::shared_ptr<Homework> homework = ZavadSave::save->GetHomeworkFromID(id);
  const Ref<HubOrganiser> hub = HubOrganiser::Current();
  // Comes first, so the popup goes away whether the game starts, the PIN box opens or the id is
  // unknown.
  hub->HideRequestPopupImmediate();
  if (!homework) {
    log::Warning("PlayGame: Homework with ID {} not found in currentHomework list. Cannot play.", id);
  } else if (!homework->pin.empty() && hub->pinBox->inputCode != homework->pin) {
    // The game does not start on this call. It takes another call, made once the box's code equals
    // the PIN.
    hub->pinBox->OpenBox(homework);
  } else {
    LaunchHomework(*homework);
  }
}

void ZavadHomework::ListMessages(Messages& messages) const {
  // These strings are what a sender must use, so renaming a method here does not rename its
  // message.
  messages.Add("ArrangeHomework", &ZavadHomework::ArrangeHomework);
  messages.Add("PlayGame", &ZavadHomework::PlayGame);
}

}  // namespace vorby::hub
