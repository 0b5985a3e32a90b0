#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/traced_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/kit/wildlife.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/funky_fruit_fun/controller.h"
#include "story/reravezud/funky_fruit_fun/naming.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kNextShape = 4,
  kShapesHeading,
  kSymmetryHeading,
  kSquareName = 12,
  kIsALine = 22,
  kIsNotALine,
  kInstructions = 25,
  kHowToCut,
  kHowToMoveOn,
  kDragHint,
  kNextHint,
  // The naming stages' own.
  kDragGoal,
  kTypeGoal,
  kCut,
  kDragWordsHint,
  kTypeWordsHint,
  kColourHelp,
  kNamingMission,
  kNamingPoints,
  kNameAndCut,
};

constexpr float kFruitSize = 9, kDotReach = 5.6f, kBoardSize = 13.6f;
/// The cutting stage's board stands a little higher and smaller, so that its hint fits in a line below it.
constexpr Vec2 kCuttingCentre{16, 9.25};
constexpr float kCuttingScale = 0.94f;
constexpr Vec2 kNextPlace{27.6, 1.6}, kNamePlace{4.9, 12.9};
/// Along the foot of the screen, under the board and left of Next shape, in one line where the words allow.
constexpr Rect kHintArea{{0.6, 0.1}, {24, 2.6}};
/// What the dots look like, by turns.
constexpr const char* kMarkers[] = {"stock/star", "stock/blossom", "stock/heart-suit"};
constexpr float kMarkerSize = 1.1f, kDotTouch = 1.7f;

/// A hint of the first stage, its left end at the area's and its foot at the screen's, however many lines it takes.
Ref<Object> ToTheFoot(Ref<Object> hint) {
  const Vec2 size = hint->Get<Panel>()->size;
  hint->SetPosition({kHintArea.min.x + size.x / 2, kHintArea.min.y + 0.1f + size.y / 2, 0});
  return hint;
}

/// Where each stage is cut: the windmill's field, the farmyard fence where a cow grazes, and the pond at the top of
/// the orchard. The naming stages keep the right for their boxes, so their trees and props stand further off.
void Orchard(Scene& scene, int stage, Vec2 centre, float boardSize) {
  if (stage == 1) {
    // The hint takes the foot of the field and the board its middle, so the flowers and the ewe keep to the sides.
    const Ref<Object> meadow = Meadow(scene, {.hills = 10, .shift = 5, .windmill = {29.4, 5.4}, .sheep = false});
    kit::KeepSceneryWhole(meadow);
    FruitTree(meadow, {1.6, 3.2}, 7.5f);
    FruitTree(meadow, {25.4, 3.4}, 5.5f, true);
    kit::Prop(meadow, "stock/basket", {28.8, 3.3}, 2.2f);
    kit::Prop(meadow, "stock/watermelon", {27.3, 3.1}, 1.4f);
    kit::Grazer(meadow, "stock/ewe", {-1.6f, 3.3f}, 1.1f, 1);
    for (const Vec2 spot : {Vec2{8.3, 2.6}, Vec2{23.2, 2.5}}) {
      kit::Prop(meadow, "art/scenery/flower", spot, 0.6f, kit::Motion::Sway)->colour = Hex(0xFF9EC4);
    }
  } else if (stage == 2) {
    const Ref<Object> meadow = Meadow(scene, {.hills = 8.6f, .shift = 17, .windmill = {-1, 0}, .sheep = false});
    kit::KeepSceneryWhole(meadow);
    FruitTree(meadow, {-3.6f, 3.4}, 7);  // beyond the word tiles, seen only on a wide screen
    // One fence from side to side, which stays whole behind the tiles as the land does.
    const Ref<Object> fence = NewObject(meadow, "Fence");
    for (float x = -4; x < 37; x += 2.8f) kit::Prop(fence, "art/scenery/fence", {x, 3.3}, 1.3f);
    kit::Grazer(meadow, "stock/cow", {27.6f, 4.6f}, 1.8f, 1.5f);
    kit::Prop(meadow, "stock/basket", {30.2f, 2.8f}, 2.2f);
    kit::Prop(meadow, "stock/pear", {28.8f, 2.6f}, 1.2f);
    // Small flowers below the word tiles, low enough that the tiles hide none of them in part.
    for (const Vec3 spot : {Vec3{1.4f, 0.4f, 0}, Vec3{4.9f, 0.3f, 1}, Vec3{8.2f, 0.4f, 0}}) {
      kit::Prop(meadow, "art/scenery/flower", spot.xy(), 0.9f, kit::Motion::Sway)->colour =
          spot.z > 0 ? kBlossom : kWhite;
    }
    kit::Prop(meadow, "stock/butterfly", {24.4f, 6.4f}, 0.9f, kit::Motion::Bob);
  } else {
    const Ref<Object> meadow = Meadow(scene, {.hills = 10.8f, .shift = 26, .windmill = {-1, 0}});
    kit::KeepSceneryWhole(meadow);
    FruitTree(meadow, {-2.8f, 3.4}, 6.5f, true);
    FruitTree(meadow, {34.6f, 3.4}, 6.5f, true);
    const Ref<Panel> pond = AddOval(meadow, {30.2, 4.6}, {5.4f, 1.7f}, kColours.water);
    pond->lip = 0.2f;
    pond->lipColour = kColours.water.Darker(0.2f);
    kit::Prop(meadow, "stock/duck", {29.6f, 4.4f}, 1.1f, kit::Motion::Bob);
    for (const float x : {27.8f, 32.6f}) kit::Prop(meadow, "art/scenery/tuft", {x, 4.2f}, 1, kit::Motion::Sway);
    kit::Prop(meadow, "stock/honeybee", {22.4f, 7.2f}, 0.7f, kit::Motion::Bob);
    // One flower, by Vorby's broom: Vorby, the keyboard and Next shape take the rest of the foot, and a flower behind
    // them would show in scraps.
    kit::Prop(meadow, "art/scenery/flower", {5.2f, 0.5f}, 0.9f, kit::Motion::Sway)->colour = kBlossom;
  }
  // The chopping board on which the fruit lies.
  const Ref<Panel> board = AddOval(scene, centre, {boardSize, boardSize}, kPath);
  board->lip = 0.45f;
  board->lipColour = kBark;
  AddOval(board, {}, {boardSize - 3.4f, boardSize - 3.4f}, kPath.Lighter(0.35f));
}

