// A jungle restaurant of bamboo and thatch: the kitchen on the left with its shelf of raw food, the stone oven and its
// sign, the plate and the bin on the counter; two tables on the right, where the dinosaurs sit; the keys along the
// foot of the screen. Through the window the volcano smokes.
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/vezidi_verud/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::vezidi_verud {
namespace {

// Paragraphs of the level's table.
constexpr int kMission = 1, kGoal = 2, kRoundTemplate = 3, kOvenHint = 4, kTypeHint = 5, kServeHint = 6;
constexpr int kTheoryTitle = 7, kTheory = 8;

constexpr float kFloorTop = 9.6f, kCounterTop = 5.2f;
constexpr Vec3 kOvenPlace{4.6f, 5.2f, 0}, kFoodInOven{4.6f, 6.7f, 0};
constexpr Vec3 kPlatePlace{11.4f, 5.9f, 0};
constexpr Vec2 kBin{15.4f, 5.9f};
constexpr Vec3 kSeats[] = {{20.6f, 3.1f, 0}, {27.4f, 3.1f, 0}};
constexpr float kShelfY = 13.6f;
/// Where a table stands from its seat, the height of its top, and its order: over the diners, below their plates.
constexpr float kTableShift = -0.4f, kTableTop = 4;
constexpr Colour kTableCloth = Hex(0xE8715A);
constexpr int kTableOrder = 25, kDinerOrder = 20;
constexpr const char* kCustomers[] = {"art/vevuzi/sauropod", "stock/t-rex", "art/vevuzi/vivezuri_doza/dinosaur"};

void Room(Scene& scene) {
  kit::Sky(scene, kColours);
  kit::PlankFloor(scene, {{-8, kFloorTop}, {40, 18}}, Hex(0xD9A86C));
  // The window onto the volcano, between the shelf and the wall where the hints show.
  const Ref<Object> window = NewObject(scene, "Window", {16.4f, 13.2f, 0});
  const Ref<Drawing> pane = AddDrawing(window);
  pane->Box({{-3.3f, -2.35f}, {3.3f, 2.35f}}, kBark, {}, 0.5f);
  pane->Box({{-3.15f, -2.2f}, {3.15f, 2.2f}}, kColours.sky, {}, 0.4f);
  kit::Prop(window, "art/scenery/volcano", {0.7f, -2.2f, 0}, 2.9f);
  kit::Smoke(window, {0.7f, 0.6f, 0}, 0.6f);
  kit::PlankFloor(scene, {{-8, 0}, {40, kFloorTop}}, Hex(0xB07A4E));
  // The counter of the kitchen.
  AddPanel(scene, {8, kCounterTop - 0.9f, 0}, {18, 1.8f}, kBark, 0.3f);
  AddPanel(scene, {8, kCounterTop, 0}, {18.4f, 0.5f}, kSand, 0.2f);
}

/// The two tables, each in front of its seat, with a cloth down to the floor: a diner stands behind its table, which
/// hides its feet, and what it is served lies on the table before it.
void Tables(Scene& scene) {
  constexpr float kWidth = 5, kClothFoot = 2.3f, kHem = 0.35f;
  for (const Vec3 seat : kSeats) {
    const Ref<Object> table = NewObject(scene, "Table", {seat.x + kTableShift, 0, 0});
    AddPanel(table, {0, (kClothFoot + kTableTop) / 2, 0}, {kWidth - 0.3f, kTableTop - kClothFoot}, kTableCloth, 0.2f);
    AddPanel(table, {0, kClothFoot + kHem / 2, 0}, {kWidth - 0.3f, kHem}, kit::kPaper.WithAlpha(0.85f), 0.15f);
    AddPanel(table, {0, kTableTop, 0}, {kWidth, 0.4f}, kBark, 0.15f);
    table->SetOrder(kTableOrder);
  }
}

/// A food that the pupil drags, from the shelf or out of the oven.
Ref<Object> FoodPiece(Ref<Node> parent, Ref<Kitchen> kitchen, FoodType food, Vec3 at) {
  const Ref<Object> piece = NewObject(parent, NameOf(food), at);
  const Ref<DinoFoodDrag> drag = piece->Add<DinoFoodDrag>();
  drag->foodType = food;
  drag->body = AddSprite(piece, LookOf(food, false).picture, {}, 1.7f);
  AddBox(piece, {2, 2});
  drag->drag = piece->Add<GenericAnswerBoxes>();
  drag->drag->onLetGo = [kitchen, drag](Ref<GenericAnswerBoxes>) { kitchen->FoodDropped(drag); };
  piece->SetOrder(40);
  drag->drag->restingOrder = 40;
  drag->Show();
  return piece;
}

Ref<DinoOven> Oven(Scene& scene, Ref<GenericSettings> game, Ref<Kitchen> kitchen) {
  const Ref<Object> root = NewObject(scene, "QuestionManager", kOvenPlace);
  AddPanel(root, {0, 0.2f, 0}, {5.2f, 4.4f}, Hex(0x9A8F98), 1.2f);
  AddPanel(root, {0, 1.4f, 0}, {3.4f, 2.1f}, Hex(0x3A2A34), 1);
  kit::Glow(root, {0, 1.1f, 0}, 2.4f, kLava.WithAlpha(0.45f));
  // The flame flickers, as a fire in an oven does.
  kit::Prop(root, "stock/fire", {0, 1.2f, 0}, 0.9f, kit::Motion::Twinkle);
  const Ref<DinoOven> oven = root->Add<DinoOven>();
  oven->gs = game;
  oven->kitchen = kitchen;
  oven->foodPlace = kFoodInOven;
  oven->foodPrefab = AsTemplate(FoodPiece(scene, kitchen, FoodType::Chicken, {}));
  oven->foodPrefab->SetName("Food in the oven");
  // The sign above the oven, with the question: the number to round and its unit.
  // Between the shelf and the answer box, with room to spare from both.
  const Ref<Object> sign = NewObject(scene, "Oven sign", {6.6f, 10.85f, 0});
  kit::Card(sign, {}, {11.4f, 2.35f});
  oven->question = AddLabel(sign, "", {}, {.size = 7.5f, .box = {11, 2.1f}, .name = "Oven question"});
  sign->SetActive(false);
  oven->wording = SceneText(0, kRoundTemplate);
  oven->answerBox = kit::AnswerBox(scene, {10.6f, 8.4f, 0}, {5.6f, 1.6f});
  oven->answerBox->SetName("Answer");
  return oven;
}

Ref<DinoPlate> Plate(Scene& scene, Ref<Kitchen> kitchen) {
  const Ref<Object> root = NewObject(scene, "Plate", kPlatePlace);
  AddOval(root, {0, -0.1f, 0}, {4.6f, 1.9f}, Hex(0xC9D6E8));
  AddOval(root, {0, 0, 0}, {4.2f, 1.6f}, kWhite);
  const Ref<DinoPlate> plate = root->Add<DinoPlate>();
  for (int i = 0; i < 2; ++i) {
    plate->places[i] = AddSprite(root, "stock/poultry-leg", {i == 0 ? -0.95f : 0.95f, 0.35f, 0}, 1.5f);
    plate->places[i]->SetActive(false);
  }
  AddBox(root, {4.6f, 2.2f});
  plate->drag = root->Add<GenericAnswerBoxes>();
  plate->drag->onLetGo = [kitchen](Ref<GenericAnswerBoxes>) { kitchen->PlateDropped(); };
  root->SetOrder(30);
  plate->drag->restingOrder = 30;
  return plate;
}

/// A customer: a dinosaur with its think bubble, and its plate on the table.
Ref<Object> CustomerTemplate(const char* picture) {
  const Ref<Object> root = NewTemplate("Customer");
  root->SetTag("Customer");
  root->SetPosition({37, kSeats[0].y, 0});
  const Ref<DinoCustomer> customer = root->Add<DinoCustomer>();
  customer->body = AddSprite(root, picture, {0, 2.1f, 0}, 4.2f);
  customer->body->flipX = true;
  customer->thinkBubble = NewObject(root, "Think bubble", {0.4f, 6.2f, 0});
  AddOval(customer->thinkBubble, {-1.6f, -1.6f, 0}, {0.5f, 0.4f}, kWhite);
  AddOval(customer->thinkBubble, {-1.1f, -1.15f, 0}, {0.8f, 0.6f}, kWhite);
  AddPanel(customer->thinkBubble, {0, 0.15f, 0}, {4.6f, 2.4f}, kWhite, 1.1f);
  for (int i = 0; i < 2; ++i) {
    customer->dishes[i] = AddSprite(customer->thinkBubble, "stock/poultry-leg", {}, 1.7f);
    customer->dishes[i]->object()->SetTag("Order");
  }
  customer->thinkBubble->SetActive(false);
  customer->tablePlate = NewObject(root, "Table plate", {kTableShift, kTableTop - kSeats[0].y + 0.3f, 0});
  customer->tablePlate->SetOrder(kTableOrder - kDinerOrder + 1);
  AddOval(customer->tablePlate, {}, {2.6f, 0.7f}, kWhite);
  for (int i = 0; i < 2; ++i) {
    customer->served[i] = AddSprite(customer->tablePlate, "stock/poultry-leg", {i == 0 ? -0.5f : 0.5f, 0.4f, 0}, 0.9f);
    customer->served[i]->SetActive(false);
  }
  customer->tablePlate->SetActive(false);
  root->SetOrder(kDinerOrder);
  return root;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_pr12",
          .title = "Vezidi Verud",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"stock/fish", "→", "stock/fire", "→", "stock/fork-and-knife-with-plate", "→",
                                          "stock/t-rex"})},
                        {story::Paragraphs({kOvenHint, kTypeHint, kServeHint}), story::PointsPicture(25, 10)}},
          .theory = {{story::Lesson(kTheoryTitle, kTheory), story::Workings({"1,250 → 1,300", "1,249 → 1,200"})}},
          .seconds = 300,
          .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/Restaurant");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  Room(scene);
  Tables(scene);
  const Ref<Kitchen> kitchen = NewObject(scene, "Kitchen")->Add<Kitchen>();
  kitchen->gs = game;
  kitchen->bin = kBin;
  kitchen->seats.assign(std::begin(kSeats), std::end(kSeats));
  for (const char* picture : kCustomers) kitchen->customerPrefabs.push_back(CustomerTemplate(picture));

  // The shelf of raw food.
  AddPanel(scene, {6.6f, kShelfY - 1, 0}, {12.6f, 0.4f}, kDarkBark, 0.15f);
  for (int i = 0; i < kFoodTypes; ++i) {
    FoodPiece(scene, kitchen, static_cast<FoodType>(i), {1.6f + 2 * i, kShelfY, 0});
  }
  kit::Prop(scene, "stock/wastebasket", {kBin.x, kBin.y - 0.6f, 0}, 1.8f)->object()->SetName("Bin");
  kitchen->oven = Oven(scene, game, kitchen);
  kitchen->plate = Plate(scene, kitchen);

  const Ref<Keypad> keypad = kit::NumberKeypad(scene, {16, 1.25f, 0}, {.pitch = 2.2f, .row = true});
  keypad->TypeInto(kitchen->oven->answerBox, 7);
  keypad->onSubmit = [oven = kitchen->oven] { oven->Submit(); };
  kitchen->oven->keypad = keypad;
  game->controls.push_back(keypad->object());

  kitchen->tutorial = kit::Tutorial(scene);
  // Between the picture on the wall and the screen's edge, in words a little smaller than a hint's own, so that a
  // longer sentence keeps clear of both.
  for (const int hint : {kOvenHint, kTypeHint, kServeHint}) {
    kitchen->tutorial->AddStage(
        {story::FittedHint(kitchen->tutorial, {{20.25f, 11.8f}, {31.05f, 15.4f}}, story::Paragraph(hint), 6)});
  }
  kitchen->tutorial->ChangeStage(0);
}

const SceneEntry kStage1("Levels/Vevuzi/Restaurant/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::vezidi_verud
