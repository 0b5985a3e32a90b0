// "Engine/Sample": a scene that uses each part of the engine and says on screen what has worked. The same checks run
// in the pilot (sample_test.cpp) and in a browser (tests/web/sample.test.js).
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/speech.h"
#include "engine/core/dates.h"
#include "engine/core/json.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/cutting.h"
#include "engine/physics/joint.h"
#include "engine/physics/traced_collider.h"
#include "engine/platform/data_files.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"

namespace vorby {
namespace {

constexpr Colour kSky = Hex(0xBFE6FF), kLand = Hex(0x58B368), kButton = Hex(0xFFC93C), kPurple = Hex(0x7C5CE0);
constexpr Colour kPaper = Hex(0xFFF9EE), kPaperLip = Hex(0xD8D0EE), kHills = Hex(0x8ED39B), kFarHills = Hex(0xA9DCC0);
constexpr Colour kSun = Hex(0xFFD23F), kCloud = Hex(0xFFFFFF), kBoard = Hex(0x2F6B4F);
constexpr char kCopiesKey[] = "sampleCopies";
/// A star sticker's font size, which makes it about 1.6 units high.
constexpr float kStarSize = 14;
/// What a finger can touch is 60 px across or more at 1280 by 720, even a ball that only falls.
constexpr float kLeastTarget = 1.6f;
/// A colour that nothing in the booth has, as a screenshot's background.
constexpr Colour kBoothKey = Hex(0xFF00E1);
constexpr Colour kInk = Hex(0x2B2B3C);
/// The table and the crane are of wood, and the crates are its paler kind.
constexpr Colour kWood = Hex(0x9A6B3F), kCrate = Hex(0xD9A05B), kBucket = Hex(0x3D8BD9);

/// Pins a star sticker on the card for each thing that has worked, once each, in rows of four, as a sticker chart
/// fills: with no empty places waiting. Each star is named after what worked, so that a test can wait for it.
class Report : public Component {
 public:
  static constexpr int kColumns = 4;
  static constexpr float kPitch = 1.9f;

  void Worked(const std::string& part) {
    if (!parts_.insert(part).second) return;
    const int slot = static_cast<int>(parts_.size()) - 1;
    const std::string name = part + " works";
    AddLabel(this, "<sprite=stock/star>", Slot(slot), {.size = kStarSize, .name = name.c_str()});
  }

 private:
  static Vec3 Slot(int slot) { return {kPitch * (slot % kColumns), -kPitch * (slot / kColumns), 0}; }

  std::set<std::string> parts_;
};

/// The group of the stands that things rest on or hang from, which the stage's camera shows and the lens does not.
constexpr int kFrames = 1;

/// A beam of a stand, behind what it holds.
Ref<Panel> AddFrame(Ref<Node> parent, Vec2 centre, Vec2 size) {
  const Ref<Panel> beam = AddPanel(parent, centre, size, kWood, 0.15f);
  beam->SetOrder(-2);
  beam->SetGroup(kFrames);
  return beam;
}

/// Reports when its body lands or its animation passes its event.
class Witness : public Component {
 public:
  Witness(Ref<Report> report, std::string part) : report_(report), part_(std::move(part)) {}

  void OnCollisionEnter(const Collision&) override { Tell(); }
  void ListMessages(Messages& messages) const override { messages.Add("Tell", &Witness::Tell); }

 private:
  void Tell() { report_->Worked(part_); }