Ref<Object> Piece() {
  const Ref<Object> piece = NewTemplate("Piece");
  const Ref<Sprite> sprite = AddSprite(piece, {}, {}, kFruitSize);
  const Ref<Object> host = sprite->object();
  const auto collider = AddTracedCollider2D(sprite);
  collider->bounciness = 0.5f;
  collider->friction = 0.1f;
  collider->pickable = false;
  return host == piece ? piece : host;
}

Ref<Object> Dot(Ref<W1L9S1Settings> game, float markerSize = kMarkerSize) {
  const Ref<Object> dot = NewTemplate("Dot");
  AddOval(dot, {}, Vec2{1.5, 1.5} * (markerSize / kMarkerSize), kit::kPaper)->lip = 0.15f;
  AddSprite(dot, {}, {}, markerSize)->SetName("Marker");
  AddBox(dot, {kDotTouch, kDotTouch});
  dot->Add<W1L9S1Selection>()->setting = game;
  return dot;
}

/// A help picture: a fruit with the shapes round it, cut along one line.
void CuttingExample(Ref<Node> page, Colour line, int from, int to, float size = 4.6f) {
  const FruitShape& square = Shapes()[4];
  AddSprite(page, Picture::FromSvg(FruitSvg(square, 256)), {}, size);
  const auto drawing = AddDrawing(page);
  const float reach = size * 0.63f;
  for (int i = 0; i < square.dots; ++i) drawing->Circle(DotDirection(i, square.dots) * reach, 0.3f, kit::kAttention);
  drawing->Line(DotDirection(from, square.dots) * reach, DotDirection(to, square.dots) * reach, {line, 0.16f});
}

/// A help picture: a line of symmetry, and a line that is not one.
void SymmetryExample(Ref<Node> page) {
  for (const bool right : {true, false}) {
    const Ref<Object> side = NewObject(page, right ? "Right" : "Wrong", {right ? -5.5 : 5.5, 0.9});
    CuttingExample(side, right ? kit::kGoText : kit::kStopText, right ? 0 : 1, 4, 3.4f);
    AddLabel(side, story::Paragraph(right ? kIsALine : kIsNotALine), {0, -3.4}, {.size = 6.5, .box = {9, 1}});
  }
}

