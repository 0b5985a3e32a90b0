/*
 * Draws the dressed pet as a small picture, round for callers that ask for one and square for the
 * pupil's saved avatar. Portrait builds a temporary pet, paints it over the colours of its
 * background and removes it again. A hook at the end of each frame makes the one screenshot
 * manager once a pupil is logged in. The manager then compares a text key of the pet's look twice
 * a second, redraws when it differs, and holds the new picture until a menu is open to save it.
 */
#include "pet/look/avatar.h"

#include "app/destinations.h"
#include "engine/render/collage.h"
#include "engine/runtime.h"
#include "framework/kit/palette.h"
#include "pet/look/zura_vorby.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"

namespace vorby::pet {
namespace {

constexpr char kManager[] = "ScreenShotManager";
constexpr int kRoundPixels = 110, kSquarePixels = 155;
constexpr float kRefreshSeconds = 0.5f;

/// The sky of the pet's background, from top to bottom.
Image Backcloth(const CurrentCustomisation& outfit, int pixels) {
  const Cosmetic* place = CosmeticStorage::FindCosmetic(outfit.backgroundId, CosmeticType::Background);
  // An unknown background, or one without colours, gets the default sky. Only the first and last
  // colours are used, so a single one gives a flat backcloth.
  const bool coloured = place && !place->colours.empty();
  const Colour top = coloured ? Hex(place->colours.front()) : Hex(0x8FCBF5);
  const Colour bottom = coloured ? Hex(place->colours.back()) : kit::kCalm;
  Image image;
  for (int y = 0; y < pixels; ++y) {
    const Image row = Image::Filled(pixels, 1, Lerp(top, bottom, static_cast<float>(y) / pixels));
    image.pixels.insert(image.pixels.end(), row.pixels.begin(), row.pixels.end());
  }
  image.width = image.height = pixels;
  return image;
}

Image Portrait(const ZuraStats& pet, int pixels) {
  Image image = Backcloth(pet.customisation, pixels);
  const Ref<Object> studio = NewTemplate("Studio");
  const Ref<ZuraVorby> sitter = DressedPet(studio, {}, 1, pet);
  PaintSprites(sitter, sitter->portraitArea(), image);
  // Each portrait makes its own studio, which would otherwise pile up with every change of look.
  DestroyNow(studio);
  return image;
}

/// Everything that the avatar depends on.
std::string LookOf(int pupilId, const ZuraStats& pet) {
  const CurrentCustomisation& worn = pet.customisation;
  // Uses the life stage and not the age, so growing older within a stage causes no redraw. The
  // spaces keep neighbouring ids from running together.
  return fmt::format("{} {} {} {} {} {} {} {} {} {}", pupilId, static_cast<int>(ZuraStats::StateForAge(pet.age)),
                     worn.backgroundId, worn.eyeColourId, worn.hatId, worn.gloveId, worn.accessoriesId, worn.clothesId,
                     worn.leftColorId, worn.rightColorId);
}

bool InAMenu() { return CurrentScenePath() == app::kHub || CurrentScenePath() == app::kAppMenu; }

/// The save object lies in an earlier layer, so it cannot make the manager itself.
const FrameHook kMakeManager(Phase::FrameEnd, [] {
  const Ref<ZuraBackgroundProcess> process = ZuraBackgroundProcess::tamabg;
  // Runs every frame, so finding the child by name is what stops a second manager from being made.
  if (!process || !ZavadSave::save || !ZavadSave::save->loggedIn || process->FindChild(kManager)) return;
  NewObject(process, kManager)->Add<ZuraScreenshotManager>();
});

}  // namespace

Picture RoundAvatar(const ZuraStats& pet) { return Picture::FromImage(RoundAvatarImage(pet)); }

Image RoundAvatarImage(const ZuraStats& pet) {
  constexpr float kRadius = kRoundPixels / 2.f;
  Image image = Portrait(pet, kRoundPixels);
  for (int y = 0; y < kRoundPixels; ++y) {
    for (int x = 0; x < kRoundPixels; ++x) {
      // Measured from the middle of the pixel, this gives an edge one pixel soft: pixel (109, 54)
      // lies about 0.5 inside the radius of 55 and is half transparent, while the corners fall
      // below 0 and vanish.
      const float inside = kRadius - Distance({x + 0.5f, y + 0.5f}, {kRadius, kRadius});
      image.Set(x, y, image.At(x, y).WithAlpha(Clamp01(inside)));
    }
  }
  return image;
}

void ZuraScreenshotManager::Start() {
  TakeScreenshotSquare();
  Every(kRefreshSeconds, kRefreshSeconds, Call(this, &ZuraScreenshotManager::TakeScreenshotSquare), Clock::Real);
}

void ZuraScreenshotManager::TakeScreenshotSquare() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || !save->loggedIn) return;
  // `pictured_` starts empty, so the first call draws. The pupil's id is in the key, so a change
  // of pupil also replaces a picture still waiting to be saved.
  if (const std::string look = LookOf(save->pInfo.pupil_id, PetStats()); look != pictured_) {
    pictured_ = look;
    toUpload_ = Portrait(PetStats(), kSquarePixels);
    ZuraBackgroundProcess::tamabg->squareAvatar = Picture::FromImage(toUpload_);
  }
  // Outside the menus the picture waits, and a later look overwrites it, so only the newest is
  // saved. The exchange leaves `toUpload_` empty, so the same picture is not sent again half a
  // second later.
  if (!toUpload_.pixels.empty() && InAMenu()) save->SaveAvatar(std::exchange(toUpload_, {}).ToPng());
}

}  // namespace vorby::pet
