/*
 * Runs a sailing number game: the player steers a ship to lettered islands and solves each one's
 * question in a panel. Each frame the level compares the ship's place with bottles, whirlpools and
 * islands, and reaching an open island moors the ship and opens the panel. A checked answer is
 * judged by the rules of the current stage. A right one marks the island and drops a bottle, and
 * the last one of a set brings fog, under which a harder set is laid out. Answers must be set
 * before the islands are laid out, because each island's split is drawn from its answer.
 */
#include "story/radazoz/vuru_ri_zev/controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"
#include "framework/widgets/scene_voice.h"
#include "framework/widgets/speech_handler.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::vuru_ri_zev {
namespace {

/// The tutorial's stage that warns of the whirlpools, as the ship sails on from its first island.
constexpr int kWhirlpoolHint = 2;
// The wake's opacity steps follow from this count: with six pieces, the oldest has 1/6 and the
// newest 1.
constexpr int kWakePieces = 6;
constexpr float kWakeEvery = 0.25f;
constexpr float kTapSeconds = 0.3f;    ///< a press no longer than this is a tap, which sets a course
constexpr float kMarkerEvery = 0.35f;  ///< seconds between the course line's markers
constexpr float kPullSpeed = 8, kShrinkSpeed = 1.5f, kGrowSpeed = 3, kHomeWait = 0.2f;
constexpr float kFogSeconds = 1;
constexpr float kIslandClearance = 3.4f;  ///< bottles and whirlpools keep this far from an island's middle
/// Where a ship lies beside an island, from its middle: on its right, its left, or before it.
constexpr Vec2 kBerths[] = {{3.7f, -0.6f}, {-3.7f, -0.6f}, {0, -2.3f}};
// The farthest berths lie about 3.75 from the middle (3.7 across, 0.6 down), so this must stay
// above that, or a moored ship would count as having left.
constexpr float kMooredReach = 4.3f;  ///< a moored ship is still at its island within this of its middle
constexpr int kHardest = 6;           ///< the step values grow with each set up to this many times their first range
constexpr float kNoticeSeconds = 2.5f;
constexpr int kPlaceTries = 2000;  ///< the places tried for a bottle or a whirlpool
constexpr int kLongestTyped = 4, kLongestNumber = 3;

// Reads the leading digits and gives 0 for empty text, for text that starts with no number and for
// a number too big for an int, so an empty slot counts as 0.
int Parse(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Measures across the sea only: the z values, which set depth, play no part in the distance.
float Apart(Vec3 a, Vec3 b) { return Length(Vec3{(a - b).xy()}); }

Vec2 Clamp(Vec2 p, Rect area) {
  return {std::clamp(p.x, area.min.x, area.max.x), std::clamp(p.y, area.min.y, area.max.y)};
}

}  // namespace

// The islands.

void IslandQuestion::SetVariables(RandomSource& random) {
  // Needs Answer to be set already. The list of used calculations is emptied with it, since those
  // belonged to the previous answer.
  split = SplitOf(Answer, random);
  _variables.clear();
}

// Returns false for a calculation already given on this island, and otherwise remembers it. Judge
// calls this last, so only right calculations are remembered.
bool IslandQuestion::AddVariables(const std::array<int, 4>& numbers) {
  for (const auto& used : _variables) {
    if (SameNumbers(used, numbers)) return false;
  }
  _variables.push_back(numbers);
  return true;
}

void IslandQuestion::SetTextDisplay() { Text->text = IsAnswered ? fmt::format("{} = {}", letter, Answer) : letter; }

void IslandQuestion::Correct() {
  IsAnswered = true;
  SetTextDisplay();
  if (!_flag && !_flagSpawned && FlagLocation) {
    _flag = Player->SpawnFlag(FlagLocation->position());
    _flagSpawned = true;
  }
  if (Button) Button->SetActive(true);
}

// Opens an answered island again and takes its point back off the set's count. The first check
// keeps that count in step: without it, a second call on the same island would take off another.
void IslandQuestion::NewQuestion() {
  if (!IsAnswered) return;
  if (Button) Button->SetActive(false);
  IsAnswered = false;
  Player->CorrectCounter -= 1;
  SetTextDisplay();
  if (_flag) Destroy(_flag);
  Player->ResetQuestionInputs();
}

// The ship.

void ShipMovement::Update() {
  if (TimeScale() == 0) return;
  sinceWake_ += DeltaTime();
  std::optional<Vec2> held = sea ? sea->HeldPoint() : std::nullopt;
  // The press that was down when the ship moored must not steer it away again, so it is ignored
  // until it is let go. Keeping heldFor_ at 0 also stops its release from passing as a tap.
  if (mooring_) {
    if (held)
      held.reset();
    else
      mooring_ = false;
    heldFor_ = 0;
  }
  if (held) {
    heldFor_ += DeltaTime();
    // Kept because the point is gone once the press ends, and a tap is only known to be one at its
    // release.
    lastHeld_ = *held;
    SetCourse(std::nullopt);
  } else if (heldFor_ > 0) {
    // A quick tap sets a course that the ship keeps to by itself.
    if (heldFor_ <= kTapSeconds) SetCourse(lastHeld_);
    heldFor_ = 0;
  }
  const std::optional<Vec2> target = held ? held : course_;
  // StopShip sets the speed to 0 to take the ship out of the player's hands while a whirlpool has
  // it.
  if (!target || movementSpeed == 0) return;
  const Vec3 here = object()->position();
  const Vec2 toward = *target - here.xy();
  // Within 0.05 units counts as arrived. This also ends a set course, so the stop button goes
  // away.
  if (Length(Vec3{toward}) < 0.05f) return SetCourse(std::nullopt);
  const Vec2 next = Clamp(MoveTowards(here.xy(), *target, movementSpeed * DeltaTime()), limits);
  // A course to a point outside the limits can never be reached, so it ends once the ship no
  // longer gets nearer. A held press has no course to end and is left alone.
  if (course_ && Length(Vec3{next - here.xy()}) < 1e-4f) return SetCourse(std::nullopt);  // against the sea's edge
  object()->SetPosition({next, here.z});
  // The picture is mirrored when heading right. An almost upright heading leaves it as it was, so
  // that it doesn't flicker from side to side.
  if (Ship && std::abs(toward.x) > 0.05f) Ship->SetLocalScale({toward.x > 0 ? -1.f : 1.f, 1, 1});
  PlotCourse(here);
  if (wakeTemplate && sinceWake_ >= kWakeEvery) {
    sinceWake_ = 0;
    const Ref<Object> piece = Instantiate(wakeTemplate);
    piece->SetActive(true);
    // Uses the place from before this step, so the piece lies behind the ship.
    piece->SetPosition({here.xy(), 0});
    piece->SetOrder(-1);  // under the hull
    // atan2 gives radians and the angle is set in degrees: a ship sailing straight up gives half
    // of pi, which becomes 90.
    piece->SetAngle(std::atan2(toward.y, toward.x) / kRadiansPerDegree);
    wake_.push_back(piece);
    if (std::ssize(wake_) > kWakePieces) {
      Destroy(wake_.front());
      wake_.erase(wake_.begin());
    }
    // Pieces are stored oldest first, so the fade follows their order: with four of them the
    // opacities are 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < std::ssize(wake_); ++i) {
      wake_[i]->SetOpacity(static_cast<float>(i + 1) / static_cast<float>(wake_.size()));
    }
  }
}

