/*
 * Runs the play on one fruit at a time, from a drawn line to the swept-up pieces. Presses and
 * releases on the dots meet in Drawing, which turns two dots into a Cut and queues it in cuts.
 * Slice takes the queue in order, scores each new line and has CutPiece put halves in the place of
 * a crossed piece, over several physics steps. Done sends the pieces off and starts newFruit,
 * whose clearing flag makes a running Slice stop and drop its queue. Dot numbers hold for the
 * current fruit only, so PlaceFruit renews the dots, the lines of symmetry and the judged lines
 * together.
 */
#include "story/reravezud/funky_fruit_fun/controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/traced_collider.h"
#include "engine/render/geometry.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "story/common/help_pages.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

/// The fruit's picture, in pixels a side.
constexpr int kPictureSide = 384;
/// A side of a cut with no more coloured pixels than this is too thin to keep.
constexpr int kSliver = 500;
/// How near to a dot's middle a release counts as on it.
constexpr float kDotReach = 0.95f;
// Seconds for which a dot ignores further touches, seconds for which a judged line shows its
// colour, and the furthest turn of a new fruit to either side, in degrees.
constexpr float kCooldown = 0.1f, kColourSeconds = 0.4f, kTilt = 20;
/// Units a second with which the pieces fly apart.
constexpr float kScatter = 2.5f;
constexpr float kLineWidth = 0.25f;
/// How far the two sides of a cut move apart, in units.
constexpr float kGap = 0.07f;
constexpr Colour kRightLine = kit::kGo, kWrongLine = kit::kStop;
/// Where Vorby's sweep begins and ends.
constexpr float kSweepFrom = -4, kSweepTo = 36;

/// A point of the world in the pixels of the sprite's picture, counted from its top left.
Vec2 PixelOf(const Sprite& sprite, Vec2 world, const Image& image) {
  const Vec3 local = sprite.ToLocal(Vec3(world, sprite.position().z));
  const Rect area = sprite.pictureArea();
  const Vec2 share = Over(local.xy() - area.min, area.size());
  // Heights run upwards in the world and downwards in the picture, hence 1 - share.y. The middle
  // of the top edge has the share (0.5, 1), which is pixel (192, 0) in a picture of 384 a side.
  return {share.x * image.width, (1 - share.y) * image.height};
}

}  // namespace

// The dots.

void W1L9S1Selection::OnPress() {
  if (cooldown_ || !setting->playing() || !setting->drawByHand) return;
  // The cooldown starts before the release can come, so the release of a quick tap is passed over
  // in update() and the line stays open for a second tap. A release on the same dot after more
  // than 0.1 seconds does reach Drawing, which then drops the line.
  CoolDown();
  if (!setting->Drawing(id)) {
    const Vec3 at = PointerAt(this->object());
    line = setting->NewLine(at, at);
  }
}

void W1L9S1Selection::Update() {
  if (line) line->points.back() = PointerAt(line->object());
}

Routine W1L9S1Selection::Cool() {
  cooldown_ = true;
  co_await Seconds(kCooldown);
  cooldown_ = false;
}

void W1L9S1DestroyBox::OnTriggerEnter(Ref<Collider> other) { Destroy(other->object()); }

// Drawing lines.

void W1L9S1Settings::Start() {
  GenericSettings::Start();
  // PlaceFruit reads record(), so the shape has to be chosen first.
  currentShape = 4;
  PlaceFruit(0);
  cleanerVorby->SetPosition({vorbyHome, cleanerVorby->position().y});
}

void W1L9S1Settings::StartGame() {
  GenericSettings::StartGame();
  SayTheName();
}

void W1L9S1Settings::ContinueGame() {
  GenericSettings::ContinueGame();
  SayTheName();
}

void W1L9S1Settings::SayTheName() {
  if (playaudio && shapePlayer) shapePlayer->ReadMessage();
}

Ref<Line> W1L9S1Settings::NewLine(Vec3 from, Vec3 to) {
  const Ref<Object> object = NewObject({}, "Line");
  object->SetOrder(20);
  const auto line = object->Add<Line>();
  line->points = {from, to};
  line->width = kLineWidth;
  line->colour = kit::kInk;
  drawnLines_.push_back(line);
  return line;
}

Vec2 W1L9S1Settings::DotAt(int id) const { return dots_.at(id)->position().xy(); }

