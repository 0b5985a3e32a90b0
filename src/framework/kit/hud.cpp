#include "framework/kit/hud.h"

#include "framework/limited_to_app_type.h"

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"

namespace vorby {
namespace {

constexpr float kBarHeight = 16.75f;
/// The score's pill, and its width round the three gems alone, with as much room at each end as at its left.
constexpr Vec2 kScorePillSize{7.6, 1.6};
constexpr float kBarePillWidth = 4.3f;
/// On the top corner of the score's pill: clear of a long score, and of the question that many games have below it.
constexpr Vec2 kIncrementPlace{8.5, 17.5};
constexpr float kCountUpSeconds = 1;
constexpr int kHurrySeconds = 10;
constexpr float kMarkSize = 3;
/// A mark or a change in score stands still for a moment, and then fades.
constexpr float kHoldSeconds = 0.2f, kFadeSeconds = 0.5f;

/// Lets the change in score swell and fade. Like the marks it runs on real time, so that a pause leaves none behind.
class Increment : public Component {
  void Start() override { StartRoutine(Rise()); }

  Routine Rise() {
    co_await RealSeconds(kHoldSeconds);
    StartRoutine(ScaleTo(this, 1.5f, kFadeSeconds, Ease::Linear, Clock::Real));
    co_await FadeTo(this, 0, kFadeSeconds, Clock::Real);
    Destroy(this);
  }
};

class Feedback : public Component {
  void Start() override { StartRoutine(Animate()); }

  Routine Animate() {
    co_await PopIn(this, 0.2f, Clock::Real);
    co_await RealSeconds(kHoldSeconds);
    StartRoutine(ScaleTo(this, 0.5f, kFadeSeconds, Ease::Linear, Clock::Real));
    co_await FadeTo(this, 0, kFadeSeconds, Clock::Real);
    Destroy(this);
  }
};

}  // namespace

std::string ScoreText(int points) { return points == 0 ? std::string() : std::to_string(points); }

void TopBar::SetScore(int points) {
  counting_.Stop();
  total_ = points;
  score->text = ScoreText(points);
  gems->Light(points < secondGemScore ? 1 : points < thirdGemScore ? 2 : 3);
}

void TopBar::AddToScore(int total, int change) {
  const int shown = ParseInt(score->text).value_or(total_);
  SetScore(total);
  if (!active()) return;
  counting_ = StartRoutine(CountUp(shown));
  Destroy(increment_);
  increment_ = kit::Caption(this, kIncrementPlace, fmt::format("{}{}", change > 0 ? "+" : "", change), 8);
  increment_->SetName("Increment");
  increment_->colour = change > 0 ? kit::kGo : kit::kStop;
  increment_->Add<Increment>();
}

Routine TopBar::CountUp(int from) {
  return Tween(kCountUpSeconds, [label = score, from, to = total_](float share) {
    label->text = ScoreText(from + RoundHalfEven(share * (to - from)));
  });
}

void TopBar::Start() { FitPill(); }

void TopBar::LateUpdate() { FitPill(); }

void FitScorePill(Ref<Panel> pill, Ref<Node> gems, bool bare) {
  const float width = bare ? kBarePillWidth : kScorePillSize.x;
  if (pill->size.x == width) return;
  // Only its right end moves.
  const float shift = (width - pill->size.x) / 2;
  pill->size.x = width;
  pill->SetLocalPosition(pill->localPosition() + Vec3{shift, 0, 0});
  gems->SetLocalPosition(gems->localPosition() - Vec3{shift, 0, 0});
}

void TopBar::FitPill() {
  if (scorePill && score && gems) FitScorePill(scorePill, gems, score->text.empty());
}

void TopBar::OnDisable() {
  if (score) score->text = ScoreText(total_);
  FitPill();
  Destroy(increment_);
}

void TopBar::ShowTime(std::optional<int> seconds) {
  // An untimed game has no clock to show, so its pill goes rather than stand empty or with a sign for no end.
  timed_ = seconds.has_value();
  timer->text = seconds ? TimeParse(*seconds) : "";
  timer->colour = seconds && *seconds <= kHurrySeconds ? kit::kAttention : kWhite;
  ShowPill();
}

void TopBar::ShowClock(bool shown) {
  clockShown_ = shown;
  ShowPill();
}

void TopBar::ShowPill() {
  const Ref<Node> pill = timer->parent();
  if (pill->activeSelf() != (clockShown_ && timed_)) pill->SetActive(clockShown_ && timed_);
}

void PupilBadge::LateUpdate() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (save && username) username->text = save->loginUsername;
  if (save && coinDisplay) coinDisplay->text = WithCommas(save->coins);
  const Ref<ZuraBackgroundProcess> pet = ZuraBackgroundProcess::tamabg;
  if (!icon || !pet || !pet->squareAvatar || icon->picture == pet->squareAvatar) return;
  icon->picture = pet->squareAvatar;
  icon->size = icon->mask->size;
}