// Uses the line's children as a ring, so no marker is created or destroyed. Its clock only runs on
// frames in which the ship moves, and a line without children is turned away before any child is
// looked up.
void ShipMovement::PlotCourse(Vec3 here) {
  if (!courseLine || courseLine->object()->childCount() == 0) return;
  const Ref<Object> line = courseLine->object();
  // The newest marker stays with the ship; every so often the oldest is brought up to it, to be left behind.
  sinceMarker_ += DeltaTime();
  if (sinceMarker_ >= kMarkerEvery) {
    sinceMarker_ = 0;
    line->Child(0)->SetSiblingIndex(line->childCount() - 1);
  }
  line->Child(line->childCount() - 1)->SetPosition({object()->position().xy(), here.z});
}

// The one place where course_ changes, which keeps the stop button visible exactly while a course
// is set.
void ShipMovement::SetCourse(std::optional<Vec2> course) {
  course_ = course;
  if (stopButton) stopButton->object()->SetActive(course.has_value());
}

void ShipMovement::StopMoving() { SetCourse(std::nullopt); }

// The point the ship is bound for: the held point, or else the course. While the mooring press is
// still down it gives the course to the berth instead, as Update does.
std::optional<Vec2> ShipMovement::heading() const {
  const std::optional<Vec2> held = sea && !mooring_ ? sea->HeldPoint() : std::nullopt;
  return held ? held : course_;
}

