// How well the pupil has done in each topic of a subject.
#include <algorithm>

#include "engine/core/numbers.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "hub/games/views.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/common/question_bank.h"

namespace vorby::hub {
namespace {

constexpr float kRowWidth = kInnerWidth - 0.8f;
constexpr Vec2 kDividerSize{kRowWidth, 1.5};
constexpr float kRowX = -0.3f;
constexpr float kDividerPitch = 1.65f;
constexpr float kTopicPitch = 1.5f;

Ref<Object> TopicRow(Ref<Node> parent, const TopicStat& topic) {
  const Ref<Object> row = NewObject(parent, topic.topic_key);
  AddLabel(row, topic.name, {-2.6, 0}, {.size = 6, .box = {7.4, kTopicPitch}, .align = Align::Left, .bold = false})
      ->lineSpacing = 0.85f;
  // A topic that was never asked keeps just its name, which also keeps the division below from
  // having a zero divisor.
  if (topic.num_asked <= 0) return row;
  // The bar, its colour and the text share this one rounded number, so they cannot disagree: 2
  // right of 3 gives 67 in all three.
  const int percent = RoundHalfEven(100.0 * topic.num_correct / topic.num_asked);
  kit::Bar(row, {2.9, 0}, {3.2, 0.5}, GradeColour(percent))->SetShare(percent / 100.f);
  AddLabel(row, fmt::format("{}%", percent), {6.5, 0}, {.size = 6.5f, .align = Align::Right});
  return row;
}

/// A plain band, since it has nothing to fold.
Ref<Panel> UnplayedLevel(Ref<Node> parent, int level) {
  const Ref<Panel> band = AddPanel(parent, {}, kDividerSize, kPaleBand, 0.5f);
  AddLabel(band, AppText("Level {}", std::to_string(level)), {}, {.size = 7, .colour = kit::kSoftText});
  AddLabel(band, AppText("Not played"), {kRowWidth / 2 - 0.5f, 0},
           {.size = 6.2f, .colour = kit::kSoftText, .align = Align::Right, .bold = false});
  return band;
}

/// A list of levels, each of which folds its topics away when tapped.
class StatisticsList : public Component {
 public:
  void AddLevel(int level, const std::vector<TopicStat>& topics) {
    // Needs a CustomScrollView on the same object, which is why ShowStatistics() adds this
    // component to the scroll view itself.
    const Ref<Object> content = Get<CustomScrollView>()->content;
    // This section has no arrow and no rows. Arrange() checks for the missing arrow before turning
    // it.
    if (topics.empty()) return sections_.push_back({.divider = UnplayedLevel(content, level)});
    const Ref<GenericMenus> divider = kit::Button(content, {}, AppText("Level {}", std::to_string(level)),
                                                  {.size = kDividerSize, .colour = kit::kCalm, .fontSize = 7});
    // The size before the push is the index that this section is about to get. An index stays
    // right when the vector grows, where a pointer to the section would not.
    divider->OnTap(this, &StatisticsList::DropdownTopic, sections_.size());
    Section section{divider, AddSprite(divider->face, "art/ui/down", {kRowWidth / 2 - 0.9f, 0}, 0.8f)};
    section.arrow->colour = kit::kInk;
    for (const TopicStat& topic : topics) section.rows.push_back(TopicRow(content, topic));
    sections_.push_back(std::move(section));
  }

  // Works out each position from the top, so it has to run after the last AddLevel() and again
  // after each fold.
  void Arrange() {
    float length = 0;
    const auto place = [&length](Ref<Node> item, float pitch) {
      // Positions are middles, hence the half pitch. The first divider lies at -0.825, and a topic
      // right below it at -(1.65 + 0.75) = -2.4.
      item->SetLocalPosition({kRowX, -length - pitch / 2});
      length += pitch;
    };
    for (const Section& section : sections_) {
      place(section.divider, kDividerPitch);
      if (section.arrow) section.arrow->SetLocalAngle(section.folded ? 90 : 0);
      for (const Ref<Object>& row : section.rows) {
        // Folded rows are switched off and add no length, so the levels beneath move up to fill
        // their room.
        row->SetActive(!section.folded);
        if (!section.folded) place(row, kTopicPitch);
      }
    }
    Get<CustomScrollView>()->SetLength(length);
  }

 private:
  struct Section {
    Ref<Node> divider;
    Ref<Sprite> arrow;
    std::vector<Ref<Object>> rows;
    bool folded = false;
  };

  void DropdownTopic(size_t index) {
    sections_[index].folded = !sections_[index].folded;
    Arrange();
  }

  std::vector<Section> sections_;
};

/// The service gives a topic's key for its name unless the school has named it, so the sheet's name is used then.
std::vector<TopicStat> WithSheetNames(std::vector<TopicStat> stats, const ZavadApp& app) {
  // `stats` is a copy, so the names filled in here are for display and the save object keeps its
  // own.
  const topics::Subject* subject = topics::FindSubject(app.id);
  // Without a matching subject there is no sheet to take names from, and the statistics go back as
  // they came.
  if (!subject) return stats;
  for (const topics::Topic& topic : topics::QuestionBank::Of(*subject).Topics()) {
    for (TopicStat& stat : stats) {
      if (stat.name == stat.topic_key && stat.topic_key == topic.key) stat.name = topic.name;
    }
  }
  return stats;
}

}  // namespace

void ShowStatistics(Ref<Node> parent, const ZavadApp& app) {
  // Names are filled in first because StatsByLevel() copies each statistic into its level.
  const auto levels = StatsByLevel(app, WithSheetNames(ZavadSave::save->topicStats, app), ZavadSave::save->workingIDs);
  // Serves twice: reaching the end means that no level has a topic to show, and otherwise it gives
  // the place to scroll to.
  const auto firstPlayed = std::find_if(levels.begin(), levels.end(), [](const auto& level) { return !level.empty(); });
  if (firstPlayed == levels.end()) {
    return ShowEmptyListing(parent, Listing::TopicStats, "Play some topics, and your scores will show here.");
  }

  const Ref<CustomScrollView> scroll = kit::ScrollList(parent, {0.2, -0.8}, {kInnerWidth + 0.2f, 10.2});
  const auto list = scroll->Add<StatisticsList>();
  for (int level = 1; level <= kTopicLevels; ++level) list->AddLevel(level, levels[level - 1]);
  list->Arrange();
  // Levels before the first played one are plain bands of one pitch each, so counting them gives
  // the distance: if level 4 is the first, 3 * 1.65 = 4.95. It follows Arrange(), which sets the
  // list's length.
  scroll->ScrollTo(static_cast<float>(firstPlayed - levels.begin()) * kDividerPitch);
}

}  // namespace vorby::hub
