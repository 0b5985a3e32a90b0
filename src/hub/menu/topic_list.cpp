/*
 * Lets the pupil pick a level and then topics in it, and keeps the play button and the app's topic
 * holder in step with the choice. The ticks in items_ are the source: taps change them, then
 * SortList rebuilds selectedTopics_ from them, hands the keys to the holder and has ShowSelection
 * redraw. Setup must come first, since the other methods use the widgets that it makes. OpenTopic
 * rebuilds the rows for one level, while items_ keeps the topics of all levels, so ticks can
 * outlast a change of level.
 */
#include "hub/menu/topic_list.h"

#include <algorithm>

#include "framework/effects/generic_pulse.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "hub/menu/learn_picker.h"
#include "hub/menu/lines.h"
#include "hub/menu/tiles.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "topics/common/stored_values.h"

namespace vorby::menu {
namespace {

using Purpose = GenericSelectedTopics::Purpose;

constexpr Vec2 kFirstLevel{3.2, 14.3}, kLevelStep{4.7, -2.5}, kLevelSize{4.4, 2.2};
constexpr Vec2 kCardCentre{20.9, 9.35}, kCardSize{20.2, 12.1};
constexpr float kRowHeight = 1.75f, kRowWidth = 18.4f;
/// The phonics learn game skips from level 2 to this one.
constexpr int kLevelAfterSkipped = 5;

int AbilityLevel() { return ZavadSave::save->CurrentApp().abilityLevel; }

bool IsSkipped(int level, Purpose purpose) {
  return purpose == Purpose::Learn && ZavadSave::save->currentApp == kPhonicsApp && (level == 3 || level == 4);
}

/// The level that is open at first.
int OwnLevel(Purpose purpose) {
  // The clamp gives a pupil whose ability lies outside the range a level that exists: ability 0
  // opens level 1.
  const int level = std::clamp(AbilityLevel(), 1, topics::kLevels);
  return IsSkipped(level, purpose) ? kLevelAfterSkipped : level;
}

/// Why a level cannot be opened; empty when it can.
std::string WhyClosed(int level, Purpose purpose) {
  if (IsSkipped(level, purpose)) return AppText(TextManager::GetText(line::kLevelNotLearnt));
  // The own level is tested by itself because skipping can put it two away from the ability: a
  // phonics learner of ability 3 starts at level 5, and may also open level 2, while 3 and 4 stay
  // closed.
  if (level == OwnLevel(purpose) || std::abs(level - AbilityLevel()) <= 1) return "";
  return AppText(TextManager::GetText(level > AbilityLevel() ? line::kLevelTooHigh : line::kLevelTooLow));
}

Ref<GenericMenus> TickRow(Ref<Node> parent, Vec2 centre, float width, std::string text, std::function<bool()> ticked) {
  const auto button = hub::TickButton(parent, centre, {width, kRowHeight - 0.15f}, std::move(text), std::move(ticked));
  // Left-aligned a little nearer the tick box, the words keep a margin from the row's right edge, to which a long
  // translation shrinks.
  constexpr float kNearer = 0.2f, kRightMargin = 0.3f;
  button->label->fontSize = 7.5f;
  button->label->align = Align::Left;
  button->label->box.x -= kRightMargin;
  button->label->Move({kNearer - kRightMargin / 2, 0});
  return button;
}

Colour ColourFor(bool ticked) { return ticked ? kit::kAttention : kit::kCalm; }

std::string CountInWords(size_t count, Purpose purpose) {
  if (count > 0) return AppCount("{} {one:topic|other:topics} chosen", static_cast<int>(count));
  if (purpose == Purpose::Duel) return AppCount("Choose 1 to {} topics", GenericSelectedTopics::kMostDuelTopics);
  return AppText(purpose == Purpose::Learn ? "Choose a topic" : "Choose your topics");
}

}  // namespace

void GenericSelectedTopics::Setup(Purpose purpose, std::function<void()> play) {
  purpose_ = purpose;
  play_ = std::move(play);
  for (const topics::Topic& topic : topics::GenericGetZavadText::Current()->Topics()) {
    // Extra topics are left out of learning. The rows refer to items_ by index, so its order must
    // not change once they are built.
    if (!topic.extra || purpose != Purpose::Learn) items_.push_back({.topic = topic});
  }
  AddLevelButtons();

  const Ref<Panel> card = kit::Card(this, kCardCentre, kCardSize);
  listTitle_ = AddLabel(card, "", {-9.2, 4.9}, {.size = 10, .align = Align::Left, .name = "OpenLevel"});
  selectAll_ = TickRow(card, {6.4, 4.9}, 5.3f, "Select all",
                       [list = Ref<GenericSelectedTopics>(this)] { return list->AllSelected(); });
  // Learning takes a single topic, so there the button is hidden. It still exists, as
  // ShowSelection colours it whatever the purpose.
  selectAll_->OnTap(this, &GenericSelectedTopics::SelectAll)->SetActive(purpose != Purpose::Learn);
  list_ = kit::ScrollList(card, {0, -0.95}, {kCardSize.x - 0.5f, 9.6});

  count_ = AddLabel(kit::Pill(this, {16.8, 1.6}, {12, 1.7}), "", {}, {.colour = kWhite, .name = "Count"});
  playButton_ = AddPlayButton(this, AppText(purpose == Purpose::Duel ? "Challenge" : "Play"));
  playButton_->OnTap(this, &GenericSelectedTopics::Play)->Add<GenericPulse>()->pulse = false;
  // This comes last because it reaches the level buttons, the list, the count and the play button,
  // by way of SortList and ShowSelection.
  OpenTopic(OwnLevel(purpose));
}

void GenericSelectedTopics::AddLevelButtons() {
  for (int level = 1; level <= topics::kLevels; ++level) {
    const int slot = level - 1;
    // Two levels to a row, by whole-number division: level 4 is slot 3, so it stands one step
    // right and one step down, at {7.9, 11.8}.
    const Vec2 place = kFirstLevel + Vec2{slot % 2 * kLevelStep.x, slot / 2 * kLevelStep.y};
    const std::string name = fmt::format("Level {}", level);
    const auto button =
        kit::Button(this, place, AppText("Level {}", std::to_string(level)), {.size = kLevelSize, .name = name});
    // Closed levels are stored too, so that level n is at index n - 1, as OpenTopic expects.
    levelButtons_.push_back(button->OnTap(this, &GenericSelectedTopics::OpenTopic, level));
    const std::string reason = WhyClosed(level, purpose_);
    if (reason.empty()) continue;
    AddSprite(this, "stock/locked", place + Vec2{1.85, 0.8}, 0.95f);
    button->DisableButton(reason);
  }
}

void GenericSelectedTopics::AddTopicButton(int index) {
  GenericTopic& item = items_[index];
  // Looks the item up by its index each time it is asked, so the tick follows the current state
  // without being told of changes.
  const auto ticked = [list = Ref<GenericSelectedTopics>(this), index] { return list->items_[index].selected; };
  item.button = TickRow(list_->content, list_->NextPlace(kRowHeight) - Vec2{0.2, 0}, kRowWidth,
                        TopicText(item.topic.name), ticked);
  item.button->OnTap(this, &GenericSelectedTopics::Pressed, index);
}

void GenericSelectedTopics::OpenTopic(int level) {
  // A duel keeps to one level, so changing level drops its ticks. In practice and learning they
  // stay, even though their rows are gone.
  if (purpose_ == Purpose::Duel) UnselectEverything();
  openLevel_ = level;
  listTitle_->text = AppText("Level {} topics", std::to_string(level));
  for (int other = 1; other <= topics::kLevels; ++other) {
    levelButtons_[other - 1]->SetToggled(other == level);
    levelButtons_[other - 1]->SetColour(other == level ? kit::kAttention : kit::kPaper);
  }
  list_->Clear();
  for (int i = 0; i < std::ssize(items_); ++i) {
    // Clear has taken the old rows away, so their references go too. ShowSelection skips items
    // that have no button.
    items_[i].button = {};
    if (items_[i].topic.level == level) AddTopicButton(i);
  }
  SortList();
}

void GenericSelectedTopics::Pressed(int index) {
  GenericTopic& item = items_[index];
  // A second tap takes the tick off, in learning as well, which can leave no topic chosen and the
  // play button disabled.
  if (item.selected) {
    item.selected = false;
  } else {
    Select(item);
  }
  SortList();
}

void GenericSelectedTopics::Select(GenericTopic& item) {
  // Clearing first makes the new topic replace the old one, wherever in the levels that was.
  if (purpose_ == Purpose::Learn) UnselectEverything();
  const auto chosen = std::count_if(items_.begin(), items_.end(), [](const GenericTopic& i) { return i.selected; });
  // The count is taken before this item is added: with 4 chosen a fifth is accepted, and with 5 a
  // further tap changes nothing.
  if (purpose_ != Purpose::Duel || chosen < kMostDuelTopics) item.selected = true;
}

void GenericSelectedTopics::UnselectEverything() {
  for (GenericTopic& item : items_) item.selected = false;
}

bool GenericSelectedTopics::AllSelected() const {
  // A full duel counts as all selected even if the level has more topics. With 8 topics, the first
  // tap on "Select all" ticks five and the next clears them, where otherwise it would try in vain
  // to add more.
  if (purpose_ == Purpose::Duel && std::ssize(selectedTopics_) == kMostDuelTopics) return true;
  return std::all_of(items_.begin(), items_.end(),
                     [this](const GenericTopic& item) { return item.topic.level != openLevel_ || item.selected; });
}

void GenericSelectedTopics::SelectAll() {
  // Decided once, before the loop changes the ticks that AllSelected reads. Topics of other levels
  // are left as they are.
  const bool selecting = !AllSelected();
  for (GenericTopic& item : items_) {
    if (item.topic.level != openLevel_) continue;
    if (selecting) {
      Select(item);
    } else {
      item.selected = false;
    }
  }
  SortList();
}

void GenericSelectedTopics::SortList() {
  // Noted before the list is emptied, so that the play button pulses when the first topic is
  // chosen and not at each further one.
  const bool hadNone = selectedTopics_.empty();
  selectedTopics_.clear();
  // Going through items_ gives the keys in the sheet's order, whatever order they were tapped in.
  for (const GenericTopic& item : items_) {
    if (item.selected) selectedTopics_.push_back(item.topic.key);
  }
  topics::GenericGetZavadText::Current()->FillSelected(selectedTopics_);
  if (!selectedTopics_.empty()) {
    if (hadNone) playButton_->Get<GenericPulse>()->PulseOnce();
    if (purpose_ == Purpose::Learn) SetLearnTopic(selectedTopics_.front(), playButton_);
  }
  ShowSelection();
}

void GenericSelectedTopics::ShowSelection() {
  for (const GenericTopic& item : items_) {
    if (item.button) item.button->SetColour(ColourFor(item.selected));
  }
  selectAll_->SetColour(ColourFor(AllSelected()));
  count_->text = CountInWords(selectedTopics_.size(), purpose_);
  if (selectedTopics_.empty()) return playButton_->DisableButton(AppText("Choose a topic first."));
  playButton_->EnableButton();
}

void GenericSelectedTopics::SelectDuelTopics(std::vector<std::string> keys) {
  // Sets the keys without touching the ticks in items_, so a later SortList replaces them with
  // whatever is ticked.
  selectedTopics_ = std::move(keys);
  topics::GenericGetZavadText::Current()->FillSelected(selectedTopics_);
}

void GenericSelectedTopics::Play() {
  // The menu's lists share one holder, which another of them may have filled since.
  SortList();
  play_();
}

}  // namespace vorby::menu