// mooring_ is set only if a press is down at this moment. After a tap there is nothing to ignore,
// and the next press steers at once.
void ShipMovement::Moor(Vec2 place) {
  mooring_ = sea && sea->HeldPoint().has_value();
  heldFor_ = 0;
  SetCourse(Clamp(place, limits));
}

// Takes the ship home without a trail: the wake is destroyed, and the course markers are gathered
// at the start so that no line runs across the sea from the old place.
void ShipMovement::Reset() {
  object()->SetPosition(_startVector);
  SetCourse(std::nullopt);
  for (const Ref<Object>& piece : wake_) Destroy(piece);
  wake_.clear();
  if (courseLine) {
    for (const Ref<Object>& marker : courseLine->object()->children()) marker->SetPosition(_startVector);
  }
}

// The level.

void L4Settings::Start() {
  GenericSettings::Start();
  // The islands reach back to the level for flags, the count and the inputs, so this link must
  // exist before any of them is answered or reopened.
  for (const Ref<IslandQuestion>& island : Islands) island->Player = Ref<L4Settings>(this);
  SetQuestions();
  SetIslands();
  Keypad->SetActive(false);
  if (Fog) Fog->SetActive(false);
  notice->SetActive(false);
}

// The number of right answers that completes a set. It is one less where the first island's number
// is given, and SetIslands uses that difference to tell whether it is.
int L4Settings::SetSize() const {
  return MyStage == Stage::Chains || MyStage == Stage::Listening ? kIslands - 1 : kIslands;
}

void L4Settings::SetQuestions() {
  // Both ends of the range grow together: a first range of 1 to 10 would become 3 to 30 at
  // difficulty 3.
  const int low = StartingValueMin * Difficulty, high = StartingValueMax * Difficulty;
  const IslandSet set = MyStage == Stage::Listening ? ListeningChain(low, high, Random())
                                                    : StepChain(MyStage, low, high, Random(), words);
  for (int i = 0; i < kIslands; ++i) {
    Islands[i]->Answer = set.answers[i];
    Islands[i]->Question = set.questions[i];
  }
  log::Debug("Vuru Ri Zev: a new set at difficulty {}", Difficulty);
}

void L4Settings::SetIslands() {
  Ship->Reset();
  // Shuffles a copy, so corners keeps its order. It needs a place for each island but the first,
  // which stays where it is.
  std::vector<Vec3> places = corners;
  Random().Shuffle(places);
  for (int i = 1; i < kIslands; ++i) Islands[i]->SetPosition(places[i - 1]);
  // Island A's number is given in the chains and in listening; there it counts as answered.
  const bool firstGiven = SetSize() < kIslands;
  for (const Ref<IslandQuestion>& island : Islands) {
    island->IsAnswered = firstGiven && island == Islands[0];
    if (island->Button) island->Button->SetActive(false);
    // Draws the split from the Answer that SetQuestions has just stored.
    island->SetVariables(Random());
    island->SetTextDisplay();
  }
}

void L4Settings::update() {
  // While the fog changes the set, nothing can be touched and the whirlpools' clock stands still.
  if (!playing() || changing_) return;
  Touches();
  sinceWhirlpoolsMoved_ += DeltaTime();
  if (sinceWhirlpoolsMoved_ >= MovementDelay) {
    sinceWhirlpoolsMoved_ = 0;
    StartRoutine(MoveWhirlpool(Random().Pick(Whirlpools)));
  }
}

