// The rows that distance signs stand in over a line of targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/inspection.h"
#include "pilot/pilot.h"
#include "story/common/catapult.h"

namespace vorby::story {
namespace {

constexpr float kGap = 0.4f;

/// Two signs crowd each other when they are in the same row or rows next to each other and less than the gap apart.
void ExpectNoneCrowd(const std::vector<SignSpan>& spans, const std::vector<int>& rows) {
  for (int i = 0; i < std::ssize(spans); ++i) {
    for (int j = i + 1; j < std::ssize(spans); ++j) {
      if (std::abs(rows[i] - rows[j]) > 1) continue;
      const float clear = std::abs(spans[i].middle - spans[j].middle) - (spans[i].width + spans[j].width) / 2;
      EXPECT_GE(clear, kGap - 1e-4f) << "signs at " << spans[i].middle << " (row " << rows[i] << ") and "
                                     << spans[j].middle << " (row " << rows[j] << ")";
    }
  }
}

TEST(SignRows, NoSignIsTuckedUnderTheEdgeOfAnotherAndEachTakesTheLowestRowWithRoom) {
  const struct {
    const char* line;
    std::vector<SignSpan> spans;
    std::vector<int> rows;
  } kCases[] = {
      {"apart, all at the foot", {{5, 2.9f}, {9, 2.9f}, {13, 2.9f}}, {0, 0, 0}},
      // Five buildings along a street, as they stood when "4,600m" sat on the corner of "5.7km".
      {"a street", {{12.5f, 2.9f}, {16.8f, 2.9f}, {19.5f, 2.9f}, {22.6f, 2.9f}, {25.6f, 2.9f}}, {0, 0, 2, 0, 2}},
      // In any order along the line.
      {"out of order", {{19.5f, 2.9f}, {12.5f, 2.9f}, {25.6f, 2.9f}, {16.8f, 2.9f}, {22.6f, 2.9f}}, {2, 0, 2, 0, 0}},
      {"a marching line",
       {{7.2f, 2.3f},
        {10.1f, 2.3f},
        {13.4f, 2.3f},
        {16.8f, 2.3f},
        {19.6f, 2.3f},
        {22.7f, 2.3f},
        {25.6f, 2.3f},
        {27.7f, 2.3f}},
       {0, 0, 0, 0, 0, 0, 0, 2}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const std::vector<int> rows = SignRows(c.spans, kGap, 3);
    EXPECT_EQ(rows, c.rows);
    ExpectNoneCrowd(c.spans, rows);
  }
  // Too many for the rows: each still has one, the roomiest.
  const std::vector<SignSpan> packed{{10, 2.9f}, {11, 2.9f}, {12, 2.9f}, {13, 2.9f}};
  const std::vector<int> rows = SignRows(packed, kGap, 2);
  ASSERT_EQ(rows.size(), packed.size());
  EXPECT_THAT(rows, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(2))));
}

/// The cards of the distance signs in sight.
std::vector<Rect> DistanceCards() {
  std::vector<Rect> cards;
  for (const Ref<Label>& label : FindAll<Label>()) {
    if (label->object()->name() != "Distance" || !label->object()->active() || label->text.empty()) continue;
    if (const Ref<Panel> card = label->object()->Get<Panel>()) cards.push_back(card->bounds());
  }
  return cards;
}

TEST(SignRows, TheDistanceSignsOfTheCatapultGamesNeverTouchOrCrowdOneAnother) {
  constexpr float kApart = 0.3f;
  for (const char* scene : {"Levels/Zudezodez/DeviridiRodor/Stage1", "Levels/Zudezodez/DivuridoRozovizuro/Stage1"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      // The potatoes march on each turn and more come, so that their signs are weighed as the line changes.
      for (int look = 0; look < 6; ++look) {
        pilot.Wait(look == 0 ? 1 : 8);
        const std::vector<Rect> cards = DistanceCards();
        ASSERT_GE(cards.size(), 2u);
        std::string all;
        for (const Rect& card : cards) all += fmt::format(" ({:.1f}, {:.1f})", card.centre().x, card.centre().y);
        SCOPED_TRACE(fmt::format("look {}, the signs at{}", look, all));
        KeepShot(pilot, fmt::format("signs-{}-{}x{}-{}", look, width, height, scene[18]));
        for (int i = 0; i < std::ssize(cards); ++i) {
          for (int j = i + 1; j < std::ssize(cards); ++j) {
            const Rect grown{cards[i].min - Vec2{kApart, kApart}, cards[i].max + Vec2{kApart, kApart}};
            EXPECT_FALSE(grown.Overlaps(cards[j]))
                << fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f}) and ({:.1f}, {:.1f})-({:.1f}, {:.1f})",
                               cards[i].min.x, cards[i].min.y, cards[i].max.x, cards[i].max.y, cards[j].min.x,
                               cards[j].min.y, cards[j].max.x, cards[j].max.y);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorby::story