  Ref<Report> report_;
  std::string part_;
};

class Tappable : public Component {
 public:
  std::function<void()> action;
  void OnTap() override { action(); }
};

/// A chalkboard in a wooden frame under the card of stars: tapped, it brings up the device's keyboard, and what is
/// typed is written on it in chalk. Until then it says what to do.
struct Chalkboard {
  Ref<Label> writing, prompt;
};

Chalkboard AddChalkboard(Scene& scene) {
  constexpr Vec2 kCentre{4.6f, 3.55f}, kSize{8.2f, 4.1f};
  constexpr float kFrame = 0.2f;
  AddPanel(scene, kCentre, kSize + Vec2{2 * kFrame, 2 * kFrame}, kWood, 0.3f)->SetOrder(-1);
  const Ref<Panel> board = AddPanel(scene, kCentre, kSize, kBoard, 0.2f);
  board->SetName("Type");
  AddBox(board, kSize);
  board->Add<Tappable>()->action = device::ShowKeyboard;
  const LabelStyle chalk{.size = 8, .colour = kCloud, .box = kSize - Vec2{0.8f, 0.6f}};
  return {.writing = AddLabel(board, "", {}, chalk),
          .prompt = AddLabel(board, "Tap here and write a word.", {}, chalk)};
}

class Sample : public Component {
 public:
  Ref<Report> report;
  Ref<Sprite> original;
  Ref<Label> copies;
  /// What is typed, on the chalkboard, and what it says while nothing is.
  Chalkboard board;
  Ref<Animator> rocket;
  /// Turns to its negative and back, then dissolves and comes back.
  Ref<Sprite> potato;
  Ref<Sprite> belt;
  /// Draws only when asked, into a picture that is read back.
  Ref<Camera> booth;

  void Start() override {
    ShowCopies();
    StartRoutine(CheckTheUnseenParts());
    StartRoutine(WatchTheRocket());
    Every(0.5f, 0.5f, "Tick");
    After(0.2f, "Tick", Clock::Real);
  }

  void Update() override {
    std::string& typed = board.writing->text;
    typed += input::TypedText();
    if (input::KeyPressed("backspace")) typed = WithoutLastCharacter(typed);
    board.prompt->SetEnabled(typed.empty());
    if (input::WasHidden()) report->Worked("Hiding");

    const float time = static_cast<float>(Now());
    const float phase = Wrap(time / kEffectSeconds, 1) * 4;
    potato->negative = Clamp01(1 - std::abs(phase - 1));
    potato->dissolve = Clamp01(1 - std::abs(phase - 3));
    belt->scroll.x = Wrap(time * kBeltSpeed, 1);
  }

  void ListMessages(Messages& messages) const override { messages.Add("Tick", &Sample::Tick); }

  Routine Copy() {
    prefs::SetInt(kCopiesKey, prefs::GetInt(kCopiesKey) + 1);
    ShowCopies();
    PlayOneShot("audio/effects/coin");
    speech::Say("Another apple");
    const Ref<Sprite> copy = Instantiate(original);
    co_await HopTo(copy, original->position() + Vec3{3, 0, 0}, 2, 0.4f);
    if (copy->name() == "red-apple(Clone)") report->Worked("Copying");
    Destroy(copy, 2);
  }

 private:
  static constexpr float kEffectSeconds = 6, kBeltSpeed = 0.1f;

  /// Nothing before the first copy: a count of nothing shows nothing.
  void ShowCopies() {
    const int made = prefs::GetInt(kCopiesKey);
    copies->text = made > 0 ? fmt::format("Apples made: {}", made) : "";
  }

  /// An exception must find its way out of a routine, and the libraries must give the same answers everywhere.
  Routine CheckTheUnseenParts() {
    try {
      co_await Stumble();
    } catch (const std::exception&) {
      report->Worked("Recovery");
    }
    const bool matches = Pattern("^\\p{L}+$").Matches("Việt");
    if (matches && FromJson<std::vector<int>>("[1,2]") == std::vector{1, 2}) report->Worked("Parsing");
    if (DateTime::UtcNow().Format("yyyy").starts_with("20")) report->Worked("Calendar");
    if (Image::FromPng(Image::Filled(2, 2, kWhite).ToPng())) report->Worked("PNG");
    // A browser has only the sounds of content/sheets/Words/Sounds.tsv.
    if (!AudioClip::Phonemes("s:").samples().empty()) report->Worked("Phonics");
    CheckTheBooth();
  }

