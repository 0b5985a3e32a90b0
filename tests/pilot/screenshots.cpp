#include "pilot/screenshots.h"

#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/edition.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/scene_change.h"
#include "pet/look/zura_vorby.h"
#include "pet/shop/shelves.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/clocks.h"
#include "topics/common/pictures/counters.h"

namespace vorby::tools {
namespace {

using pet::Cosmetic;
using pet::CosmeticType;

constexpr std::pair<std::string_view, ScreenshotMode> kModeNames[] = {
    {"normal", ScreenshotMode::Normal},
    {"block", ScreenshotMode::Block},
    {"multiple", ScreenshotMode::Multiple},
    {"combine", ScreenshotMode::Combine},
    {"vadoriraru", ScreenshotMode::Vadoriraru},
    {"cosmetic-preview", ScreenshotMode::CosmeticPreview},
    {"default-vorby", ScreenshotMode::DefaultVorby},
    {"individual-id", ScreenshotMode::IndividualID},
};

/// Between showing a question and taking its picture, and after it, in `Normal` and `Combine`; and in the blocks.
constexpr float kQuestionPause = 0.1f;
constexpr float kBlockPause = 0.06f;
constexpr float kPetPause = 0.1f;

/// A pet picture's margin around what it frames, as a share of its size.
constexpr float kMargin = 0.05f;
/// What a picture of the whole pet adds below and above its body, as shares of the body's height.
constexpr float kBelowBody = 0.08f, kAboveBody = 0.35f;
/// The shop picture of a cosmetic stands here under `prefabParent`; the shop draws it within about this box.
constexpr Vec2 kShopPictureCentre{0, 0.4}, kShopPictureSize{3.2, 2.6};

void SetChildrenActive(const Ref<Node>& parent, bool on) {
  for (const Ref<Object>& child : parent->children()) child->SetActive(on);
}

/// Each channel of 8 bits the same as the key colour's.
bool IsKey(Colour colour) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return byte(colour.r) == byte(kKeyColour.r) && byte(colour.g) == byte(kKeyColour.g) &&
         byte(colour.b) == byte(kKeyColour.b) && byte(colour.a) == byte(kKeyColour.a);
}

}  // namespace

std::optional<ScreenshotMode> ScreenshotModeNamed(std::string_view name) {
  for (const auto& [word, mode] : kModeNames) {
    if (word == name) return mode;
  }
  return std::nullopt;
}

Image Keyed(const Image& shown, int width, int height) {
  Image picture = Image::Filled(width, height, Colour{0, 0, 0, 0});
  // Only the part that both have is copied: a camera's picture may be smaller or larger than the one asked for.
  for (int y = 0; y < std::min(height, shown.height); ++y) {
    for (int x = 0; x < std::min(width, shown.width); ++x) picture.Set(x, y, shown.At(x, y));
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (IsKey(picture.At(x, y))) picture.Set(x, y, Colour{0, 0, 0, 0});
    }
  }
  return picture;
}

std::string* SlotOf(CurrentCustomisation& outfit, CosmeticType type) {
  switch (type) {
    case CosmeticType::Hat:
      return &outfit.hatId;
    case CosmeticType::Gloves:
      return &outfit.gloveId;
    case CosmeticType::Clothes:
      return &outfit.clothesId;
    case CosmeticType::Accessories:
      return &outfit.accessoriesId;
    default:
      return nullptr;
  }
}

bool HasShopPicture(CosmeticType type) {
  switch (type) {
    case CosmeticType::Hat:
    case CosmeticType::Gloves:
    case CosmeticType::Clothes:
    case CosmeticType::Accessories:
    case CosmeticType::Pet:
    case CosmeticType::Object:
      return true;
    default:
      return false;
  }
}

void ScreenshotTool::UseSize(int width, int height) {
  imageSize = {static_cast<float>(width), static_cast<float>(height)};
  camera->target = Picture::RenderTarget(width, height);
}

void ScreenshotTool::Start() { SetChildrenActive(prefabParent, false); }