// The order matters: bottles are picked up even while a whirlpool has the ship, whirlpools come
// next, and islands are looked at only if no whirlpool caught it.
void L4Settings::Touches() {
  const Vec3 ship = Ship->position();
  for (auto bottle = bottles_.begin(); bottle != bottles_.end();) {
    if (*bottle && Apart((*bottle)->position(), ship) < bottleReach) {
      Destroy(*bottle);
      IncreaseScore(PickupScore);
      GiveFeedback(ship, true, false);
      PlayEffect("pick-up");
      // erase returns the bottle after the removed one, so the loop steps forward only in the
      // other branch.
      bottle = bottles_.erase(bottle);
    } else {
      ++bottle;
    }
  }
  if (pulled_) return;
  for (const Ref<Object>& whirlpool : Whirlpools) {
    if (whirlpool->active() && Apart(whirlpool->position(), ship) < whirlpoolReach) {
      StartRoutine(StopShip(whirlpool));
      return;
    }
  }
  Ref<IslandQuestion> at;
  for (const Ref<IslandQuestion>& island : Islands) {
    if (Apart(island->position(), ship) < landingReach) at = island;
  }
  // A berth can lie outside landingReach. The island already reached therefore keeps the ship up
  // to the wider distance, or the panel would close as soon as the ship moored.
  if (!at && CurrentIsland_ && Apart(CurrentIsland_->position(), ship) < kMooredReach) at = CurrentIsland_;
  // A ship steered at an island lies beside it; one that sails on past it does not stop.
  const auto aimedAt = [&](const IslandQuestion& island) {
    const std::optional<Vec2> heading = Ship->heading();
    return heading && Length(Vec3{*heading - island.position().xy()}) < landingReach;
  };
  // Leave comes first so that the old island's sign is restored before a new one takes over. An
  // answered island is never made current, so sailing up to it opens nothing.
  if (at != CurrentIsland_) {
    if (CurrentIsland_) Leave();
    if (at && !at->IsAnswered) {
      if (aimedAt(*at)) MoorBeside(*at);
      Arrive(at);
    }
  } else if (at && !at->IsAnswered && aimedAt(*at) && Apart(at->position(), ship) < landingReach) {
    MoorBeside(*at);  // steered back onto the sand
  }
}

void L4Settings::MoorBeside(const IslandQuestion& island) {
  // The ship lies at the nearest berth inside the sea.
  const Vec2 middle = island.position().xy(), ship = Ship->position().xy();
  std::optional<Vec2> nearest;
  // Berths beyond the left, right or lower edge are skipped: with the edge at 0, an island at x =
  // 3 loses its left berth, at -0.7. The upper edge needs no test here, as each berth lies below
  // the middle and Moor clamps the place. If none fits, the ship stays where it is.
  for (const Vec2 berth : kBerths) {
    const Vec2 place = middle + berth;
    if (place.x < Ship->limits.min.x || place.x > Ship->limits.max.x || place.y < Ship->limits.min.y) continue;
    if (!nearest || Length(Vec3{place - ship}) < Length(Vec3{*nearest - ship})) nearest = place;
  }
  Ship->Moor(nearest.value_or(ship));
}