Ref<TopBar> kit::AddTopBar(Ref<Node> parent) {
  // The bar keeps to the top of the screen, its score to the left edge, the avatar and the pause button to the right.
  const auto bar = KeepToEdges(NewObject(parent, "TopBar"), {0, 1})->Add<TopBar>();
  bar->SetLayer(Layer::Hud);
  const Ref<Panel> scorePill = bar->scorePill = KeepToEdges(Pill(bar, {4.4, kBarHeight}, kScorePillSize), {-1, 0});
  bar->gems = Gems(scorePill, {-1.65, 0}, 1.05f, 1);
  bar->score =
      AddLabel(scorePill, ScoreText(0), {1.9, 0}, {.size = 9, .colour = kWhite, .box = {3.2, 1.6}, .name = "Score"});
  bar->timer = Counter(bar, {16, kBarHeight}, 4.4f, "stock/alarm-clock", "", "Timer");
  KeepToEdges(Avatar(bar, {26.7, kBarHeight}), {1, 0});
  bar->pause = KeepToEdges(IconButton(bar, {30.6, kBarHeight}, "Pause", "pause"), {1, 0});
  bar->pause->hotkey = "escape";
  return bar;
}

Ref<PupilBadge> kit::Avatar(Ref<Node> parent, Vec3 centre, float size) {
  const Ref<Panel> frame = AddOval(parent, centre, {size, size}, kCalm);
  frame->SetName("Avatar");
  frame->borderWidth = size * 0.06f;
  frame->borderColour = kPaper;
  const auto badge = frame->Add<PupilBadge>();
  const Ref<Sprite> window = AddSprite(frame, "art/effects/dot", {}, size * 0.9f);
  window->SetEnabled(false);
  badge->icon = AddSprite(frame, "art/characters/vorby", {}, size * 0.75f);
  badge->icon->SetName("vorby-icon2DISPLAY");
  badge->icon->mask = window;
  return badge;
}

Ref<PupilBadge> kit::Badge(Ref<Node> parent, Vec3 centre) {
  const Ref<Panel> pill = Pill(parent, centre, {11, 1.6});
  const Ref<PupilBadge> badge = Avatar(pill, {-4.7, 0});
  LabelStyle style{.size = 7, .colour = kWhite, .box = {4.8, 1.4}, .align = Align::Left, .name = "Username2DISPLAY"};
  badge->username = AddLabel(pill, "", {-1.2, 0}, style);
  LimitToEdition(badge->username, AppType::Skolary);  // where nobody signs in, there is no name to show
  AddSprite(pill, "art/ui/coin", {1.9, 0}, 1);
  style.box.x = 2.6f;
  style.name = "Coins2DISPLAY";
  badge->coinDisplay = AddLabel(pill, "0", {3.9, 0}, style);
  badge->username->wrap = badge->coinDisplay->wrap = false;
  return badge;
}

void kit::FeedbackMark(Ref<Node> parent, Vec3 position, bool correct, bool playAudio) {
  const Ref<Sprite> mark = AddSprite(parent, correct ? "art/ui/right-mark" : "art/ui/wrong-mark", position, kMarkSize);
  if (mark->layer() < Layer::Effects) mark->SetLayer(Layer::Effects);
  mark->SetOrder(100);
  mark->Add<Feedback>();
  if (playAudio) PlayEffect(correct ? "right" : "wrong");
}

Ref<Label> kit::Caption(Ref<Node> parent, Vec3 position, std::string text, float fontSize) {
  return Outlined(AddLabel(parent, std::move(text), position, {.size = fontSize, .colour = kWhite}));
}

Ref<Label> kit::Outlined(Ref<Label> label) {
  label->outlineWidth = 0.09f;
  // Dark words get a light edge and light words a dark one, so that the edge parts them from the picture.
  label->outlineColour = TextColourOn(label->colour) == kInk ? kInk : kPaper;
  return label;
}

}  // namespace vorby