void ScreenshotTool::Update() {
  // A press during a run would start a second one beside it, each hiding what the other shows.
  if (input::KeyPressed("space")) TakePictures();
}

void ScreenshotTool::TakePictures() {
  if (!running_) StartRoutine(AutoScreenshot());
}

void ScreenshotTool::SetAllInactive() {
  for (const Ref<Object>& child : prefabParent->children()) {
    child->SetActive(false);
    SetChildrenActive(child, false);
  }
}

Routine ScreenshotTool::AutoScreenshot() {
  running_ = true;
  if (studio) studio->SetActive(false);
  switch (mode) {
    case ScreenshotMode::Normal:
    case ScreenshotMode::Combine:
      co_await Questions();
      break;
    case ScreenshotMode::Block:
    case ScreenshotMode::Multiple:
      co_await Blocks(mode == ScreenshotMode::Block);
      break;
    case ScreenshotMode::Vadoriraru:
      co_await Cosmetics();
      break;
    case ScreenshotMode::CosmeticPreview:
      co_await Previews();
      break;
    case ScreenshotMode::DefaultVorby:
      co_await DefaultPet();
      break;
    case ScreenshotMode::IndividualID:
      co_await OneCosmetic();
      break;
  }
  if (studio) studio->SetActive(true);
  running_ = false;
  ++finishedRuns_;
}

void ScreenshotTool::Shoot(const std::string& name) {
  const Image picture = Keyed(camera->Capture(), static_cast<int>(imageSize.x), static_cast<int>(imageSize.y));
  log::Debug("Created Screenshot for {}", name);
  if (save) save(name, picture);
}

Routine ScreenshotTool::Questions() {
  const bool combine = mode == ScreenshotMode::Combine;
  FrameWhole();
  if (!combine) prefabParent->SetActive(true);
  int i = 1;
  for (const Ref<Object>& child : prefabParent->children()) {
    co_await EndOfFrame();
    child->SetActive(true);
    co_await Seconds(kQuestionPause, Clock::Real);
    Shoot(prefix + std::to_string(i++));
    co_await Seconds(kQuestionPause, Clock::Real);
    if (!combine) child->SetActive(false);
  }
}

Routine ScreenshotTool::Blocks(bool namedByBlock) {
  FrameWhole();
  int year = 0;
  for (const Ref<Object>& block : prefabParent->children()) {
    SetAllInactive();
    block->SetActive(true);
    ++year;
    const std::string stem = namedByBlock ? Lower(Replace(block->name(), "Year", "")) : "";
    int i = 1;
    for (const Ref<Object>& child : block->children()) {
      co_await EndOfFrame();
      child->SetActive(true);
      co_await Seconds(kBlockPause, Clock::Real);
      Shoot(namedByBlock ? stem + std::to_string(i) : fmt::format("year{}question{}", year, i));
      ++i;
      co_await Seconds(kBlockPause, Clock::Real);
      child->SetActive(false);
    }
  }
}

void ScreenshotTool::ResetPet() {
  zuraStats.RemoveEverything();
  // A baby wears nothing: the pictures show a grown pet.
  zuraStats.state = ZuraStats::LifeState::Adult;
  zuraVorby->Dress(zuraStats.customisation);
}

void ScreenshotTool::DressFromRecord(CosmeticType type) {
  zuraVorby->Dress(zuraStats.customisation);
  // A hat or an accessory is seen on the head, anything else on the whole pet.
  const bool head = type == CosmeticType::Hat || type == CosmeticType::Accessories;
  Rect local = head ? zuraVorby->portraitArea() : zuraVorby->bodyArea();
  if (!head) {
    // The body leaves out the sprout or hat above it and the shadow below.
    const float height = local.size().y;
    local.min.y -= kBelowBody * height;
    local.max.y += kAboveBody * height;
  }
  const Vec3 low = zuraVorby->ToWorld({local.min, 0}), high = zuraVorby->ToWorld({local.max, 0});
  const Vec2 size = Vec2{high.x - low.x, high.y - low.y} * (1 + 2 * kMargin);
  const float aspect = imageSize.x / imageSize.y;
  camera->halfHeight = std::max(size.y, size.x / aspect) / 2;
  camera->object()->SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, camera->object()->position().z});
}