  /// The booth's disc is white: its negative is black, and once dissolved only the background is left.
  void CheckTheBooth() {
    const Ref<Sprite> disc = booth->GetInChildren<Sprite>();
    disc->negative = 1;
    const Image turned = booth->Capture();
    disc->dissolve = 1;
    const Image gone = booth->Capture();
    const int middle = turned.width / 2;
    if (turned.At(middle, middle) == kBlack && gone.At(middle, middle) == kBoothKey) report->Worked("Sprite effects");
    data_files::Write("sample/booth.png", turned.ToPng());
    const std::optional<Image> kept = Image::FromPng(data_files::Read("sample/booth.png").value_or(""));
    if (turned.At(0, 0) == kBoothKey && kept && kept->pixels == turned.pixels) report->Worked("Read-back");
  }

  /// The rocket flies round and round until told to wobble once, blending from one state to the other.
  Routine WatchTheRocket() {
    const Ref<Animator> flier = rocket;
    co_await Until([flier] { return flier->IsIn("Fly") && flier->progress() > 1.5f; });
    flier->SetInt("wobbles", 1);
    co_await Until([flier] { return flier->IsIn("Wobble"); });
    const bool blending = flier->inTransition() && flier->clipsPlaying() == 2;
    flier->SetInt("wobbles", 0);
    co_await Until([flier] { return flier->IsIn("Fly"); });
    if (blending) report->Worked("Animator queries");
  }

  /// Twice on the game's clock and once on the real one.
  void Tick() {
    if (++ticks_ < 3) return;
    CancelCalls("Tick");
    report->Worked("Timers");
  }

  Routine Stumble() {
    co_await Seconds(0.1f);
    Child("no such child");
  }

  int ticks_ = 0;
};

/// A cup made of pixels catches a ball; then its floor is rubbed out, and the ball falls through to the ground.
class Dropper : public Component {
 public:
  Ref<Report> report;
  Ref<Sprite> cup;

