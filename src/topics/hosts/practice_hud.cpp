/*
 * Builds the display round a practice question and changes it as answers come in. Build must run
 * first, as it stores the subject and makes the objects that the other methods update through kept
 * references. Time and counts then arrive through the Show methods. React follows an answer: it
 * plays the sound, has ShowStreak redraw the streak, and starts routines for the mascot, the
 * pop-up and the circle. While the streak column is hidden, it puts a mark in the top bar instead.
 */
#include "topics/hosts/practice_hud.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/palette.h"
#include "framework/kit/whole_scenery.h"
#include "service/records/app.h"
#include "texts/app_words.h"
#include "topics/hosts/scoring.h"
#include "topics/hosts/subject_place.h"

namespace vorby::topics {
namespace {

constexpr float kBarHeight = 16.75f, kColumn = 3;
/// Down the left column. Each has room for its largest size, and the mascot for a jump.
constexpr Vec2 kCirclePlace{kColumn, 13.8}, kMultiplierPlace{kColumn, 10.85}, kPraisePlace{kColumn, 7.3};
// With this many seconds left or fewer, the timer changes colour.
constexpr int kHurrySeconds = 10;
// The streak counts on past these, but the sound, circle size and colour stop growing at 10, the
// mascot's form at 4 and the rocket's trail at 20.
constexpr int kFullStreak = 10, kLastForm = 4, kLongestTrail = 20;
constexpr Colour kNoStreak = Hex(0xC9C2E3);

struct Praise {
  float withinSeconds;
  const char* word;
};
// Searched from the top, so the bounds must rise: an answer in 4 seconds fails 1.5 and 3 and takes
// "Great!". The infinite bound catches any slower answer and must stay last.
constexpr Praise kPraise[] = {{1.5f, "Lightning!"}, {3, "Speedy!"}, {5, "Great!"}, {8, "Good!"}, {INFINITY, "Right!"}};

}  // namespace

void PracticeHud::Build(const Subject& subject) {
  // Only the address is kept, so the subject must outlive this component. AddTopBar already reads
  // it, and so do React and ChangeMascot later.
  subject_ = &subject;
  SetLayer(Layer::Hud);
  AddTopBar();
  AddStreak();
  // Needs the column that AddStreak has just made. The onlookers go inside it, so they hide with
  // it.
  const Onlookers onlookers = AddOnlookers(streakColumn, &subject, form_);
  vorby_ = onlookers.vorby;
  mascot_ = onlookers.mascot;
  // No palm or pine of the place behind rises out of either of them.
  kit::StandInFrontOfScenery(vorby_->object());
  kit::StandInFrontOfScenery(mascot_);
}

void PracticeHud::AddTopBar() {
  topBar = KeepToEdges(NewObject(this, "TopBar"), {0, 1});
  scorePill_ = KeepToEdges(kit::Pill(topBar, {4.4, kBarHeight}, {7.6, 1.6}), {-1, 0});
  gems_ = kit::Gems(scorePill_, {-1.65, 0}, 1.05f, 1);
  score_ =
      AddLabel(scorePill_, ScoreText(0), {1.9, 0}, {.size = 9, .colour = kWhite, .box = {3.2, 1.6}, .name = "Score"});
  FitScorePill(scorePill_, gems_->object(), score_->text.empty());
  timer_ = kit::Counter(topBar, {14.1, kBarHeight}, 4.2f, "stock/alarm-clock", "", "Timer");
  // The counts end short of the keypad's swap key, which keeps to the right edge beside the exit key.
  right_ = kit::Counter(topBar, {19.3, kBarHeight}, 3.5f, "art/ui/right-mark", "0", "CorrectAmount");
  wrong_ = kit::Counter(topBar, {23.1, kBarHeight}, 3.5f, "art/ui/wrong-mark", "0", "IncorrectAmount");
  // Between the timer at 14.1 and the right count at 19.3. It belongs to the bar, so it still
  // shows when the column is hidden.
  markSpot_ = NewObject(topBar, "MarkSpot", {16.9, kBarHeight});
  markSpot_->SetLocalScale(0.5f);
  back = KeepToEdges(kit::IconButton(topBar, {30.55, kBarHeight}, "Back", "exit"), {1, 0});
  // Under a night sky the ink pills would melt into it; a lighter ink keeps them pills, with no rim round them.
  if (kit::TextColourOn(SubjectColours(*subject_).sky) != kWhite) return;
  // Walks the bar as it stands now, so a pill added after this loop would keep the darker ink.
  for (const Ref<Panel>& panel : topBar->GetAllInChildren<Panel>()) {
    if (panel->tag() == "Pill") panel->colour = kit::kInk.Lighter(0.22f);
  }
}

void PracticeHud::AddStreak() {
  streakColumn = NewObject(this, "Streak");
  circle_ = AddOval(NewObject(streakColumn, "Circle", kCirclePlace), {}, {3.2, 3.2}, kNoStreak);
  circle_->borderWidth = 0.16f;
  circle_->borderColour = kit::kPaper;
  lightning_ = AddSprite(circle_, "stock/high-voltage", {1.2, 0.95}, 1.3f);
  combo_ = AddLabel(circle_, "0", {0, 0.45}, {.size = 12, .name = "Combo"});
  AddLabel(circle_, AppText("in a row"), {0, -0.5}, {.size = 5.5f});

  multiplier_ = kit::Counter(streakColumn, kMultiplierPlace, 3.8f, "stock/rocket", "", "Multiplier");
  // Hangs from the column rather than from the counter, so hiding the multiplier does not hide it.
  // ShowStreak stops it by setting its rate to 0.
  missile_ = NewObject(streakColumn, "Missile", kMultiplierPlace + Vec2{-1.35, -0.4})->Add<Particles>();
  missile_->direction = {205, 245};
  missile_->lifetime = {0.25f, 0.4f};
  missile_->size = {0.25f, 0.45f};
  missile_->endSize = 0.2f;
  missile_->startColours = {kit::kAttention, kit::kOrange};
  ShowStreak(0);
}

void PracticeHud::ShowSeconds(int seconds) {
  timer_->text = TimeParse(seconds);
  // Set on each call, so the colour goes back to white if the seconds rise above 10 again.
  timer_->colour = seconds <= kHurrySeconds ? kit::kAttention : kWhite;
}

// Swaps the whole counter for a wider one at the same place and points timer_ at the new label, so
// it can be called again for the next count. The place has to be read before the old pill is
// destroyed.
void PracticeHud::ShowQuestionsLeft(int count) {
  const Ref<Object> pill = timer_->parent();
  const Vec3 place = pill->localPosition();
  DestroyNow(pill);
  timer_ =
      kit::Counter(topBar, place, 10, "stock/pencil", AppText("Questions left: {}", std::to_string(count)), "Timer");
}

void PracticeHud::ShowCounts(int score, int right, int wrong) {
  score_->text = ScoreText(score);
  // The fit depends on whether the score has any text, so it is done again after the text changes.
  FitScorePill(scorePill_, gems_->object(), score_->text.empty());
  gems_->Light(GemsFor(score));
  right_->text = std::to_string(right);
  wrong_->text = std::to_string(wrong);
}

// The streak is displayed just as it is given, so the caller counts the answer, or clears the
// streak, before the call. The seconds only choose the word of praise.
void PracticeHud::React(bool right, float seconds, int combo) {
  // A spelling word is about to be heard, and must not be drowned.
  const float volume = subject_->app == kSpellingApp ? 0.2f : 1;
  // The last factor climbs by 0.02 for each answer in a row and stops at 1.2, from a streak of 10
  // on.
  PlayEffect(right ? "right" : "wrong", volume, 1 + 0.02f * std::min(combo, kFullStreak));
  // ShowStreak is skipped as well, so a column that is shown again keeps its old streak until the
  // next answer.
  if (!streakColumn->activeSelf()) return kit::FeedbackMark(markSpot_, {}, right, false);
  ShowStreak(combo);
  // The streak's numbers are already up to date here. Without animations there is no praise, no
  // movement and no new form for the mascot.
  if (!AnimationsAllowed()) return;

  // A streak of 0 takes the mascot back to form 0. From 4 on the form stays at 4, so a fifth right
  // answer starts no change.
  if (const int form = std::min(combo, kLastForm); subject_->mascot && form != form_) StartRoutine(ChangeMascot(form));
  if (vorby_) vorby_->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  const Praise* praise =
      std::find_if(std::begin(kPraise), std::end(kPraise), [&](const Praise& p) { return seconds <= p.withinSeconds; });
  StartRoutine(ShowCombo(right, AppText(right ? praise->word : "Oops!")));
  // A streak of 5 gives 1.075 times the normal size, and 10 or more gives 1.15.
  const float size = 1 + 0.15f * Clamp01(static_cast<float>(combo) / kFullStreak);
  StartRoutine(ScaleTo(circle_, size, 0.35f, Ease::Back));
  if (!right) StartRoutine(Shake(circle_));
}

void PracticeHud::ShowStreak(int combo) {
  // No streak shows no circle: a counter at nothing is noise.
  circle_->object()->SetActive(combo > 0);
  combo_->text = std::to_string(combo);
  // Nor does the rocket until a streak multiplies the points.
  const int times = PointsAfterStreak(combo) / PointsAfterStreak(0);
  multiplier_->parent()->SetActive(times > 1);
  multiplier_->text = fmt::format("×{}", times);
  // The square roots below make the first answers show most: a streak of 1 has a share of 0.1 but
  // already about 0.32 of the full colour. Without animations the share is 0, which leaves the
  // circle plain and the lightning invisible.
  const float share = AnimationsAllowed() ? Clamp01(static_cast<float>(combo) / kFullStreak) : 0;
  circle_->colour = Lerp(kNoStreak, kit::kAttention, std::sqrt(share));
  lightning_->SetOpacity(std::sqrt(share));
  // A streak of 3 gives 6 particles a second, and 20 or more gives 40.
  missile_->perSecond = AnimationsAllowed() ? 2 * std::min(combo, kLongestTrail) : 0;
}

// Covers the change with smoke: one puff, half a second's wait, then a second puff as the new form
// is drawn. Setting form_ before the wait lets React compare with the form that is on its way, not
// the one still in view.
Routine PracticeHud::ChangeMascot(int form) {
  constexpr float kSecondsInSmoke = 0.5f;
  const auto puff = [] { kit::Puff(kOnlookerFeet + Vec2{0, 3}, {.size = 2, .layer = Layer::Hud}); };
  form_ = form;
  puff();
  co_await Seconds(kSecondsInSmoke);
  // Another change began during the wait and will draw its own form. If forms 2 and 3 follow
  // within half a second, only 3 is drawn.
  if (form != form_) co_return;
  puff();
  // Only the children go, so the place and scale that AddOnlookers gave the mascot remain. React
  // starts this routine only for a subject with its own mascot; otherwise mascot_ holds Vorby
  // himself, who would be removed.
  mascot_->DestroyChildren();
  subject_->mascot(mascot_, form);
}

Routine PracticeHud::ShowCombo(bool right, std::string word) {
  constexpr float kRise = 0.45f, kSeconds = 1;
  // A quick second answer replaces the first one's pop-up rather than covering it.
  Destroy(popUp_);
  // The local reference keeps this routine to its own pop-up, since popUp_ may name a newer one
  // after the waits.
  const Ref<Object> popUp = popUp_ = NewObject(this, "PopUp", kPraisePlace);
  AddSprite(popUp, right ? "art/ui/right-mark" : "art/ui/wrong-mark", {0, 1.25}, 1.3f);
  kit::Caption(popUp, {}, word, 8.5f)->colour = right ? kit::kAttention : kWhite;
  // The rise runs alongside for the full second, while this routine waits for half of it and fades
  // over the other half.
  StartRoutine(MoveTo(popUp, kPraisePlace + Vec2{0, kRise}, kSeconds, Ease::Out));
  co_await Seconds(kSeconds / 2);
  co_await FadeTo(popUp, 0, kSeconds / 2);
  Destroy(popUp);
}

}  // namespace vorby::topics
