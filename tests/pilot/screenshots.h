// Pictures for the web pages and the shop, taken from a screenshot scene: one a question, a cosmetic or a shop item.
//
//     pilot screenshots shots --mode block      # the question pictures of Tools/screenshotscene_vadoriraru
//
// The scene holds a `ScreenshotTool` beside a camera that draws into a picture of its own; Space starts a run in the
// tool's `mode`. Every pixel of the key colour, which that camera clears to, comes out transparent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "pet/catalogue.h"
#include "service/zura_stats.h"

namespace vorby::pet {
class ZuraVorby;
}

namespace vorby::tools {

enum class ScreenshotMode {
  Normal,           ///< each child of `prefabParent` alone
  Block,            ///< each child of each block under `prefabParent`, named after its block
  Multiple,         ///< the same walk, named by year and question number
  Combine,          ///< the children of `prefabParent` added one by one, earlier ones staying
  Vadoriraru,       ///< the pet dressed in each cosmetic in turn
  CosmeticPreview,  ///< the shop picture of each cosmetic that has one
  DefaultVorby,     ///< the undressed pet: its head, its body, and nothing
  IndividualID,     ///< the pet dressed in the cosmetic `targetID`, then that cosmetic's shop picture
};

/// The mode called by its name in lower case with hyphens, such as "cosmetic-preview".
std::optional<ScreenshotMode> ScreenshotModeNamed(std::string_view name);

/// The sample screenshot scene: two blocks of question pictures, and a pet to dress.
inline constexpr char kScreenshotScene[] = "Tools/screenshotscene_vadoriraru";

/// Red 255, green 0, blue 225: what a screenshot camera clears to, and what becomes transparent.
inline constexpr Colour kKeyColour{1, 0, 225 / 255.f, 1};

/// The picture of `size` whose top left holds as much of `shown` as fits, with the key colour made transparent.
Image Keyed(const Image& shown, int width, int height);

class ScreenshotTool : public Component {
 public:
  /// Draws what the pictures show; its `target` is read at every shot.
  Ref<Camera> camera;
  /// The question pictures, or the blocks of them; also where a shop picture is placed.
  Ref<Object> prefabParent;
  /// The stem of the pictures' names in `Normal` and `Combine`.
  std::string prefix = "year1question";
  /// Of the pictures, in pixels; each side is cut to a whole number.
  Vec2 imageSize{1280, 720};
  ScreenshotMode mode = ScreenshotMode::Normal;
  /// The pet that is dressed and shot, and its record: a scratch one, never the pupil's.
  Ref<pet::ZuraVorby> zuraVorby;
  ZuraStats zuraStats;
  /// The one cosmetic that `IndividualID` shoots.
  std::string targetID;
  /// Each picture as it is taken, with the name of its file without ".png".
  std::function<void(const std::string& name, const Image& picture)> save;
  /// The studio's card and its keys, which step aside while a run lasts so that what is shot shows whole.
  Ref<Object> studio;

  bool running() const { return running_; }
  int finishedRuns() const { return finishedRuns_; }
  /// Pictures of this many pixels, which the camera draws at that size too.
  void UseSize(int width, int height);

  void Start() override;
  void Update() override;

  /// A capture run in `mode`, not yet started.
  Routine AutoScreenshot();
  /// Starts a capture run, unless one is running.
  void TakePictures();
  /// Hides the children of `prefabParent` and theirs.
  void SetAllInactive();

 private:
  Routine Questions();
  Routine Blocks(bool namedByBlock);
  Routine Cosmetics();
  Routine Previews();
  Routine DefaultPet();
  Routine OneCosmetic();
  Routine Preview(const pet::Cosmetic& item, std::string name);

  void Shoot(const std::string& name);
  /// Undressed, with nothing owned or worn, and grown up, so that it can wear anything.
  void ResetPet();
  /// Puts on what the record says, and frames the part that the cosmetic is worn on.
  void DressFromRecord(pet::CosmeticType type);
  void FrameWhole();

  bool running_ = false;
  int finishedRuns_ = 0;
};

/// The pet record's slot for a cosmetic of this type; null for a type that the pet does not wear.
std::string* SlotOf(CurrentCustomisation& outfit, pet::CosmeticType type);
/// Whether a cosmetic of this type has a picture of its own in the shop.
bool HasShopPicture(pet::CosmeticType type);

}  // namespace vorby::tools