void ScreenshotTool::FrameWhole() {
  camera->halfHeight = kStage.size().y / 2;
  camera->object()->SetPosition({kStageCentre, camera->object()->position().z});
}

Routine ScreenshotTool::Cosmetics() {
  zuraVorby->object()->SetActive(true);
  for (const Cosmetic& item : pet::CosmeticStorage::All()) {
    if (item.type == CosmeticType::Background) continue;
    ResetPet();
    if (std::string* slot = SlotOf(zuraStats.customisation, item.type)) *slot = item.id;
    DressFromRecord(item.type);
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    Shoot(item.id);
    co_await Seconds(kPetPause, Clock::Real);
  }
}

Routine ScreenshotTool::Preview(const Cosmetic& item, std::string name) {
  const Ref<Object> display = NewObject(prefabParent, "Shop picture");
  pet::AddIcon(display, item);
  const Vec3 centre = display->ToWorld(kShopPictureCentre);
  const float aspect = imageSize.x / imageSize.y;
  camera->halfHeight = std::max(kShopPictureSize.y, kShopPictureSize.x / aspect) / 2;
  camera->object()->SetPosition({centre.x, centre.y, camera->object()->position().z});
  co_await EndOfFrame();
  Shoot(name);
  co_await Seconds(kPetPause, Clock::Real);
  DestroyNow(display);
}

Routine ScreenshotTool::Previews() {
  prefabParent->SetActive(true);
  for (const Cosmetic& item : pet::CosmeticStorage::All()) {
    if (HasShopPicture(item.type)) co_await Preview(item, item.id + "_shop");
  }
}

Routine ScreenshotTool::DefaultPet() {
  zuraVorby->object()->SetActive(true);
  ResetPet();
  DressFromRecord(CosmeticType::Hat);
  co_await Seconds(kPetPause, Clock::Real);
  Shoot("h0");
  DressFromRecord(CosmeticType::Clothes);
  co_await Seconds(kPetPause, Clock::Real);
  Shoot("c0");
  zuraVorby->object()->SetActive(false);
  co_await Seconds(kPetPause, Clock::Real);
  Shoot("a0");
}

Routine ScreenshotTool::OneCosmetic() {
  if (targetID.empty()) {
    log::Error("ScreenshotTool: Target ID field is empty!");
    co_return;
  }
  const auto& all = pet::CosmeticStorage::All();
  const auto item = std::find_if(all.begin(), all.end(), [&](const Cosmetic& c) { return c.id == targetID; });
  if (item == all.end()) {
    log::Error("ScreenshotTool: Could not find cosmetic matching ID: {}", targetID);
    co_return;
  }
  zuraVorby->object()->SetActive(true);
  ResetPet();
  if (std::string* slot = SlotOf(zuraStats.customisation, item->type)) *slot = item->id;
  DressFromRecord(item->type);
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  Shoot(item->id);
  co_await Seconds(kPetPause, Clock::Real);
  zuraVorby->object()->SetActive(false);
  if (HasShopPicture(item->type)) {
    prefabParent->SetActive(true);
    co_await Preview(*item, item->id + "_shop");
  }
}