// Takes one end of a line at a time. The first call stores the dot and returns false, which tells
// the caller to make a line. The second returns true, whether the line was queued, dropped as a
// repeat or dropped for ending where it began.
bool W1L9S1Settings::Drawing(int id) {
  if (!drawing) {
    drawing = true;
    startPosition = id;
    return false;
  }
  drawing = false;
  if (id == startPosition) {
    DeleteLines();
    return true;
  }
  const Cut cut{startPosition, id};
  const auto waiting = [&](Cut c) {
    return std::any_of(cuts.begin(), cuts.end(), [&](const DrawnLine& drawn) { return drawn.cut == c; });
  };
  // Only queued lines are compared here, in both directions: while 2 to 5 waits, 5 to 2 is
  // dropped. A line that was judged earlier goes on to Slice, which knows it from previousCuts.
  if (waiting(cut) || waiting(cut.Reversed())) {
    if (!drawnLines_.empty()) {
      if (drawnLines_.back()) Destroy(drawnLines_.back()->object());
      drawnLines_.pop_back();
    }
    return true;
  }
  // The line ends on the dots themselves, however it was drawn.
  const Ref<Line> line = drawnLines_.empty() ? NewLine({}, {}) : drawnLines_.back();
  const float depth = line->points.front().z;
  line->points = {Vec3(DotAt(cut.from), depth), Vec3(DotAt(cut.to), depth)};
  cuts.push_back({cut, line});
  AllCuts();
  return true;
}

void W1L9S1Settings::update() {
  if (!drawByHand || !input::PointerReleased()) return;
  const Vec2 pointer = PointerAt(shapes).xy();
  const auto dot = std::find_if(dots_.begin(), dots_.end(), [&](const Ref<Object>& d) {
    return Distance(d->position().xy(), pointer) <= kDotReach;
  });
  // A release away from the dots gives up a started line. When none is started the lines are left
  // alone, as Slice may still be showing them in colour.
  if (dot == dots_.end()) {
    if (drawing) DeleteLines();
    drawing = false;
    return;
  }
  const Ref<W1L9S1Selection> selection = (*dot)->Get<W1L9S1Selection>();
  if (selection->cooling()) return;
  selection->CoolDown();
  // This release opened a line, so one is made as in OnPress. No dot keeps it in its line field,
  // so its far end stays put until Drawing sets both ends.
  if (!Drawing(selection->id)) {
    const Vec3 from = (*dot)->position();
    NewLine(from, Vec3(pointer, from.z));
  }
}

void W1L9S1Settings::DeleteLines() {
  for (const Ref<Line>& line : drawnLines_) {
    if (line) Destroy(line->object());
  }
  drawnLines_.clear();
}

// The next fruit.

void W1L9S1Settings::PlaceFruit(float tilt) {
  pieces.clear();
  previousCuts.clear();
  noCuts = 0;
  lines_ = LinesOfSymmetry(record());

  const Ref<Object> piece = Instantiate(chopped);
  piece->SetName("Piece");
  piece->SetActive(true);
  piece->SetPosition(fruitCentre);
  piece->SetAngle(tilt);
  const auto sprite = piece->Get<Sprite>();
  sprite->size = {fruitSize, fruitSize};
  // CutPiece works on pixels, so the drawing becomes an image here. When that fails, the piece
  // gets an empty one.
  sprite->picture = Picture::FromImage(Picture::FromSvg(FruitSvg(record(), kPictureSide)).Pixels().value_or(Image{}));
  piece->Get<TracedCollider2D>()->Trace();
  pieces.push_back(piece);

  if (shapes) Destroy(shapes);
  shapes = NewObject({}, "Shapes", fruitCentre);
  // The same turn as the piece, so that the dot pairs in lines_ still lie on the fruit's own axes.
  shapes->SetAngle(tilt);
  dots_.clear();
  for (int i = 0; i < record().dots; ++i) {
    const Ref<Object> dot = Instantiate(dotTemplate, shapes);
    dot->SetName(fmt::format("Dot{}", i));
    dot->SetActive(true);
    dot->SetLocalPosition(DotDirection(i, record().dots) * dotReach);
    dot->SetLocalAngle(0);
    const auto selection = dot->Get<W1L9S1Selection>();
    selection->setting = this;
    selection->id = i;
    dot->GetInChildren<Sprite>()->picture = MarkerFor(i);
    dots_.push_back(dot);
  }
  shapeName->text = story::Unwrapped(story::Paragraph(record().name));
}