  void OnCollisionEnter(const Collision& collision) override {
    if (collision.other->object() != cup->object()) return report->Worked("Pixels");
    Image pixels = *cup->picture.Pixels();
    for (int y = pixels.height / 2; y < pixels.height; ++y) {
      for (int x = pixels.width / 4; x < pixels.width * 3 / 4; ++x) pixels.Set(x, y, kClear);
    }
    cup->picture.SetPixels(std::move(pixels));
  }
};

void AddPixelCup(Scene& scene, Ref<Report> report) {
  constexpr int kWidth = 48, kHeight = 24, kWall = 8;
  Image pixels = Image::Filled(kWidth, kHeight, kBucket);
  for (int y = 0; y < kHeight - kWall; ++y) {
    for (int x = kWall; x < kWidth - kWall; ++x) pixels.Set(x, y, kClear);
  }
  const Ref<Sprite> cup = AddSprite(scene, Picture::FromImage(std::move(pixels)), {23.7f, 2}, 2);
  AddTracedCollider2D(cup);
  const Ref<Sprite> ball = AddSprite(scene, "stock/baseball", {23.7f, 11}, kLeastTarget);
  AddCircle2D(ball, kLeastTarget / 2);
  ball->Add<Body2D>();
  const auto dropper = ball->Add<Dropper>();
  dropper->report = report;
  dropper->cup = cup;
}

/// Named `name`, so that a test can find it whatever it says.
void AddButton(Scene& scene, Vec2 position, const char* name, const char* text, std::function<void()> action) {
  constexpr Vec2 kSize{5.4f, 2};
  const Ref<Panel> face = AddPanel(scene, position, kSize, kButton, 0.6f);
  face->SetName(name);
  face->lip = 0.2f;
  face->lipColour = kButton.Darker(0.22f);
  AddLabel(face, text, {});
  AddBox(face, kSize);
  face->Add<Tappable>()->action = std::move(action);
}

/// The playground's board: its name, and what the child is to do there.
void AddTexts(Scene& scene) {
  const Ref<Panel> card = AddPanel(scene, {16, 14.55f}, {11.4f, 5.7f}, kPaper, 0.6f);
  card->lip = 0.2f;
  card->lipColour = kPaperLip;
  card->SetOrder(-1);
  AddLabel(scene, "Vorby's playground", {16, 16.3f}, {.size = 10});
  AddLabel(scene, "Watch the toys win <color=#7C5CE0>stars</color>.", {16, 14.6f},
           {.size = 6.8f, .box = {10.8f, 1.2f}});
  AddLabel(scene, "Tap \"More apples\" to grow more.", {16, 12.95f},
           {.size = 6.8f, .box = {10.8f, 1.2f}, .bold = false});
}

/// A sky with the sun and two clouds, and two rows of hills behind the ground.
void AddPlace(Scene& scene) {
  scene.camera()->background = kSky;
  const Ref<Object> place = NewObject(scene, "Place");
  AddOval(place, {30.3f, 16.5f}, {2.2f, 2.2f}, kSun);
  for (const Vec2 cloud : {Vec2{28.4f, 14.1f}, Vec2{5.5f, 19}}) {
    AddOval(place, cloud, {2.6f, 1.1f}, kCloud);
    AddOval(place, cloud + Vec2{0.5f, 0.4f}, {1.4f, 1.1f}, kCloud);
  }
  for (const float x : {-4.f, 12.f, 28.f, 44.f}) AddOval(place, {x, 1.5f}, {18, 6}, kFarHills);
  for (const float x : {4.f, 20.f, 36.f}) AddOval(place, {x, 0.8f}, {16, 4}, kHills);
  for (const Ref<Panel>& shape : place->GetAllInChildren<Panel>()) shape->SetOrder(-3);
  // Trees and bushes stand at either side, the outer ones beyond the stage for a wide screen, and flowers along the
  // front of the grass where nothing of the toys stands.
  const auto scenery = [&](const char* name, Vec2 feet, float height) {
    const Ref<Sprite> prop = AddSprite(place, name, feet, height);
    prop->pivot = {0.5f, 0};
    prop->SetOrder(-3);
    return prop;
  };
  scenery("art/scenery/tree", {-2.1f, 0.6f}, 5.2f);
  scenery("art/scenery/tree", {34.1f, 0.6f}, 5);
  scenery("art/scenery/bush", {33.4f, 0.8f}, 1.2f);
  constexpr float kFlowers[] = {0.9f, 9.2f, 15.1f, 21.2f, 27.9f, 31.4f};
  for (const float x : kFlowers) scenery("art/scenery/flower", {x, 0.05f}, 0.8f)->SetOrder(1);
  // A taller screen shows more of the grass in front: tufts and flowers, scattered.
  constexpr Vec2 kTufts[] = {{2.4f, -1.4f},  {7.6f, -2.6f},  {12.8f, -1.1f},
                             {18.3f, -2.3f}, {23.9f, -1.3f}, {29.6f, -2.5f}};
  for (const Vec2 tuft : kTufts) {
    const Ref<Sprite> grass = scenery("art/scenery/tuft", tuft, 1.1f);
    grass->colour = kLand.Darker(0.25f);
    grass->SetOrder(1);
    scenery("art/scenery/flower", tuft + Vec2{1.1f, 0.2f}, 0.8f)->SetOrder(1);
  }
  AddOval(place, {21.5f, 20}, {2.8f, 1.1f}, kCloud)->SetOrder(-3);
}

/// The card down the left on which the report pins its stars: room for five rows of them under its title.
void AddReportCard(Scene& scene) {
  const Ref<Panel> card = AddPanel(scene, {4.6f, 12.1f}, {8.4f, 11.3f}, kPaper, 0.6f);
  card->lip = 0.2f;
  card->lipColour = kPaperLip;
  card->SetOrder(-1);
  AddLabel(card, "Stars", {0, 4.75f}, {.size = 9});
}

void AddFallingThings(Scene& scene, Ref<Report> report) {
  const Ref<Panel> ground = AddPanel(scene, {16, 0.5f}, {32, 1}, kLand);
  AddBox(ground, ground->size);
  AddBox2D(ground, ground->size);
  // The land runs on to the edges of any screen; only the stage's width of it holds things up.
  const Rect land{kFullestScreen.min, {kFullestScreen.max.x, 1}};
  AddPanel(scene, land.centre(), land.size(), kLand)->SetOrder(-1);

  const Ref<Sprite> ball = AddSprite(scene, "stock/soccer-ball", {26.8f, 5}, 2);
  AddCircle2D(ball, 1)->bounciness = 0.5f;
  ball->Add<Body2D>();
  ball->Add<Witness>(report, "2D physics");

  const Ref<Solid> cube = NewObject(scene, "Cube", {29.5f, 5})->Add<Solid>();
  cube->size = {2, 2, 2};
  cube->colour = kPurple;
  cube->SetAngle(20);
  cube->Add<BoxCollider>()->size = cube->size;
  cube->Add<Body>();
  cube->Add<Witness>(report, "3D physics");
}

Ref<Body> AddCube(Scene& scene, const char* name, Vec3 centre, Vec3 size, Colour colour) {
  const Ref<Solid> cube = NewObject(scene, name, centre)->Add<Solid>();
  cube->size = size;
  cube->colour = colour;
  cube->Add<BoxCollider>()->size = size;
  const Ref<Body> body = cube->Add<Body>();
  body->frozenPosition.z = true;
  body->frozenRotation = {.x = true, .y = true};
  return body;
}

/// Does each step once the one before it has worked.
class Crane : public Component {
 public:
  Ref<Report> report;
  Ref<Body> trolley, load, pushed, pusher;
  std::vector<Ref<Body>> chain;