/// A help picture: some of the shapes, named.
void ShapesExample(Ref<Node> page) {
  // Two rows of three, so that each name has room for a language's longer words.
  constexpr int kShown[] = {0, 4, 5, 6, 10, 11};
  constexpr int kColumns = 3;
  constexpr float kPitch = 7.3f, kRowPitch = 3.2f;
  for (size_t i = 0; i < std::size(kShown); ++i) {
    const FruitShape& shape = Shapes()[kShown[i]];
    const float x = (static_cast<float>(i % kColumns) - 1) * kPitch;
    const float y = kRowPitch / 2 - kRowPitch * static_cast<float>(i / kColumns);
    AddSprite(page, Picture::FromSvg(FruitSvg(shape, 192)), {x, y + 0.75f}, 2.3f);
    AddLabel(page, story::Paragraph(shape.name), {x, y - 0.9f}, {.size = 6, .box = {kPitch - 0.2f, 1.3f}});
  }
}

void NextButtonExample(Ref<Node> page) {
  kit::Button(page, {}, story::Paragraph(kNextShape), {.size = {6, 1.8}, .colour = kit::kGo, .fontSize = 9});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p04",
          .title = "Funky Fruit Fun",
          .goal = story::Paragraph(kInstructions),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/watermelon", "→", "stock/basket"})},
                        {story::Paragraph(kHowToCut), [](Ref<Node> page) { CuttingExample(page, kit::kGoText, 1, 5); }},
                        {story::Paragraph(kHowToMoveOn), NextButtonExample},
                        {story::Paragraph(kDragHint), story::PointsPicture(20, 10)}},
          .theory = {{story::Paragraph(kSymmetryHeading), SymmetryExample},
                     {story::Paragraph(kShapesHeading), ShapesExample}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/Fruit");
  const auto game = kit::Minigame<W1L9S1Settings>(scene, Options());
  Orchard(scene, 1, kCuttingCentre, kBoardSize * kCuttingScale);
  game->fruitCentre = kCuttingCentre;
  game->fruitSize = kFruitSize * kCuttingScale;
  game->dotReach = kDotReach * kCuttingScale;
  game->chopped = Piece();
  game->dotTemplate = Dot(game);
  game->markers = {std::begin(kMarkers), std::end(kMarkers)};
  // On the grass above the hint, which takes the bottom left corner.
  game->cleanerVorby = kit::Vorby(scene, {2.8, 3.4}, 3.6f);
  game->cleanerVorby->Hold("stock/broom", 2.2f);

  const auto drop = NewObject(scene, "DestroyBox", {16, -7});
  AddBox2D(drop, {80, 4})->isTrigger = true;
  drop->Add<W1L9S1DestroyBox>();

  game->shapeName = kit::Sign(scene, kNamePlace, {6.8, 2.2}, story::Paragraph(kSquareName), 9, kit::kCalm);
  game->shapeName->SetName("ShapeName");
  const auto listen = kit::ListenButton(scene, kNamePlace + Vec2{0, -2.2}, game->shapeName);
  listen->SetName("ShapePlayer");
  game->shapePlayer = listen;
  const auto next = kit::Button(scene, kNextPlace, story::Paragraph(kNextShape),
                                {.size = {6.4, 1.9}, .colour = kit::kGo, .fontSize = 10, .name = "NextShape"});
  next->OnTap(game, &W1L9S1Settings::Done)->hotkey = "return";
  next->Add<GenericPulse>()->pulse = false;
  KeepToEdges(next->object(), {1, -1});
  game->control = {next};
  game->controls.push_back(next);
  game->controls.push_back(listen->object());

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The hand cuts the square across, so that it stays clear of the words below the board.
  tutorial->AddStage({ToTheFoot(story::FittedHint(tutorial, kHintArea, story::Paragraph(kDragHint))),
                      kit::PointingHand(tutorial, kCuttingCentre - Vec2{game->dotReach, 0},
                                        kCuttingCentre + Vec2{game->dotReach, 0})});
  tutorial->AddStage({ToTheFoot(story::FittedHint(tutorial, kHintArea, story::Paragraph(kNextHint))),
                      KeepToEdges(kit::PointingHand(tutorial, kNextPlace), {1, -1})});
}

// The naming stages.