void W1L9S1Settings::Done() {
  if (clearing || !playing()) return;
  tutorial->ChangeStage(2);
  drawing = false;
  DeleteLines();
  for (const Ref<Object>& piece : pieces) {
    if (!piece) continue;
    Ref<Body2D> body = piece->Get<Body2D>();
    if (!body) body = piece->Add<Body2D>();
    const Vec2 away = piece->Get<Collider>()->bounds().centre() - fruitCentre;
    // A piece centred 3 right of and 4 above the fruit's centre is 5 away and leaves at (1.5, 2).
    // One centred on it, such as an uncut fruit may be, has no direction to divide out and gets no
    // push.
    body->velocity = Length(away) > 1e-5f ? Vec3(away / Length(away) * kScatter) : Vec3{};
    falling_.push_back(piece);
  }
  pieces.clear();
  StartRoutine(newFruit(), "newFruit");
}

void W1L9S1Settings::PulseNext(bool on) {
  const Ref<GenericPulse> pulse = control[0]->Get<GenericPulse>();
  pulse->destroy = false;
  pulse->infinitePulse = on;
  pulse->pulse = false;
  on ? pulse->PulseItem() : pulse->OnEnable();
}

Routine W1L9S1Settings::newFruit() {
  PulseNext(false);
  clearing = true;
  co_await Seconds(1);

  cleanerVorby->Face(kit::Facing::Right);
  cleanerVorby->Play(kit::Move::Walk);
  // With vorbySpeed at 1 the walk takes 2 seconds. Halfway, from a home at 2.8, Vorby is at 2.8 +
  // 0.5 * 33.2 = 19.4.
  const float y = cleanerVorby->position().y, seconds = 2.f * vorbySpeed;
  for (float p = 0; p < 1; p += kPhysicsStepSeconds / seconds) {
    cleanerVorby->SetPosition({Lerp(vorbyHome, kSweepTo, p), y});
    co_await NextPhysicsStep();
  }
  for (const Ref<Object>& piece : falling_) {
    if (piece) Destroy(piece);
  }
  falling_.clear();
  co_await Seconds(0.1f);

  currentShape = NextShape(Random(), static_cast<int>(Shapes().size()), currentShape);
  const float tilt = Random().Real(-kTilt, kTilt);
  PlaceFruit(rotate ? tilt : 0);
  SayTheName();
  // Cuts and "Next shape" are taken again only now that the new fruit is in place. Vorby's way
  // back is a routine of its own and holds up neither.
  clearing = false;
  StartRoutine(VorbyComesBack());
}

Routine W1L9S1Settings::VorbyComesBack() {
  const float y = cleanerVorby->position().y;
  cleanerVorby->SetPosition({kSweepFrom, y});
  for (float x = kSweepFrom; x < vorbyHome; x += kPhysicsStepSeconds * 6) {
    cleanerVorby->SetPosition({x, y});
    co_await NextPhysicsStep();
  }
  cleanerVorby->SetPosition({vorbyHome, y});
  cleanerVorby->Play(kit::Move::Idle);
}

// The cutting pass.

void W1L9S1Settings::AllCuts() {
  // A pass under way also picks up lines added meanwhile. A second one beside it would cut the
  // same pieces at the same time.
  if (!slicing) StartRoutine(Slice(), "Slice");
}

