/*
 * Turns a room's numbers into what the pupil sees or hears: table cells, charts with a clue, or an
 * instruction. Each room arrives through Show, which replaces what the last one left. The clue and
 * voice guides also keep what later taps need, so a tap before the first Show does nothing. Only
 * the table uses the multiplier.
 */
#include "story/rurore/rezure/guides.h"

#include "engine/animation/tween.h"
#include "engine/audio/speech.h"
#include "framework/kit/palette.h"
#include "framework/widgets/scene_voice.h"
#include "story/rurore/rezure/words.h"

namespace vorby::rurore::rezure {
namespace {

constexpr Vec2 kCellSize{1.7, 1.1};
constexpr float kCellPitch = 1.82f, kTableRowOffset = 0.6f, kCardMargin = 0.6f;
constexpr float kTallestBar = 2.3f, kBarGrowSeconds = 0.6f, kCountAboveBar = 0.4f;
constexpr float kPieRadius = 1.25f;

void AddCell(Ref<Node> parent, Vec2 place, int value, Colour colour, const char* name) {
  AddLabel(AddPanel(parent, place, kCellSize, colour, 0.25f), std::to_string(value), {}, {.name = name});
}

Routine Grow(BarDisplay::Bar bar, float height) {
  return Tween(
      kBarGrowSeconds,
      [bar, height](float share) {
        bar.column->size = {BarDisplay::kBarWidth, height * share};
        // The middle rises by half the height, so the foot stays on the base line.
        bar.column->SetLocalPosition({0, height * share / 2});
        bar.count->SetLocalPosition({0, height * share + kCountAboveBar});
      },
      Ease::Out);
}

}  // namespace

void TableGuide::Show(const Room& room, int multiplier) {
  cells->DestroyChildren();
  for (int i = 0; i < room.columns(); ++i) {
    AddCell(cells, {i * kCellPitch, kTableRowOffset}, i + 1, kit::kCalm, "TableX");
    AddCell(cells, {i * kCellPitch, -kTableRowOffset}, room.answers[i] * multiplier, kit::kAttention, "TableY");
  }
  if (!card) return;
  // Read before the size changes, since the left edge must stay put. With it at -12.1 and the
  // cells at -5.6, three columns put the right edge at -0.51: width 11.59, middle -6.305.
  const float left = card->localPosition().x - card->size.x / 2;
  const float right = cells->localPosition().x + (room.columns() - 1) * kCellPitch + kCellSize.x / 2 + kCardMargin;
  card->size.x = right - left;
  card->SetLocalPosition({(left + right) / 2, card->localPosition().y});
}

void BarDisplay::SpawnBars(int odds, int evens) {
  // The larger count gets the full height: 2 odds and 1 even give 2.3 and 1.15. One count must be
  // above zero.
  const float unit = kTallestBar / std::max(odds, evens);
  odd.count->text = std::to_string(odds);
  even.count->text = std::to_string(evens);
  StartRoutine(Grow(odd, odds * unit));
  StartRoutine(Grow(even, evens * unit));

  const float slice = 360.f / (odds + evens);
  pie->Clear();
  for (int i = 0; i < odds + evens; ++i) {
    pie->Sector({}, kPieRadius, 90 + i * slice, 90 + (i + 1) * slice, i < odds ? kOddColour : kEvenColour,
                {kit::kPaper, 0.07f});
  }
}

void ClueGuide::Show(const Room& room, int) {
  room_ = room;
  chart->SpawnBars(room.OddCount(), room.columns() - room.OddCount());
  // Stays on the page the pupil had open.
  UpdateClue(clueIndex_);
}

void ClueGuide::UpdateClue(int index) {
  if (room_.columns() == 0) return;
  // Wraps both ways: LastClue adds 3 rather than taking 1, so page 0 leads to 3 and never below
  // zero.
  clueIndex_ = index % kClueCount;
  const auto kind = static_cast<ClueKind>(clueIndex_);
  clue->text = ClueText(kind, DrawClue(room_, kind, Random()));
  pageNumber->text = fmt::format("{}/{}", clueIndex_ + 1, kClueCount);
}

void VoiceGuide::Show(const Room& room, int) {
  instruction_ = Instruction(room);
  subtitle->text = speech::Available(SceneVoice()) ? Text(Extra::ListenFirst) : instruction_;
}

void VoiceGuide::Listen() {
  if (instruction_.empty()) return;
  SayInScene(instruction_);
  // Without a voice the subtitle is the instruction itself and must stay.
  if (!speech::Available(SceneVoice())) return;
  subtitle->text = Text(Word::HowToMove);
  if (onListen) onListen();
}

}  // namespace vorby::rurore::rezure
