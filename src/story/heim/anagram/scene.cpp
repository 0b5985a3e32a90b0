/*
 * Builds the anagram stage and hands its parts to the AnagramSpellingSettings that runs it. Build
 * makes the controller from Options first, then fills its fields with the boat, the shield
 * template, the counters, the word card and the tutorial, so the helpers that take game need it to
 * exist already. The help pages draw their shields with the same Shield function as the stage, so
 * a change to its look shows in both. Taps reach the controller through the handlers set in Build:
 * Deselect for the background and CheckWord for the Check button.
 */
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/health.h"
#include "story/heim/anagram/controller.h"
#include "story/heim/common/props.h"
#include "story/heim/common/spelling_help.h"
#include "texts/text_reader.h"

namespace vorby::heim::anagram {
namespace {

constexpr Vec2 kDock{16, 3.5}, kCheckPlace{16, 1.3};
/// Between the word card and Vorby's leaf, whatever the boat's length.
constexpr Vec2 kHintPlace{16, 12.2};
/// The hull's ends are drawn at ten to the unit, and its side is this high.
constexpr float kEndHeight = 8.4f, kSideHeight = 3.8f;
// Measured up from the boat's origin. A shield of 2.8 then covers 1.2 to 4.0, a little over the
// top of the hull's side at 3.8.
constexpr float kRowHeight = 2.6f;
constexpr Colour kWood = Hex(0xB9773F), kSeam = Hex(0x96592B);
constexpr kit::PlanetColours kColours = kit::kHeimColours;

/// Returns all of it as one silent button.
Ref<GenericMenus> Harbour(Scene& scene) {
  kit::Sky(scene, Hex(0x7FB8F5), Hex(0xFFF0D6));
  kit::KeepSceneryWhole(kit::Clouds(scene));
  kit::SnowyMountains(scene, 14.5f, kColours.far, {.shift = 11});
  kit::Hills(scene, 10, kColours.middle, {.shift = 4});
  kit::Prop(scene, "art/scenery/longhouse", {2.8, 8}, 2.4f);
  kit::Prop(scene, "art/scenery/pine", {5.8, 8}, 3.2f, kit::Motion::Sway);
  kit::Prop(scene, "art/scenery/longhouse", {27.4, 8}, 2);
  kit::Prop(scene, "art/scenery/pine", {30.4, 8}, 3.6f, kit::Motion::Sway);
  kit::Water(scene, 8.3f, kColours.water);
  const auto harbour = kit::MakeTappable(NewObject(scene, "Harbour", kStageCentre), kFullestScreen.size());
  harbour->clicked.clear();
  return harbour;
}

/// The water in which the boat lies, and the jetty in front of it.
void Jetty(Scene& scene) {
  const Ref<Object> front = NewObject(scene, "Jetty");
  front->SetLayer(Layer::Front);
  // The surface is at 3.5 + 0.8 = 4.3 on the front layer, so the lowest 0.8 of the hull lies under
  // water.
  kit::Water(front, kDock.y + 0.8f, kColours.water.Darker(0.1f));
  // The posts are 2 high around y 2.4, from 1.4 to 3.4, so they stand 1 above the planks.
  for (const float x : {1.5f, 9.f, 23.f, 30.5f}) AddPanel(front, {x, 2.4}, {0.9, 2}, kSeam, 0.3f);
  kit::PlankFloor(front, {{0, 0}, {32, 2.4}});
  kit::Prop(front, kBarrel, {3.6, 1.1}, 2.3f);
  kit::Prop(front, kBarrel, {5.3, 0.5}, 2.3f);
  kit::Prop(front, "stock/seal", {27, 1}, 2.6f, kit::Motion::Sway);
}

// For a row of 12, half is 6 - 0.7 = 5.3: the stern ends at -5.3, the prow begins at 5.3, and the
// row reaches 0.7 over both. The side is 0.2 wider than the gap between them, so it covers each
// joint by 0.1.
Longboat::Hull AddHull(Ref<Node> boat, int mostCharacters, float rowLength) {
  constexpr float kOverlap = 0.7f;  // of the row over each end
  const Ref<Object> hull = NewObject(boat, "Hull");
  const float half = rowLength / 2 - kOverlap;
  // The pivots are the inner bottom corners, so the two ends grow outward from the joints however
  // wide their pictures are.
  AddSprite(hull, "art/heim/anagram/stern", {-half, 0}, kEndHeight)->pivot = {1, 0};
  AddSprite(hull, "art/heim/anagram/prow", {half, 0}, kEndHeight)->pivot = {0, 0};
  AddPanel(hull, {0, kSideHeight / 2}, {2 * half + 0.2f, kSideHeight}, kWood);
  for (const float y : {1.25f, 2.55f}) AddPanel(hull, {0, y}, {2 * half + 0.2f, 0.15}, kSeam);
  return {mostCharacters, rowLength, hull};
}

void AddBoat(Scene& scene, Ref<AnagramSpellingSettings> game) {
  const auto boat = game->boat = NewObject(scene, "Longboat", kDock)->Add<Longboat>();
  kit::Prop(boat, "art/heim/anagram/sail", {-1.6, kSideHeight - 0.4f}, 6.2f);
  game->vorby = kit::Vorby(boat, {3.8, kSideHeight - 0.4f}, 3.8f, {.shadow = false});
  // A full hull leaves less room for each shield as words grow: 12 / 4 = 3, 17.5 / 7 = 2.5 and 22
  // / 10 = 2.2, against a kShieldSize of 2.8. The last hull goes up to kLongestWord, so a word
  // within that limit has a hull that takes it.
  boat->hulls = {AddHull(boat, 4, 12), AddHull(boat, 7, 17.5f), AddHull(boat, 10, 22),
                 AddHull(boat, words::kLongestWord, 24)};
  boat->shieldRow = NewObject(boat, "Shields", {0, kRowHeight});
  boat->sailSound = boat->Add<AudioSource>();
  boat->sailSound->clip = "audio/effects/whoosh";
}

// Makes the look of a shield and sets its slot, but leaves game unset and adds no box. Build gives
// both to the template, while the shields on the help pages stay mere pictures.
Ref<AnagramShield> Shield(Ref<Node> parent, Vec2 position) {
  const auto shield = NewObject(parent, "Shield", position)->Add<AnagramShield>();
  shield->slot = position;
  // The halo is 3.25 across and the shield's picture 2.69, which leaves a rim of about 0.28 to
  // show when the shield is selected.
  shield->halo = AddOval(shield, {}, Vec2{kShieldSize, kShieldSize} * 1.16f, kit::kAttention);
  shield->SetSelected(false);
  AddSprite(shield, "art/heim/anagram/shield", {}, kShieldSize * 0.96f);
  const float face = kShieldSize * 0.76f;
  shield->face = AddOval(shield, {}, {face, face}, kit::kPaper);
  // A wide letter such as "m" shrinks to keep a margin inside the round face rather than run to its rim.
  shield->label = AddLabel(shield, "", {0, -0.05f}, {.size = 16, .box = {face - 0.9f, face}});
  shield->label->wrap = false;
  return shield;
}

// Here x is the middle of the first shield, not the left edge of the row. The exchange uses the
// current x and steps it on by one shield: "dragon" from -2.5 * 2.8 = -7 puts its six shields at
// -7, -4.2 and so on up to 7, centred on the page.
void ShieldRow(Ref<Node> page, float x, const std::string& word) {
  for (const std::string& character : Characters(word)) {
    Shield(page, {std::exchange(x, x + kShieldSize), 0})->SetCharacter(character);
  }
}

void SwapExample(Ref<Node> page) {
  ShieldRow(page, -8.4f, "aes");
  AddLabel(page, "→", {}, {.size = 16});
  ShieldRow(page, 2.8f, "sea");
}

// The points and the number of spare boats are plain words in these texts, so they have to be
// changed by hand whenever the rules change.
kit::MinigameOptions Options() {
  return {.level = "Lvl_h_anagram",
          .title = "Anagram Longboats",
          .goal = "Tap two shields to swap their letters. When the word is spelt right, tap Check.",
          .howToPlay = {{"Tap one shield and then another to swap them, or drag one onto another.", SwapExample},
                        ListeningHelp(),
                        {"A right word sails away and wins 44 points. A wrong word sinks the boat and loses 22. "
                         "You have three spare boats.",
                         kit::PictureRow({"art/scenery/longship", "+44", "stock/water-wave", "−22"})}},
          .theory = {{"An <b>anagram</b> is a word with its letters mixed up. Say the word slowly, "
                      "and find the letters for each sound in turn.",
                      kit::PictureRow({"h p s i", "art/ui/next", "sh - i - p", "art/scenery/longship"})},
                     {"The <b>vowels</b> are a, e, i, o and u. They are on the pink shields. "
                      "Nearly every beat of a word has one.",
                      [](Ref<Node> page) { ShieldRow(page, -2.5f * kShieldSize, "dragon"); }}},
          .seconds = 540};
}

void AddCounters(Scene& scene, Ref<AnagramSpellingSettings> game) {
  const Ref<Object> counters = NewObject(scene, "Counters");
  counters->SetLayer(Layer::Hud);
  game->livesText = kit::Counter(counters, kit::kLivesPlace, 3.8f, "stock/red-heart", "", "Lives");
  game->levelText = AddLevelCounter(counters);
  game->controls.push_back(counters);
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<AnagramSpellingSettings>(scene, Options());
  Harbour(scene)->OnTap(game, &AnagramSpellingSettings::Deselect);
  AddBoat(scene, game);
  Jetty(scene);
  game->shieldObject = AsTemplate(Shield(scene, {}));
  game->shieldObject->game = game;
  AddBox(game->shieldObject, {kShieldSize, kShieldSize});

  AddCounters(scene, game);
  game->card = AddWordCard(scene);
  const auto check = kit::Button(scene, kCheckPlace, OwnText("Check"),
                                 {.size = {6, 2.1}, .colour = kit::kGo, .fontSize = 10, .name = "Check"});
  check->SetLayer(Layer::Hud);
  check->OnTap(game, &AnagramSpellingSettings::CheckWord)->hotkey = "return";
  game->controls.insert(game->controls.end(), {game->card, check});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "Tap two shields to swap them.")});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "When the word is right, tap Check.")});
}

const SceneEntry kScene("Levels/Heim/AnagramSpelling/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::anagram