void L4Settings::Arrive(Ref<IslandQuestion> island) {
  // Set before anything else because the inputs, the question and the spoken step all read the
  // current island. It is set even if the island must wait its turn, and waiting_ then keeps
  // CheckAnswer from judging.
  CurrentIsland_ = island;
  // A chain asks about the islands before, so they come first.
  const bool chained = MyStage == Stage::Chains || MyStage == Stage::Listening;
  // Finds the first unanswered island in chain order: a ship that lands at the third while the
  // second is open gets a notice naming the second, and no panel.
  const auto firstOpen = std::find_if(Islands.begin(), Islands.end(), [](const auto& i) { return !i->IsAnswered; });
  if (chained && firstOpen != Islands.end() && *firstOpen != island) {
    waiting_ = true;
    StartRoutine(ShowNotice(fmt::format("{}\n→ {}", inOrderText, (*firstOpen)->letter)));
    return;
  }
  waiting_ = false;
  // The panel takes the place of a notice that named this island as the next.
  notice->SetActive(false);
  Keypad->SetActive(true);
  // The island asked about shows its blank on its sign, as the panel's answer box does.
  if (chained) island->Text->text = island->letter + " = ?";
  ResetQuestionInputs();
  DisplayQuestion();
  if (MyStage == Stage::Listening && CanBeHeard()) Listen();
  // No hint stands beside the panel.
  if (tutorial) tutorial->ChangeStage(tutorial->currentStage() == kWhirlpoolHint ? kWhirlpoolHint + 1 : 1);
}

// Also works with no current island, as when a whirlpool catches the ship at sea.
void L4Settings::Leave() {
  if (tutorial) tutorial->ChangeStage(kWhirlpoolHint);
  // Takes the question mark off the sign. After a right answer the sign shows the number, which is
  // why CheckAnswer calls Correct before this.
  if (CurrentIsland_) CurrentIsland_->SetTextDisplay();
  CurrentIsland_ = {};
  waiting_ = false;
  Keypad->SetActive(false);
}

void L4Settings::DisplayQuestion() {
  if (!CurrentIsland_) return;
  const IslandQuestion& island = *CurrentIsland_;
  switch (MyStage) {
    case Stage::Chains:
      // The sentence comes from the language's texts, so its placeholders are only checked when it
      // runs. It must take the letter and the question, in that order.
      questionText->text = fmt::format(fmt::runtime(words.chainQuestion), island.letter, island.Question);
      break;
    case Stage::BlankSections:
      questionText->text = fmt::format("{} {} = {}.\n{}", words.island, island.letter, island.Answer, island.Question);
      if (blanksTarget) blanksTarget->text = fmt::format("= {}", island.Answer);
      DisplayStage2Question();
      break;
    case Stage::FreeCalculations:
      questionText->text = Labelled(fmt::format("{} {}", words.island, island.letter), island.Question + ".");
      break;
    case Stage::Listening:
      questionText->text = CanBeHeard() ? Labelled(fmt::format("{} {}", words.island, island.letter), listenText)
                                        : fmt::format(fmt::runtime(words.chainQuestion), island.letter, WrittenStep());
      break;
  }
}

// Writes the step from the island before: after 12, an answer of 9 gives that island's name
// followed by "− 3". The first island has none before it, so its own number is written.
std::string L4Settings::WrittenStep() const {
  const auto at = std::find(Islands.begin(), Islands.end(), CurrentIsland_) - Islands.begin();
  if (at == 0) return std::to_string(CurrentIsland_->Answer);
  const int before = Islands[at - 1]->Answer, now = CurrentIsland_->Answer;
  return fmt::format("{} {} {} {}", words.island, Islands[at - 1]->letter, now < before ? "−" : "+",
                     std::abs(now - before));
}

void L4Settings::DisplayStage2Question() {
  const Split& split = CurrentIsland_->split;
  const int m = Random().Range(1, StartingValueMax);
  // Mirrors the first decoy around the top value: with a top of 10 and m = 3, this is 7 or 13.
  const int m2 = Random().Real(0, 1) > 0.5f ? StartingValueMax - m : StartingValueMax + m;
  // Decoys never equal a true part, so that only one pair is right.
  const auto decoy = [&](int value) {
    while (value == split.first || value == split.second) ++value;
    return value;
  };
  std::vector<std::pair<int, int>> shown{{split.first, split.firstShown},
                                         {split.second, split.secondShown},
                                         {decoy(m), Random().Range(1, std::max(2, m))},
                                         {decoy(m2), Random().Range(1, std::max(2, m2))}};
  Random().Shuffle(shown);
  for (int i = 0; i < std::ssize(calculations) && i < std::ssize(shown); ++i) {
    const auto [part, first] = shown[i];
    // The first entry is the text to show and the second the part's value, and
    // AddCalculationToAnswer relies on this order. The smaller number is passed on so that the
    // shown first number never exceeds its part: for part 1 and a drawn 2, it is 1.
    calculations[i]->values = {PartText(part, std::min(first, part)), std::to_string(part)};
    calculations[i]->label->text = calculations[i]->values[0];
  }
}

