/*
 * Builds the stage and hands its parts to L6Settings. The order in Build matters: the text reader
 * comes before whatever asks for a paragraph, the left column before the right, and the columns
 * before the tutorial, whose hand points at a slot. WireExample and FactorsExample draw still
 * pictures for the help pages. The question and the slots' numbers start empty, for
 * GenerateQuestion to fill in.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/meso/crystal_calculations/controller.h"
#include "story/meso/crystal_calculations/effects.h"
#include "story/meso/crystal_calculations/factor_pairs.h"
#include "texts/text_reader.h"

namespace vorby::meso::crystal_calculations {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kStatuePicture[] = "art/meso/crystal_calculations/statue";
constexpr Vec2 kStatuePlace{16, 7.8}, kMouth{16, 5.8}, kSubmitPlace{28.1, 1.3};
/// Below the lowest wire, as the question is above the highest; words small enough for a box of two lines to keep
/// below the columns' cards.
constexpr Rect kHintArea{{0.9, 0.1}, {24.6, 2.3}};
constexpr float kHintFontSize = 6;
constexpr float kColumnOffset = 10.6f, kTopSlot = 12.7f, kSlotPitch = 2.2f;
constexpr int kFireflies = 14;

void Shrine(Scene& scene) {
  kit::Sky(scene, Hex(0x1E1A55), Hex(0x4A3A9A));
  kit::Stars(scene, 40);
  kit::TreeLine(scene, 11, Hex(0x2C3578), {.shift = 6});
  kit::TreeLine(scene, 7, Hex(0x23506E));
  kit::Grass(scene, 4.4f, Hex(0x2A6B66));
  kit::Glow(scene, kStatuePlace, 18, Hex(0x7FE3FF, 0.3f));
  kit::Prop(scene, "art/scenery/crystals", {22.6, 2.8}, 2.6f)->colour = Hex(0xE59BFF);
  kit::Prop(scene, "art/scenery/crystals", {20.9, 2.5}, 1.5f)->colour = Hex(0x7FE3FF);
  if (AnimationsOff()) return;
  for (int i = 0; i < kFireflies; ++i) {
    const Vec2 place{Decor().Real(7, 25), Decor().Real(2, 15)};
    kit::Glow(scene, place, 0.8f, kit::kAttention)->Add<Firefly>();
  }
}

/// A socket, with its number on the outer side.
Ref<WireBox> Slot(Ref<Node> parent, Vec2 position, bool onTheLeft) {
  const auto slot = NewObject(parent, onTheLeft ? "LeftSlot" : "RightSlot", position)->Add<WireBox>();
  slot->onTheLeft = onTheLeft;
  const Ref<Panel> socket = AddOval(slot, {}, {2, 2}, Hex(0x2E2458));
  socket->borderWidth = 0.2f;
  socket->borderColour = kit::kAttention;
  slot->label = kit::Sign(slot, {onTheLeft ? -2.7 : 2.7, 0}, {2.8, 1.75}, "", 12, kit::kCalm);
  return slot;
}

void AddColumn(Scene& scene, Ref<L6Settings> game, bool onTheLeft) {
  const float side = onTheLeft ? -1 : 1, x = kStageCentre.x + side * kColumnOffset;
  // Centred on the third slot, at 12.7 - 2 * 2.2 = 8.3, and moved outwards by 1.5 to take in the
  // number signs as well as the sockets.
  kit::Card(scene, {x + side * 1.5f, kTopSlot - 2 * kSlotPitch}, {6, 11.4}, Hex(0x7A86A8));
  for (int i = 0; i < kSlotsPerColumn; ++i) {
    // The left column gets indexes 0 to 4 from the top and the right one 5 to 9, the order in
    // which DealSlots returns its numbers.
    game->slots.push_back(Slot(scene, {x, kTopSlot - i * kSlotPitch}, onTheLeft));
  }
}

void AddStatue(Scene& scene, Ref<L6Settings> game) {
  const Ref<Sprite> statue = AddSprite(scene, kStatuePicture, kStatuePlace, 10);
  game->gem = NewObject(scene, "Gem", kMouth)->Add<Gem>();
  // Renew brings the gem back itself, by hiding it and dropping it into the mouth.
  game->gem->SlideBack = false;
  game->gem->picture = AddSprite(game->gem, kGemPicture, {}, kGemSize * 1.15f);
  AddBox(game->gem, {3, 3});
  for (float x : {-1.4f, 1.4f}) {
    const Ref<Panel> eye = AddOval(statue, {x, 1.1}, {1.5, 1.5}, kWhite);
    // LookAt moves the pupil at most 0.3 from the eye's centre; with its own half width of 0.4
    // that makes 0.7, inside the eye's 0.75.
    AddOval(eye, {}, {0.8, 0.8}, kit::kInk)->Add<LookAt>()->target = game->gem;
    game->lightningOrigins.push_back(eye);
  }
}

/// A help picture: a factor pair of 20, joined.
void WireExample(Ref<Node> page) {
  constexpr float kHalfWay = 5;
  // The paragraph is shown as written, about 20, so the slots below read 4 and 5.
  AddLabel(page, story::Paragraph(kQuestion), {0, 2.2}, {.size = 9});
  AddDrawing(page)->Polyline({{-kHalfWay, -0.8}, {-2.5, -0.2}, {-1, -1.4}, {1, -0.2}, {2.5, -1.4}, {kHalfWay, -0.8}},
                             {Hex(0x35C2F0), 0.3f});
  for (bool onTheLeft : {true, false}) {
    const Ref<WireBox> slot = Slot(page, {onTheLeft ? -kHalfWay : kHalfWay, -0.8}, onTheLeft);
    slot->label->text = onTheLeft ? "4" : "5";
    AddSprite(slot, kGemPicture, {}, kGemSize);
  }
}

/// A help picture: the parts of a multiplication, named.
void FactorsExample(Ref<Node> page) {
  const Ref<Label> sum = AddLabel(page, story::Paragraph(kFactorsSum), {0, 1}, {.size = 30, .name = "Sum"});
  // Set before the characters are measured below, as it shifts them.
  sum->letterSpacing = 0.1f;
  const auto name = [&](int character, Text word, Colour colour) {
    kit::Sign(page, {sum->CharacterBounds(character).centre().x, -1.8}, {4.6, 1.7}, story::Paragraph(word), 8, colour);
  };
  // Positions count the spaces too: in a sum laid out like 3 x 5 = 15, the factors are characters
  // 0 and 4 and the result starts at 8. Other spacing or a longer first factor would put the names
  // in the wrong places.
  name(0, kFactor, kit::kCalm);
  name(4, kFactor, kit::kCalm);
  name(8, kResult, kit::kAttention);
}

// The points picture has 30 written in twice, the value of baseScore in the controller, so the two
// must change together. The workings show paragraphs 12, 11 and 13, in that order.
kit::MinigameOptions Options() {
  return {.level = "Lvl_m01",
          .title = "Crystal Calculations",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kHowToPlay),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", kGemPicture})},
                        {story::Paragraph(kHowToConnect), WireExample},
                        {story::Paragraph(kHowToSubmit), story::PointsPicture(30, 30)}},
          .theory = {{story::Lesson(kFactorsHeading, kFactorsLesson), FactorsExample},
                     {story::Lesson(kPairsHeading, kPairsLesson),
                      story::Workings({story::Paragraphs({kPairsSums + 1, kPairsSums, kPairsSums + 2})})}},
          .seconds = 420};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/ElectricGems");
  const auto game = kit::Minigame<L6Settings>(scene, Options());
  Shrine(scene);
  AddColumn(scene, game, true);
  AddColumn(scene, game, false);
  AddStatue(scene, game);
  game->vorby = kit::Vorby(scene, {9.8, 2.5}, 4.2f);
  game->question = kit::Sign(scene, {16, 14.7}, {17, 2}, "", 10);
  game->question->SetName("Question");
  game->voice = kit::ListenButton(scene, {25.7, 14.9}, game->question);
  game->questionLine = story::Paragraph(kQuestion);
  game->warningLine = story::Paragraph(kMorePairs);

  const auto submit = kit::Button(scene, kSubmitPlace, story::Paragraph(kSubmit),
                                  {.size = {6, 1.9}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"});
  submit->OnTap(game, &L6Settings::Submit)->hotkey = "return";
  game->controls.push_back(submit);

  // ChangeStage goes by L6Settings::Hint, so the stages must be added in that order. The hand
  // leads to slots[2], the middle of the left column.
  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kFirstEndHint), kHintFontSize),
                 kit::PointingHand(tut, kMouth, game->slots[2]->position().xy())});
  // Out here these names are the Text values 21, 22 and 24; 23, kHowToSubmit, is used in the help
  // pages.
  for (Text hint : {kSecondEndHint, kPairsHint, kSubmitHint}) {
    tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(hint), kHintFontSize)});
  }
}

const SceneEntry kScene("Levels/Meso/CrystalCalculations/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::crystal_calculations
