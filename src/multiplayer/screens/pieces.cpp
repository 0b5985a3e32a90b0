/*
 * Builds the small parts that the lobby screens share: a difficulty dial, a subject's planet
 * picture, and labels for names. The dial's coloured marks and its needle take their angles from
 * one function, so they agree. AddNameLabel makes an empty label that ShowName then fills and
 * shortens until it fits.
 */
#include "multiplayer/screens/pieces.h"

#include <algorithm>
#include <numbers>

#include "engine/core/strings.h"
#include "framework/kit/palette.h"
#include "framework/kit/planet_picture.h"
#include "multiplayer/lobby.h"
#include "service/zavad_save.h"

namespace vorby::multiplayer {
namespace {

constexpr float kDialMaxAngle = 100, kDialRadius = 0.95f;
constexpr int kLongestName = 40;  ///< characters
constexpr float kLeastNameSize = 5.6f;

// In degrees, positive to the left: difficulty 0 gives 100, the middle gives 0 and the hardest
// gives -100. Values outside the range stop at the ends.
float NeedleAngle(int difficulty) {
  return Lerp(kDialMaxAngle, -kDialMaxAngle, Clamp01(static_cast<float>(difficulty) / kHardestDifficulty));
}

}  // namespace

void DifficultyDial::Show(int difficulty) { needle->SetLocalAngle(NeedleAngle(difficulty)); }

Ref<DifficultyDial> AddDial(Ref<Node> parent, Vec3 centre) {
  const auto dial = NewObject(parent, "Dial", centre)->Add<DifficultyDial>();
  AddOval(dial, {}, Vec2{2, 2} * kDialRadius, kit::kInk);
  for (int mark = 0; mark <= kHardestDifficulty; ++mark) {
    const float turn = NeedleAngle(mark) * std::numbers::pi_v<float> / 180;
    const Colour colour = mark < 4 ? kit::kGo : mark < 7 ? kit::kAttention : kit::kStop;
    AddOval(dial, Vec2{-std::sin(turn), std::cos(turn)} * (0.76f * kDialRadius), {0.21, 0.21}, colour);
  }
  dial->needle = NewObject(dial, "Needle");
  AddPanel(dial->needle, {0, 0.27}, {0.13, 0.62}, kWhite, 0.06f);
  AddOval(dial, {}, {0.32, 0.32}, kWhite);
  return dial;
}

Picture SubjectPicture(int gameType) { return kit::PlanetPicture(ZavadSave::save->allAppInfo.at(gameType)); }

Ref<Label> AddNameLabel(Ref<Node> parent, Vec3 position, const LabelStyle& style) {
  const Ref<Label> label = AddLabel(parent, "", position, style);
  label->tags = label->wrap = false;
  label->minFontSize = kLeastNameSize;
  return label;
}

void ShowName(Ref<Label> label, const std::string& name) {
  // The cut to 40 characters comes first, so the loop below, which drops one character and
  // measures again, has at most 39 turns.
  const std::string oneLine = Replace(Substring(name, 0, kLongestName), "\n", " ");
  label->text = oneLine;
  for (int kept = CharacterCount(oneLine) - 1; kept > 0 && label->overflows(); --kept) {
    label->text = Substring(oneLine, 0, kept) + "…";
  }
}

}  // namespace vorby::multiplayer