  void Start() override { StartRoutine(Show()); }

 private:
  /// A trolley carries a load on a hinged chain, and lets it go; a pusher shoves a stack along the ground.
  Routine Show() {
    const Vec3 from = pushed->position();
    for (int frame = 0; frame < 90; ++frame) {
      trolley->Move({-0.02f, 0, 0});
      // Far enough to move the crates, and not so far that they end against the melon.
      pusher->Move({-0.027f, 0, 0});
      co_await NextPhysicsStep();
    }
    co_await Seconds(1);
    if (load->position().y > 8) report->Worked("Hanging");
    if (pushed->position().x < from.x - 1.5f) report->Worked("Pushing");
    Remove(load->Get<FixedJoint>());
    // Its load let go, the crane winds its chain back up rather than leave it dangling.
    for (const Ref<Body>& link : chain) link->object()->SetActive(false);
  }
};

void AddCrane(Scene& scene, Ref<Report> report) {
  constexpr float kLink = 0.8f, kHook = 12.4f, kX = 26.2f;
  const Ref<Crane> joints = NewObject(scene, "Crane")->Add<Crane>();
  joints->report = report;
  joints->trolley = AddCube(scene, "Trolley", {kX, kHook + 0.25f}, {2, 0.5, 1}, kPurple);
  joints->trolley->kinematic = true;
  Ref<Body> above = joints->trolley;
  for (int i = 0; i < 3; ++i) {
    const Ref<Body> link = AddCube(scene, "Link", {kX, kHook - kLink * (i + 0.5f)}, {0.2, kLink, 0.2}, kInk);
    const Ref<HingeJoint> hinge = link->Add<HingeJoint>();
    hinge->anchor = {0, kLink / 2};
    hinge->connectedBody = std::exchange(above, link);
    joints->chain.push_back(link);
  }
  joints->load =
      AddCube(scene, "Load", {kX, kHook - 3 * kLink - kLeastTarget / 2}, {kLeastTarget, kLeastTarget, 1}, kButton);
  joints->load->Add<FixedJoint>()->connectedBody = above;
  joints->load->Add<Witness>(report, "3D joints");

  // The crane's arm, which the trolley runs under, on a mast that stands on the ground.
  AddFrame(scene, {26.6f, kHook + 0.7f}, {9.4f, 0.4f});
  AddFrame(scene, {31, (kHook + 1.9f) / 2}, {0.5f, kHook - 0.1f});
  for (float y : {1.5f, 2.5f}) joints->pushed = AddCube(scene, "Crate", {22.3f, y}, {1, 1, 1}, kCrate);
  joints->pusher = AddCube(scene, "Pusher", {23.8f, 2}, {0.5, 2, 1}, kLand);
  joints->pusher->kinematic = true;
}

Ref<Sprite> AddFlyingRocket(Scene& scene, Ref<Report> report) {
  // It flies up and back between the board and the sun, above the crane's beam, its sparks falling short of the board.
  const Ref<Sprite> rocket = AddSprite(scene, "stock/rocket", {24.6f, 14.8f}, 2.5f);
  AnimationClip flight{.length = 2, .loop = true, .events = {{1, "Tell"}}};
  flight.Part("").offset = {{0, {0, 0, 0}}, {1, {2, 1.4f, 0}}, {2, {0, 0, 0}}};
  AnimationClip wobble{.length = 1};
  wobble.Part("").angle = {{0, 0}, {0.25f, 20}, {0.75f, -20}, {1, 0}};
  const Ref<Animator> animator = rocket->Add<Animator>();
  animator->AddState("Fly", flight);
  animator->AddState("Wobble", wobble);
  animator->AddTransition({.from = "Fly", .to = "Wobble", .when = "wobbles", .test = Animator::Test::Above});
  animator->AddTransition({.from = "Wobble", .to = "Fly"});
  animator->blendSeconds = 0.2f;
  rocket->Add<Witness>(report, "Animation");

  const Ref<Particles> sparks = NewObject(rocket, "Sparks", {-1, -1})->Add<Particles>();
  sparks->perSecond = 40;
  sparks->direction = {235, 275};
  sparks->startColours = {kButton, kPurple};
  return rocket;
}

/// A ball drops into a cup whose outline is given as points, filled with a picture and solid where it is drawn.
void AddPlacedCup(Scene& scene, Ref<Report> report) {
  const std::vector<Vec2> cup{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  const Ref<Mesh> mesh = NewObject(scene, "Cup", {16, 1})->Add<Mesh>();
  mesh->picture = "stock/brick";
  mesh->Fill(cup);
  AddPolygon2D(mesh, cup);

  const Ref<Sprite> ball = AddSprite(scene, "stock/basketball", {18, 7}, kLeastTarget);
  AddCircle2D(ball, kLeastTarget / 2);
  ball->Add<Body2D>();
  ball->Add<Witness>(report, "Run-time mesh");
}

/// A rope of hinged links with a line along it, and a pear fixed to its foot. It swings, then the rope lets go.
class Rope : public Component {
 public:
  Ref<Report> report;
  Ref<HingeJoint2D> top;
  std::vector<Ref<Body2D>> links;
  Ref<Line> line;
  /// The post on the table's leg and the arm that it hangs from.
  Ref<Object> stand;
  Ref<FixedJoint2D> hook;
  Ref<Body2D> pear;

  void Start() override { StartRoutine(Swing()); }
  void LateUpdate() override {
    line->points.clear();
    for (const Ref<Body2D>& link : links) line->points.push_back(link->position());
  }

 private:
  Routine Swing() {
    co_await Seconds(0.5f);
    links.back()->AddForce({300, 0});
    co_await Seconds(1.5f);
    top->SetEnabled(false);
    co_await Seconds(1);
    const bool fell = line->points[1].y < links.front()->position().y - 4 && pear->position().y < 5;
    if (line->points.size() == links.size() && fell) report->Worked("Joints");
    // Fallen, it would lie about as a loose line, under a peg that holds nothing, and the pear in a scrap under a key.
    line->SetEnabled(false);
    stand->SetActive(false);
    pear->Get<Sprite>()->SetEnabled(false);
  }
};

void AddRope(Scene& scene, Ref<Report> report) {
  constexpr int kLinks = 7;
  constexpr Vec3 kTop{9.35f, 14};
  constexpr float kPost = 9.8f;
  const Ref<Rope> rope = NewObject(scene, "Rope")->Add<Rope>();
  // It hangs from an arm on a post that rises from the table's leg, between the card of stars and the board.
  rope->stand = NewObject(scene, "Stand");
  AddFrame(rope->stand, {(kTop.x + kPost) / 2, kTop.y + 0.2f}, {kPost - kTop.x + 0.5f, 0.3f});
  AddFrame(rope->stand, {kPost, (kTop.y + 0.35f + 5.85f) / 2}, {0.3f, kTop.y + 0.35f - 5.85f});
  rope->report = report;
  rope->line = rope->Add<Line>();
  rope->line->colour = kLand;
  Ref<Body2D> above = NewObject(rope, "Top", kTop)->Add<Body2D>();
  above->frozenPosition = {true, true};
  rope->links.push_back(above);
  for (int i = 1; i <= kLinks; ++i) {
    const Ref<Body2D> link = NewObject(rope, "Link", kTop - Vec3{0, i * 0.6f, 0})->Add<Body2D>();
    const Ref<HingeJoint2D> hinge = link->Add<HingeJoint2D>();
    hinge->connectedBody = above;
    hinge->anchor = {0, 0.6f, 0};
    if (i == 1) rope->top = hinge;
    rope->links.push_back(above = link);
  }
  rope->hook = above->Add<FixedJoint2D>();
  // Let go, it drops past the table, behind the apple and what stands there with it.
  const Ref<Sprite> pear = AddSprite(scene, "stock/pear", above->position() - Vec3{0, 0.6f, 0}, 1.2f);
  pear->SetOrder(-2);
  rope->pear = pear->Add<Body2D>();
  // Until then it hangs at the rope's foot, clear above the apple.
  rope->hook->connectedBody = rope->pear;
}

/// A melon is cut in two, well inside the screen, and a trail coloured along its length and sparks in a disc follow the
/// pieces.
Routine CutAMelon(Ref<Report> report, Ref<Sprite> melon) {
  co_await Seconds(0.5f);
  const std::vector<CutPiece> pieces = Cut(melon, {28.5f, 0}, {29, 18}, {.apart = 2, .fadeAfter = 2});
  if (pieces.size() != 2) co_return;
  // Only to watch: a finger passes through the pieces as they fall.
  for (const CutPiece& piece : pieces) {
    for (const Ref<Collider>& collider : piece.object->GetAllInChildren<Collider>()) collider->pickable = false;
  }
  const Ref<Trail> trail = pieces[0].object->Add<Trail>();
  trail->gradient = Gradient{.colours = {{0, kButton}, {1, kPurple}}, .alphas = {{0, 1}, {1, 0}}};
  const Ref<Particles> sparks = pieces[1].object->Add<Particles>();
  sparks->radius = 0.6f;
  sparks->perUnitMoved = 20;
  co_await Seconds(0.5f);
  sparks->Stop();
  if (sparks->count() > 0 && trail->points.size() > 2) report->Worked("Cutting");
  // Falling on, they would leave the screen cut by its foot.
  for (const CutPiece& piece : pieces) Destroy(piece.object);
}

/// A second camera follows the rocket into a picture, which a round mask cuts out.
void AddLens(Scene& scene, Ref<Sprite> rocket) {
  constexpr int kPixels = 256;
  const Ref<Camera> camera = NewObject(rocket, "Lens camera")->Add<Camera>();
  camera->halfHeight = 2;
  camera->background = kPurple;
  camera->target = Picture::RenderTarget(kPixels, kPixels);
  camera->picks = false;

  const Ref<Sprite> mask = AddSprite(scene, "stock/white-circle", {20, 7}, 5);
  mask->SetEnabled(false);
  AddSprite(scene, camera->target, {20, 7}, 5)->mask = mask;
  // A porthole's rim round the window on the rocket.
  AddOval(scene, {20, 7}, {5.6f, 5.6f}, kPaper)->SetOrder(-1);
  // A plate on its rim says what the window shows, so that it is not taken for a key.
  const Ref<Panel> plate = AddPanel(scene, {20, 9.75f}, {4.9f, 1.15f}, kPaper, 0.4f);
  plate->lip = 0.15f;
  plate->lipColour = kPaperLip;
  AddLabel(scene, "Rocket camera", {20, 9.75f, -0.01f}, {.size = 6.2f, .box = {4.6f, 1}});
}

/// Stripes that meet themselves across the picture's edges, so that it can scroll for ever.
Picture BeltPicture() {
  std::string stripes;
  for (int i = 0; i < 6; ++i) stripes += fmt::format("<path d='M{} 1.2 h1 l1 -1.2 h-1 z'/>", 2 * i);
  return Picture::FromSvg(
      fmt::format("<svg viewBox='0 0 12 1.2'><rect width='12' height='1.2' fill='#3C3C50'/>"
                  "<g fill='#FFC93C'>{}</g></svg>",
                  stripes));
}

/// Far from the stage: a camera that nobody sees, with a white disc in front of it.
Ref<Camera> AddBooth(Scene& scene) {
  constexpr Vec3 kPlace{200, 0, 0};
  const Ref<Camera> camera = NewObject(scene, "Booth", kPlace)->Add<Camera>();
  camera->halfHeight = 2;
  camera->background = kBoothKey;
  camera->target = Picture::RenderTarget(32, 32);
  camera->picks = false;
  camera->SetEnabled(false);
  AddSprite(camera, "stock/white-circle", {}, 3);
  return camera;
}

void Build(Scene& scene) {
  AddPlace(scene);
  scene.camera()->groups |= 1u << kFrames;
  AddReportCard(scene);
  const Ref<Sample> sample = NewObject(scene, "Sample")->Add<Sample>();
  sample->report = NewObject(scene, "Report", {1.75f, 15.2f})->Add<Report>();
  sample->original = AddSprite(scene, "stock/red-apple", {11, 7}, 2);
  sample->copies = AddLabel(scene, "", {12.5f, 5.3f}, {.size = 7});
  sample->board = AddChalkboard(scene);
  sample->Add<AudioSource>()->Play("audio/music/Practice");

  sample->potato = AddSprite(scene, "stock/potato", {15, 7}, 2);
  // The apple and the potato stand on a table.
  AddFrame(scene, {13, 5.85f}, {7.2f, 0.35f});
  for (const float x : {9.8f, 16.2f}) AddFrame(scene, {x, 3.7f}, {0.35f, 4.3f});
  sample->belt = AddSprite(scene, BeltPicture(), {12, 1.3f}, 0.6f);
  sample->booth = AddBooth(scene);

  AddTexts(scene);
  // The playground's host, on the table between the apple and the potato.
  AddSprite(scene, "art/characters/vorby", {13.1f, 7.15f}, 2.2f)->SetOrder(-1);
  AddFallingThings(scene, sample->report);
  AddPlacedCup(scene, sample->report);
  AddRope(scene, sample->report);
  AddCrane(scene, sample->report);
  AddPixelCup(scene, sample->report);
  const Ref<Sprite> rocket = AddFlyingRocket(scene, sample->report);
  sample->rocket = rocket->Get<Animator>();
  AddLens(scene, rocket);
  const Ref<Sprite> melon = AddSprite(scene, "stock/watermelon", {28.5f, 10}, 2.5f);
  melon->Add<Body2D>()->gravityScale = 0.2f;
  sample->StartRoutine(CutAMelon(sample->report, melon));
  AddButton(scene, {13, 2.8f}, "Copy", "More apples", Call(sample, &Sample::Copy));
}

const SceneEntry kScene("Engine/Sample", Build);

}  // namespace
}  // namespace vorby