Routine W1L9S1Settings::Slice() {
  slicing = true;
  // The inner loop empties the queue; the outer one goes round again for lines that came in during
  // the waits after it.
  while (!cuts.empty() && !clearing) {
    bool cutSomething = false;
    while (!cuts.empty() && !clearing) {
      const DrawnLine drawn = cuts.front();
      cuts.pop_front();
      const Cut cut = drawn.cut;
      const Vec2 end = DotAt(cut.to);
      if (!Matches(lines_, cut)) {
        // The colour runs in a routine of its own, so the pass does not wait for it. A repeated
        // line is coloured too, though it changes no score.
        StartRoutine(SliceColour(drawn.line, false));
        if (std::find(previousCuts.begin(), previousCuts.end(), cut) != previousCuts.end()) continue;
        // Whole-number division: a baseScore of 20 costs 10, and 15 would cost 7.
        IncreaseScore(-(baseScore / 2));
        GiveFeedback(Vec3(end, -3), false);
        cleanerVorby->Play(kit::Move::Sad);
        previousCuts.push_back(cut);
        continue;
      }
      StartRoutine(SliceColour(drawn.line, true));
      if (std::find(previousCuts.begin(), previousCuts.end(), cut) != previousCuts.end()) continue;
      ++noCuts;
      previousCuts.push_back(cut);
      // With the reverse on the list as well, the same line drawn from its other end neither
      // scores again nor raises noCuts.
      previousCuts.push_back(cut.Reversed());
      // Wrong lines are not counted: only finding every line of symmetry invites the pupil on.
      if (noCuts >= static_cast<int>(lines_.size())) {
        PulseNext(true);
        tutorial->ChangeStage(1);
      }
      IncreaseScore(baseScore);
      GiveFeedback(Vec3(end, -3), true, false);
      cleanerVorby->Play(kit::Move::Cheer);
      // CutPiece adds to pieces and erases from it, which would upset a loop over the list itself.
      // The copy also keeps this line from being tried on the halves it has just made.
      const std::vector<Ref<Object>> crossed = pieces;
      for (const Ref<Object>& piece : crossed) {
        if (clearing) break;
        if (piece) co_await CutPiece(piece, DotAt(cut.from), end);
      }
      cutSomething = true;
    }
    if (clearing) break;
    // Pieces that were destroyed during the waits, for instance by falling into the destroy box,
    // leave empty entries behind.
    std::erase_if(pieces, [](const Ref<Object>& piece) { return !piece; });
    co_await NextPhysicsStep();
    if (cutSomething) {
      co_await Seconds(0.1f);
      PlayEffect("whoosh");
    }
    newCuts.clear();
  }
  // Lines still queued name dots of the fruit that is leaving, so they must not reach the next
  // one.
  if (clearing) {
    DeleteLines();
    cuts.clear();
    newCuts.clear();
  }
  slicing = false;
}

Routine W1L9S1Settings::CutPiece(Ref<Object> piece, Vec2 from, Vec2 to) {
  const Ref<Sprite> sprite = piece->Get<Sprite>();
  const std::optional<Image> picture = sprite->picture.Pixels();
  if (!picture) co_return;
  const Halves halves = CutAlong(*picture, PixelOf(*sprite, from, *picture), PixelOf(*sprite, to, *picture));
  if (!halves.crosses()) co_return;

  // Each side moves a hair's breadth away from the line, so that the cut can be seen.
  const Vec2 along = (to - from) / std::max(Length(to - from), 1e-5f), leftward{-along.y, along.x};
  // For a cut straight up, along is (0, 1) and leftward is (-1, 0): the left half moves 0.07 to
  // the left and the right half 0.07 to the right, a gap of 0.14.
  const std::pair<const Image*, int> sides[] = {{&halves.left, halves.leftPixels}, {&halves.right, halves.rightPixels}};
  for (const auto& [half, count] : sides) {
    // Once the pupil has moved on, the piece flies off as it is.
    if (clearing) co_return;
    // A side of 500 pixels or fewer gets no copy and vanishes with the original. The piece is
    // tested again because it may have been destroyed during the wait after the first side.
    if (count > kSliver && piece) {
      const Ref<Object> copy = Instantiate(piece);
      copy->SetName("Piece");
      copy->Move(Vec3(leftward * (half == &halves.left ? kGap : -kGap)));
      copy->Get<Sprite>()->picture = Picture::FromImage(*half);
      const auto collider = copy->Get<TracedCollider2D>();
      collider->bounciness = 0.25f;
      collider->friction = 0.3f;
      newCuts.push_back(copy);
      pieces.push_back(copy);
    }
    co_await NextPhysicsStep();
  }
  // The original goes last, because both halves are copied from it.
  if (piece) Destroy(piece);
  std::erase(pieces, piece);
}

Routine W1L9S1Settings::SliceColour(Ref<Line> line, bool correct) {
  if (!line) co_return;
  line->colour = correct ? kRightLine : kWrongLine;
  co_await Seconds(kColourSeconds);
  // DeleteLines may have taken the line away during the wait.
  if (line) Destroy(line->object());
  std::erase(drawnLines_, line);
}

}  // namespace vorby::reravezud::funky_fruit_fun