/// Both stages keep the boxes, the colours, "Cut" and "Next shape" on the right.
constexpr float kSlotRows[] = {12.6f, 9.8f};
constexpr float kColourKeyX = 24.6f, kSlotX = 29.4f, kCutY = 7.5f;
/// Wide enough for the longest colour word, "kırmızı" or "vermelho", and the arrows before it.
constexpr Vec2 kSlotSize{4.4, 1.9}, kColourKeySize{4.6, 1.9};
constexpr float kSlotMarkerSize = 1.2f;
constexpr uint32_t kInkRgb = 0x24204A;
/// Points for a line of symmetry named by dragging its words, or by typing them.
constexpr int kDraggedScore = 25, kTypedScore = 30;

struct NamingLayout {
  Vec2 fruitCentre;
  float scale;      ///< of the fruit, its board and its dots, against the drawing stage
  float vorbyHome;  ///< clear of the words and keys
  float vorbyFeet;  ///< how high he stands, clear of the hint
  Vec2 nextPlace;
  Rect hintArea;
  int hintLines = 2;
};

/// The colour that a label of the thing would have in the first or second colour.
Picture ThingPicture(int thing, int colour) { return Picture::FromSvg(MarkerSvg(thing, kLabelColours[colour], 128)); }

/// A help picture: a fruit whose dots carry labels, and the line that two of them name.
void NamingExample(Ref<Node> page) {
  constexpr int kShape = 4;
  const FruitShape& square = Shapes()[kShape];
  constexpr float kSize = 3.6f, kReach = kSize * 0.63f;
  const Vec2 centre{-3.5, 0.4};
  AddSprite(page, Picture::FromSvg(FruitSvg(square, 256)), centre, kSize);
  const auto drawing = AddDrawing(page);
  const Cut line = LinesOfSymmetry(square)[0];
  for (int dot = 0; dot < square.dots; ++dot) {
    drawing->Circle(centre + DotDirection(dot, square.dots) * kReach, 0.55f, kit::kPaper.Darker(0.04f));
  }
  drawing->Line(centre + DotDirection(line.from, square.dots) * kReach,
                centre + DotDirection(line.to, square.dots) * kReach, {kit::kGoText, 0.14f});
  for (int dot = 0; dot < square.dots; ++dot) {
    const int label = LabelOfDot(kShape, dot);
    AddSprite(page, ThingPicture(label % kThings, label / kThings), centre + DotDirection(dot, square.dots) * kReach,
              0.8f);
  }
  // The two boxes as the game shows them: the colour, then the thing.
  for (const int end : {0, 1}) {
    const int label = LabelOfDot(kShape, end == 0 ? line.from : line.to);
    const Vec2 at{4.2, 1.2f - 2.1f * end};
    kit::Button(page, at - Vec2{2, 0}, SceneText(8, label / kThings + 1),
                {.size = {2.8, 1.6}, .colour = Hex(kLabelColours[label / kThings]), .fontSize = 7});
    const Ref<Panel> box = kit::Card(page, at + Vec2{1.6, 0}, {4, 1.6});
    AddSprite(box, ThingPicture(label % kThings, label / kThings), {-1.35, 0}, 1);
    AddLabel(box, Trim(SceneText(6, label % kThings + 1)), {0.45, 0}, {.size = 7, .box = {2.8, 1.3}});
  }
}

/// A help picture: the same thing in both colours, each with its colour word.
void ColourExample(Ref<Node> page) {
  for (const int colour : {0, 1}) {
    const float x = colour == 0 ? -3 : 3;
    AddSprite(page, ThingPicture(0, colour), {x, 1}, 2.4f);
    kit::Button(page, {x, -1.4}, SceneText(8, colour + 1),
                {.size = kColourKeySize, .colour = Hex(kLabelColours[colour]), .fontSize = 9});
  }
}

kit::MinigameOptions NamingOptions(int stage) {
  const bool typed = stage == 3;
  kit::MinigameOptions options = Options();
  options.level = typed ? "Lvl_p04_3" : "Lvl_p04_2";
  options.title = story::StageTitle("Funky Fruit Fun", stage);
  options.goal = story::Paragraph(typed ? kTypeGoal : kNameAndCut);
  options.howToPlay = {
      {story::Paragraph(kNamingMission),
       kit::PictureRow({"art/characters/vorby", "→", "stock/watermelon", "→", "stock/basket"})},
      {story::Paragraph(typed ? kTypeGoal : kDragGoal), NamingExample},
      {story::Paragraph(kColourHelp), ColourExample},
      {story::Paragraph(kHowToMoveOn), NextButtonExample},
      {story::Paragraph(kNamingPoints), typed ? story::PointsPicture(kTypedScore, kTypedScore / 2)
                                              : story::PointsPicture(kDraggedScore, kDraggedScore / 2)}};
  return options;
}