void SlotCursor::Update() {
  constexpr float kBlinkSeconds = 0.5f;
  const Ref<Panel> box = slot->Get<Panel>();
  box->borderWidth = selected ? 0.3f : 0.14f;
  box->borderColour = selected ? kit::kSpaceLight : kit::kAttention;
  // Starts from 0 at each selection, so the bar shows for the first half second and is then hidden
  // for the next. It stays hidden once the slot holds text.
  shownFor_ = selected ? shownFor_ + DeltaTime() : 0;
  bar->SetActive(selected && slot->text.empty() && std::fmod(shownFor_, 2 * kBlinkSeconds) < kBlinkSeconds);
}

// Keeps selected_, the buttons, the cursors and the typing target in step. In the blanks stage the
// slots are filled from the calculation buttons, so the keys are not pointed at them.
void L4Settings::SelectSlot(int slot) {
  if (slot >= std::ssize(SelectionText)) return;
  selected_ = slot;
  for (int i = 0; i < std::ssize(slotButtons); ++i) slotButtons[i]->SetToggled(i == slot);
  for (int i = 0; i < std::ssize(cursors); ++i) cursors[i]->selected = i == slot;
  if (keys && MyStage != Stage::BlankSections) {
    keys->TypeInto(SelectionText[slot], MyStage == Stage::FreeCalculations ? kLongestNumber : kLongestTyped);
  }
}

void L4Settings::ToggleSign(int sign) {
  minus_[sign] = !minus_[sign];
  operatorLabels[sign]->text = minus_[sign] ? "−" : "+";
}

void L4Settings::AddCalculationToAnswer(int button) {
  const std::vector<std::string>& values = calculations[button]->values;
  if (values.size() < 2 || !CurrentIsland_) return;
  SelectionText[selected_]->text = values[0];
  // The slot shows the calculation, but Judge needs its value, so that is kept apart here.
  chosen_[selected_] = Parse(values[1]);
  // Moves between the two slots in turn, so a third press replaces the first choice.
  SelectSlot((selected_ + 1) % 2);
}

// Clears what is shown together with what Judge reads, so that a sign or part from the last try
// can't count in the next. It also shows the current island's fixed sign for the blanks stage.
void L4Settings::ResetQuestionInputs() {
  for (const Ref<Label>& slot : SelectionText) slot->text.clear();
  chosen_ = {};
  minus_ = {};
  for (int i = 0; i < 3; ++i) {
    if (operatorLabels[i]) operatorLabels[i]->text = "+";
  }
  if (CalculationText && CurrentIsland_) CalculationText->text = CurrentIsland_->split.isPositive ? "+" : "−";
  SelectSlot(0);
}

bool L4Settings::Judge() {
  const IslandQuestion& island = *CurrentIsland_;
  switch (MyStage) {
    case Stage::BlankSections: {
      const auto [first, second] = chosen_;
      // Order counts in a subtraction: for an answer of 5, the parts 8 and 3 are right, but 3 and
      // 8 give -5.
      return island.split.isPositive ? first + second == island.Answer : first - second == island.Answer;
    }
    case Stage::FreeCalculations: {
      FreeCalculation calculation{.minus = minus_};
      for (int i = 0; i < 4; ++i) calculation.numbers[i] = Parse(SelectionText[i]->text);
      if (!calculation.Valid() || calculation.Value() != island.Answer) return false;
      // Comes after the value test, so a wrong try isn't remembered. A right calculation that was
      // used here before is judged wrong.
      return CurrentIsland_->AddVariables(calculation.numbers);
    }
    case Stage::Chains:
    case Stage::Listening:
      // Compares the text itself, so an empty slot or a number with a leading zero, such as 07, is
      // wrong.
      return SelectionText[0]->text == std::to_string(island.Answer);
  }
  return false;
}