namespace {

/// The question cards of a block stand side by side, so that a block shown whole can be read too.
constexpr float kCardWidth = 10, kCardGap = 0.6f;

Ref<Object> AddQuestion(Ref<Node> block, const std::string& name, const std::string& text,
                        const topics::Figure& figure) {
  const int place = block->childCount();
  const Ref<Object> question =
      NewObject(block, name, {kStageCentre.x + (place - 1) * (kCardWidth + kCardGap), kStageCentre.y});
  kit::Card(question, {}, {kCardWidth, 14});
  AddLabel(question, text, {0, 5.4}, {.size = 6.5, .box = {9, 2.4}});
  topics::DrawFigure(question, figure, Rect::Around({0, -1}, {8.6, 9}));
  return question;
}

/// A meadow under the sky, and Vorby with his camera below a card that says what the studio does, with the key that
/// starts it: on the stage, in the sky and HUD layers, which the pictures leave out.
void Studio(Scene& scene, Ref<ScreenshotTool> tool) {
  kit::Sky(scene, kit::kCalm.Lighter(0.5f), kit::kCalm);
  const Ref<Object> meadow = NewObject(scene, "Meadow");
  meadow->SetLayer(Layer::Sky);
  // Above the card, so that none drifts behind it.
  kit::Clouds(meadow, 3, 15.9f, 16.5f, kWhite, false);
  kit::Hills(meadow, 5.2f, Hex(0x9ED98F), {.shift = 5, .left = -8, .right = 40});
  kit::Hills(meadow, 3.6f, Hex(0x7CC97A), {.shift = 13, .left = -8, .right = 40});
  kit::Ground(meadow, 2, Hex(0x5DB66A), {.left = -8, .right = 40});
  const Ref<Object> front = tool->studio = NewObject(scene, "Front");
  front->SetLayer(Layer::Hud);
  const Ref<Panel> card = kit::Card(front, {16, 10.9f}, {18, 7.2f});
  AddLabel(card, "Picture studio", {0, 2.45f}, {.size = 10, .box = {16, 1.7f}});
  AddLabel(card, "Vorby takes a picture of each question and of the pet in each outfit, for worksheets and the shop.",
           {0, 0.35f}, {.size = 7, .box = {15.6f, 2.4f}, .bold = false});
  const kit::ButtonStyle style{
      .size = {9.4f, 2}, .colour = kit::kGo, .icon = "stock/camera", .fontSize = 9, .name = "TakePictures"};
  const Ref<GenericMenus> start = kit::Button(card, {0, -2.2f}, "Take the pictures", style);
  start->OnTap(tool, &ScreenshotTool::TakePictures);
  kit::Vorby(front, {4.2f, 2}, 4.6f)->Hold("stock/camera", 1.6f);
  // The way out, as from any other page: the first menu.
  KeepToEdges(kit::BackButton(front), {-1, 1})->OnTap([] { GoTo(CurrentEdition().FirstMenu()); });
}

/// The sample: two blocks of question pictures, and a pet to dress.
void Build(Scene& scene) {
  const auto tool = NewObject(scene, "ScreenShotSystem")->Add<ScreenshotTool>();
  Studio(scene, tool);

  const Ref<Object> questions = NewObject(scene, "Questions");
  const Ref<Object> year1 = NewObject(questions, "Year1Quiz");
  AddQuestion(year1, "Clock", "What time does the clock show?", topics::pictures::AnalogueClock(3, 15));
  AddQuestion(year1, "Ten frame", "How many counters are there?", topics::pictures::TenFrames(7));
  AddQuestion(year1, "Dice", "How many spots are there?", topics::pictures::Dice(5));
  const Ref<Object> year2 = NewObject(questions, "Year2Quiz");
  AddQuestion(year2, "Digital clock", "Write this time in words.", topics::pictures::DigitalClock(14, 30));
  AddQuestion(year2, "Hundred square", "How many squares are shaded?", topics::pictures::HundredSquare(37));

  tool->prefabParent = questions;
  tool->zuraStats.state = ZuraStats::LifeState::Adult;
  tool->zuraStats.age = static_cast<int>(ZuraStats::LifeState::Adult);
  tool->zuraVorby = pet::DressedPet(scene, {16, 2}, 12, tool->zuraStats);
  tool->zuraVorby->object()->SetActive(false);

  tool->camera = NewObject(scene, "Screenshot Camera", {kStageCentre, -50})->Add<Camera>();
  tool->UseSize(static_cast<int>(tool->imageSize.x), static_cast<int>(tool->imageSize.y));
  // Clear, so that edges and shadows keep their own transparency; what is painted in the key colour goes too.
  tool->camera->background = Colour{0, 0, 0, 0};
  tool->camera->picks = false;
  // The stage's own camera keeps the sky, which the pictures leave out.
  tool->camera->priority = -1;
}

const SceneEntry kScene(kScreenshotScene, Build);

}  // namespace
}  // namespace vorby::tools