void BuildNaming(Scene& scene, int stage, const NamingLayout& layout) {
  scene.camera()->Add<TextReader>("Reravezud/FruitNaming");
  const auto game = kit::Minigame<W1L9S2Settings>(scene, NamingOptions(stage));
  game->Stage3 = stage == 3;
  // Naming both ends takes longer than drawing a line, and typing them longer still.
  game->baseScore = game->Stage3 ? kTypedScore : kDraggedScore;
  Orchard(scene, stage, layout.fruitCentre, kBoardSize * layout.scale);
  game->fruitCentre = layout.fruitCentre;
  game->fruitSize = kFruitSize * layout.scale;
  game->dotReach = kDotReach * layout.scale;
  game->vorbyHome = layout.vorbyHome;
  game->chopped = Piece();
  game->dotTemplate = Dot(game, 1.3f);
  // Small enough that his leaf stays clear of the Cut key above him.
  game->cleanerVorby = kit::Vorby(scene, {layout.vorbyHome, layout.vorbyFeet}, 3.2f);
  game->cleanerVorby->Hold("stock/broom", 2.2f);

  const auto drop = NewObject(scene, "DestroyBox", {16, -7});
  AddBox2D(drop, {80, 4})->isTrigger = true;
  drop->Add<W1L9S1DestroyBox>();

  const Vec2 namePlace{4.9, 13.6};
  game->shapeName = kit::Sign(scene, namePlace, {6.8, 2.2}, story::Paragraph(kSquareName), 9, kit::kCalm);
  game->shapeName->SetName("ShapeName");
  const auto listen = kit::ListenButton(scene, namePlace + Vec2{0, -2.2}, game->shapeName);
  listen->SetName("ShapePlayer");
  game->shapePlayer = listen;
  game->controls.push_back(listen->object());

  // The two boxes, each with its colour on its left.
  Ref<W1L9S3Typing> typing;
  if (game->Stage3) (typing = game->object()->Add<W1L9S3Typing>())->game = game;
  std::string longerColour = SceneText(8, 1);
  if (Characters(SceneText(8, 2)).size() > Characters(longerColour).size()) longerColour = SceneText(8, 2);
  for (const int slot : {0, 1}) {
    const float y = kSlotRows[slot];
    // Its arrows say that a tap changes it to the other colour. It is laid out for the longer colour word.
    const auto colourKey = kit::Button(scene, {kColourKeyX, y}, longerColour,
                                       {.size = kColourKeySize,
                                        .colour = Hex(kLabelColours[0]),
                                        .icon = "art/ui/swap",
                                        .fontSize = 9,
                                        .name = fmt::format("Colour{}", slot)});
    colourKey->OnTap(game, &W1L9S2Settings::ToggleColour, slot);
    game->colourKeys[slot] = colourKey;
    game->controls.push_back(colourKey);

    const Ref<Object> box = NewObject(scene, fmt::format("Slot{}", slot), {kSlotX, y});
    const Ref<Panel> background = kit::Card(box, {}, kSlotSize);
    const auto selection = box->Add<GenericSelection>();
    selection->background = background;
    selection->text = AddLabel(box, "", {0.5, 0}, {.size = 8, .box = {kSlotSize.x - 1.7f, 1.4}, .name = "Words"});
    selection->characterLimit = 12;
    game->slotMarkers[slot] = AddSprite(box, {}, {-kSlotSize.x / 2 + 0.85f, 0}, kSlotMarkerSize);
    game->slots[slot] = selection;
    if (game->Stage3) {
      AddBox(box, kSlotSize);
    } else {
      const auto target = box->Add<GenericBoxes>();
      target->label = selection->text;
      target->destroy = false;
      AddTriggerBox(target, kSlotSize);
      target->onDrop = [game, slot](Ref<GenericBoxes> into, const std::string&) {
        if (const auto word = into->hover ? into->hover->Get<W1L9S2AnswerBoxes>() : Ref<W1L9S2AnswerBoxes>()) {
          game->UpdateWordbank(slot, word->ID);
        }
      };
    }
  }

  const auto cut = kit::Button(scene, {(kColourKeyX + kSlotX) / 2 - 0.5f, kCutY}, story::Paragraph(kCut),
                               {.size = {6.4, 1.9}, .colour = kit::kAttention, .fontSize = 10, .name = "Cut"});
  cut->OnTap(game, &W1L9S2Settings::TextCut)->hotkey = "return";
  cut->Add<GenericPulse>()->pulse = false;
  game->cutKey = cut;
  game->controls.push_back(cut);

  const auto next = kit::Button(scene, layout.nextPlace, story::Paragraph(kNextShape),
                                {.size = {6.2, 1.9}, .colour = kit::kGo, .fontSize = 10, .name = "NextShape"});
  next->OnTap(game, &W1L9S1Settings::Done);
  next->Add<GenericPulse>()->pulse = false;
  KeepToEdges(next->object(), {1, -1});
  game->control = {next, cut};
  game->controls.push_back(next);

  // Where the first step's hand points, and where it drags to.
  std::pair<Vec2, std::optional<Vec2>> firstStep;
  if (game->Stage3) {
    std::vector<std::string> letters;
    for (int thing = 0; thing < kThings; ++thing) {
      for (const std::string& letter : Characters(Lower(Trim(SceneText(6, thing + 1))))) {
        if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
      }
    }
    std::sort(letters.begin(), letters.end());
    std::string characters;
    for (const std::string& letter : letters) characters += letter;
    const auto keypad = kit::CharacterKeypad(scene, {15.4, 2.6}, characters, {.width = 19});
    keypad->onKey = [typing](const std::string& key) { typing->InputKey(key); };
    keypad->onDelete = [typing] { typing->InputKey("Delete"); };
    game->controls.push_back(keypad->object());
    firstStep = {{kSlotX, kSlotRows[0]}, std::nullopt};
  } else {
    // The word bank, in two columns on the left.
    for (int thing = 0; thing < kThings; ++thing) {
      const Vec2 home{2.6f + 4.3f * (thing / 4), 8.8f - 1.9f * (thing % 4)};
      const Ref<Object> card = NewObject(scene, fmt::format("Word{}", thing), home);
      kit::Card(card, {}, {4, 1.6});
      AddSprite(card, Picture::FromSvg(MarkerSvg(thing, kInkRgb, 128)), {-1.35, 0}, 0.9f);
      // Clear of its picture, however long the word is in the pupil's language.
      AddLabel(card, Trim(SceneText(6, thing + 1)), {0.5, 0}, {.size = 7, .box = {2.5, 1.3}});
      AddBox(card, {4, 1.6});
      card->Add<W1L9S2AnswerBoxes>()->ID = thing;
      game->controls.push_back(card);
    }
    firstStep = {{2.6, 8.8}, Vec2{kSlotX, kSlotRows[0]}};
  }

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {story::FittedHint(tutorial, layout.hintArea, story::Paragraph(game->Stage3 ? kTypeWordsHint : kDragWordsHint), 7,
                         layout.hintLines),
       kit::PointingHand(tutorial, firstStep.first, firstStep.second)});
  tutorial->AddStage({story::FittedHint(tutorial, layout.hintArea, story::Paragraph(kNextHint), 7, layout.hintLines),
                      KeepToEdges(kit::PointingHand(tutorial, layout.nextPlace), {1, -1})});
}

void BuildDragStage(Scene& scene) {
  BuildNaming(scene, 2,
              {.fruitCentre = {16, 9.5},
               .scale = 0.86f,
               .vorbyHome = 24.4f,
               .vorbyFeet = 3,
               .nextPlace = {27.6, 1.6},
               .hintArea = {{8.9, 0.1}, {21.8, 2.4}}});
}

void BuildTypeStage(Scene& scene) {
  BuildNaming(scene, 3,
              {.fruitCentre = {16.6, 10.5},
               .scale = 0.7f,
               .vorbyHome = 2.8f,
               .vorbyFeet = 0.6f,
               .nextPlace = {28.4, 1.6},
               // Short of the wheel, in as many as three lines where a language's words are long.
               .hintArea = {{0.5, 4.6}, {11.1, 8.8}},
               .hintLines = 2});
}

const SceneEntry kScene("Levels/Reravezud/FunkyFruitFun/Stage1", Build);
const SceneEntry kDragScene("Levels/Reravezud/FunkyFruitFun/Stage2", BuildDragStage);
const SceneEntry kTypeScene("Levels/Reravezud/FunkyFruitFun/Stage3", BuildTypeStage);

}  // namespace
}  // namespace vorby::reravezud::funky_fruit_fun