void L4Settings::CheckAnswer() {
  if (!playing() || !CurrentIsland_ || waiting_ || CurrentIsland_->IsAnswered) return;
  // Must run before the inputs are cleared, since it reads them. In the free stage it also records
  // the calculation, so it may run only once for each check.
  const bool correct = Judge();
  ResetQuestionInputs();
  GiveFeedback(Keypad->position(), correct);
  IncreaseScore(ScoreModifiers[correct ? 0 : 1]);
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  if (!correct) return;
  CurrentIsland_->Correct();
  CorrectCounter += 1;
  Leave();
  // Each right answer but the set's last drops a bottle. The last one starts the next set instead.
  if (CorrectCounter < SetSize()) return SpawnPickup();
  Difficulty = std::min(Difficulty + 1, kHardest);
  CorrectCounter = 0;
  StartRoutine(DelayChange());
}

Routine L4Settings::DelayChange() {
  changing_ = true;
  Fog->SetActive(true);
  for (float t = 0; t < kFogSeconds; t += DeltaTime()) {
    Fog->SetOpacity(t / kFogSeconds);
    co_await NextFrame();
  }
  // Happens at full fog, so the player doesn't see islands jump or bottles vanish. The questions
  // come first because the islands' splits depend on them.
  SetQuestions();
  SetIslands();
  for (const Ref<Object>& bottle : bottles_) Destroy(bottle);
  bottles_.clear();
  for (float t = kFogSeconds; t > 0; t -= DeltaTime()) {
    Fog->SetOpacity(t / kFogSeconds);
    co_await NextFrame();
  }
  Fog->SetActive(false);
  changing_ = false;
}

void L4Settings::SpawnPickup() {
  const Ref<Object> bottle = Instantiate(Pickup);
  bottle->SetActive(true);
  // Berths are not kept clear for bottles, so one may lie where a ship moors.
  bottle->SetPosition(GetNewVector3(kIslandClearance));
  bottles_.push_back(bottle);
}

Ref<Object> L4Settings::SpawnFlag(Vec3 position) {
  if (!FlagPrefab) return {};
  const Ref<Object> flag = Instantiate(FlagPrefab);
  flag->SetActive(true);
  flag->SetPosition(position);
  return flag;
}

// Tries random places and returns the first that keeps all its distances. If none does, it returns
// the best one tried, so callers always get a place.
Vec3 L4Settings::GetNewVector3(float clearance, bool berths) {
  // How far a place is inside what it must keep to, in units, at its tightest: the ship, its home and the berths,
  // which a whirlpool on them would hold the ship in, and then the islands and the other whirlpools.
  const auto margins = [&](Vec3 place) {
    float ship = Apart(place, Ship->position()) - 2;
    if (berths) {
      const float reach = whirlpoolReach + 1;
      // A whirlpool keeps off the ship's home, where it starts again after one has pulled it under, and off the
      // places where a ship lies beside an island.
      ship = std::min(ship, Apart(place, Ship->_startVector) - reach);
      for (const Ref<IslandQuestion>& island : Islands) {
        for (const Vec2 berth : kBerths) ship = std::min(ship, Apart(place, island->position() + Vec3{berth}) - reach);
      }
    }
    float others = std::numeric_limits<float>::max();
    for (const Ref<IslandQuestion>& island : Islands)
      others = std::min(others, Apart(place, island->position()) - clearance);
    for (const Ref<Object>& whirlpool : Whirlpools) others = std::min(others, Apart(place, whirlpool->position()) - 2);
    // Capping the ship's margin at 0 makes places that keep clear of the ship equal on that count,
    // so the second margin decides between them. Pairs compare by their first value: (0, -3) beats
    // (-0.1, 5).
    return std::pair{std::min(ship, 0.f), others};
  };
  Vec3 best;
  std::optional<std::pair<float, float>> bestMargins;
  for (int tries = 0; tries < kPlaceTries; ++tries) {
    // Among the islands, below the health gauge under the score and left of the panel's place.
    const Vec3 place{Random().Real(2, 18), Random().Real(2, 12.5f), 0};
    const auto found = margins(place);
    if (found.first >= 0 && found.second >= 0) return place;
    // Where the sea is crowded, the place that keeps to the ship first and to the rest as best it can.
    if (!bestMargins || found > *bestMargins) {
      best = place;
      bestMargins = found;
    }
  }
  return best;
}

