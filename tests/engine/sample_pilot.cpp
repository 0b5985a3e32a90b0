// "Engine/Sample": a scene that uses each part of the engine and says on screen what has worked. The same checks run
// in the pilot (sample_test.cpp) and in a browser (tests/web/sample.test.js).
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/speech.h"
#include "engine/core/dates.h"
#include "engine/core/json.h"
#include "engine/core/pattern.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/cutting.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"

namespace vorby {
namespace {

constexpr Colour kSky = Hex(0xDDF1FF), kLand = Hex(0x58B368), kButton = Hex(0xFFC93C), kPurple = Hex(0x7C5CE0);
constexpr char kCopiesKey[] = "sampleCopies";

/// Lists what has worked, once each.
class Report : public Component {
 public:
  void Worked(const std::string& part) {
    if (!parts_.insert(part).second) return;
    AddLabel(this, part + " works", {0, -0.95f * static_cast<float>(parts_.size())}, {.size = 6, .align = Align::Left});
  }

 private:
  std::set<std::string> parts_;
};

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

class Sample : public Component {
 public:
  Ref<Report> report;
  Ref<Sprite> original;
  Ref<Label> copies, typed;

  void Start() override {
    ShowCopies();
    StartRoutine(CheckTheUnseenParts());
  }

  void Update() override {
    typed->text += input::TypedText();
    if (input::KeyPressed("backspace") && !typed->text.empty()) typed->text.pop_back();
    if (input::WasHidden()) report->Worked("Hiding");
  }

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
  void ShowCopies() { copies->text = fmt::format("Copies made: {}", prefs::GetInt(kCopiesKey)); }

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
  }

  Routine Stumble() {
    co_await Seconds(0.1f);
    Child("no such child");
  }
};

void AddButton(Scene& scene, Vec2 position, const char* text, std::function<void()> action) {
  constexpr Vec2 kSize{4.5f, 2};
  const Ref<Panel> face = AddPanel(scene, position, kSize, kButton, 0.6f);
  AddLabel(face, text, {});
  AddBox(face, kSize);
  face->Add<Tappable>()->action = std::move(action);
}

void AddTexts(Scene& scene) {
  constexpr const char* kTexts[] = {"Add <color=#7C5CE0><frac=1/2></color> and <frac=1/4> → ■", "Сложи два числа",
                                    "Cộng hai số với nhau", "اجمع العددين 12 و 30"};
  float y = 18;
  for (const char* text : kTexts) AddLabel(scene, text, {16, y -= 1.7f}, {.size = 9});
}

void AddFallingThings(Scene& scene, Ref<Report> report) {
  const Ref<Panel> ground = AddPanel(scene, {16, 0.5f}, {32, 1}, kLand);
  AddBox(ground, ground->size);
  AddBox2D(ground, ground->size);

  const Ref<Sprite> ball = AddSprite(scene, "stock/soccer-ball", {26, 5}, 2);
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

Ref<Sprite> AddFlyingRocket(Scene& scene, Ref<Report> report) {
  const Ref<Sprite> rocket = AddSprite(scene, "stock/rocket", {26, 12}, 2.5f);
  AnimationClip flight{.length = 2, .loop = true, .events = {{1, "Tell"}}};
  flight.Part("").offset = {{0, {0, 0, 0}}, {1, {3, 3, 0}}, {2, {0, 0, 0}}};
  rocket->Add<Animator>()->AddState("Fly", flight);
  rocket->Add<Witness>(report, "Animation");

  const Ref<Particles> sparks = NewObject(rocket, "Sparks", {-1, -1})->Add<Particles>();
  sparks->perSecond = 40;
  sparks->direction = {200, 250};
  sparks->startColours = {kButton, kPurple};
  return rocket;
}

/// A melon is cut in two, and a trail coloured along its length and sparks in a disc follow the pieces.
Routine CutAMelon(Ref<Report> report, Ref<Sprite> melon) {
  co_await Seconds(0.5f);
  const std::vector<CutPiece> pieces = Cut(melon, {6, 0}, {7.5f, 18}, {.apart = 2, .fadeAfter = 2});
  if (pieces.size() != 2) co_return;
  const Ref<Trail> trail = pieces[0].object->Add<Trail>();
  trail->gradient = Gradient{.colours = {{0, kButton}, {1, kPurple}}, .alphas = {{0, 1}, {1, 0}}};
  const Ref<Particles> sparks = pieces[1].object->Add<Particles>();
  sparks->radius = 0.6f;
  sparks->perUnitMoved = 20;
  co_await Seconds(0.5f);
  sparks->Stop();
  if (sparks->count() > 0 && trail->points.size() > 2) report->Worked("Cutting");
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
}

void Build(Scene& scene) {
  scene.camera()->background = kSky;
  const Ref<Sample> sample = NewObject(scene, "Sample")->Add<Sample>();
  sample->report = NewObject(scene, "Report", {1, 17.5f})->Add<Report>();
  sample->original = AddSprite(scene, "stock/red-apple", {11, 7}, 2);
  sample->copies = AddLabel(scene, "", {12, 5}, {.size = 7});
  sample->typed = AddLabel(scene, "", {4, 5}, {.size = 7});
  sample->Add<AudioSource>()->Play("audio/music/Practice");

  AddTexts(scene);
  AddFallingThings(scene, sample->report);
  AddLens(scene, AddFlyingRocket(scene, sample->report));
  const Ref<Sprite> melon = AddSprite(scene, "stock/watermelon", {7, 12}, 2.5f);
  melon->Add<Body2D>()->gravityScale = 0.2f;
  sample->StartRoutine(CutAMelon(sample->report, melon));
  AddButton(scene, {12, 2.8f}, "Copy", Call(sample, &Sample::Copy));
  AddButton(scene, {4, 2.8f}, "Type", device::ShowKeyboard);
}

const SceneEntry kScene("Engine/Sample", Build);

}  // namespace
}  // namespace vorby