Routine L4Settings::StopShip(Ref<Object> whirlpool) {
  pulled_ = true;
  // Closes the panel, so no answer can be checked while the ship goes under.
  Leave();
  Ship->movementSpeed = 0;
  PlayEffect("whoosh");
  vorby->Play(kit::Move::Sad);
  // Shrinking takes about two thirds of a second, in which the ship can be drawn a little over 5
  // units.
  for (float scale = 1; scale >= 0; scale -= kShrinkSpeed * DeltaTime()) {
    const Vec3 here = Ship->position();
    Ship->SetPosition({MoveTowards(here.xy(), whirlpool->position().xy(), kPullSpeed * DeltaTime()), here.z});
    Ship->SetLocalScale(std::max(scale, 0.f));
    co_await NextFrame();
  }
  co_await Seconds(kHomeWait);
  Ship->Reset();
  for (float scale = 0; scale < 1; scale += kGrowSpeed * DeltaTime()) {
    Ship->SetLocalScale(scale);
    co_await NextFrame();
  }
  Ship->SetLocalScale(1);
  // Takes the speed from the class's default, which ends the standstill set above.
  Ship->movementSpeed = ShipMovement{}.movementSpeed;
  pulled_ = false;
  health->TakeDamage(whirlpoolDamage);
}

Routine L4Settings::MoveWhirlpool(Ref<Object> whirlpool) {
  // The place is chosen before the whirlpool shrinks, while it still counts at its old spot, so a
  // place that keeps all distances is at least 2 units from there.
  const Vec3 to = GetNewVector3(kIslandClearance, /*berths=*/true);
  for (float scale = 1; scale > 0; scale -= 2 * DeltaTime()) {
    whirlpool->SetLocalScale(scale);
    co_await NextFrame();
  }
  whirlpool->SetPosition(to);
  for (float scale = 0; scale < 1; scale += 2 * DeltaTime()) {
    whirlpool->SetLocalScale(scale);
    co_await NextFrame();
  }
  // The loop ends before a scale of 1 is set, so the full size is given here.
  whirlpool->SetLocalScale(1);
}

// Takes the text by value, because the routine goes on after its caller's string is gone.
Routine L4Settings::ShowNotice(std::string text) {
  notice->text = std::move(text);
  notice->SetActive(true);
  co_await Seconds(kNoticeSeconds);
  notice->SetActive(false);
}

void L4Settings::PlayNumber() {
  const Ref<GenericPlayMultipleClips> player = object()->Get<GenericPlayMultipleClips>();
  if (!player) return;
  // Drops the earlier clips first, so that a repeated call doesn't queue the number twice.
  player->Reset();
  player->AddClip(SpokenInScene(std::to_string(Islands[0]->Answer)));
  player->Play();
}

void L4Settings::Listen() {
  if (!CurrentIsland_) return;
  const auto at = std::find(Islands.begin(), Islands.end(), CurrentIsland_) - Islands.begin();
  if (at == 0) return PlayNumber();
  // Speaks the change from the island before, not the answer: from 12 to 9, the step is built from
  // those two numbers and the earlier island's letter. That letter must not be empty, or at(0)
  // throws.
  const int before = Islands[at - 1]->Answer, now = CurrentIsland_->Answer;
  const Ref<GenericPlayMultipleClips> player = object()->Get<GenericPlayMultipleClips>();
  if (!player) return;
  player->Reset();
  player->AddClip(SpokenInScene(HeardStep(before, now, Islands[at - 1]->letter.at(0))));
  player->Play();
}

}  // namespace vorby::radazoz::vuru_ri_zev
