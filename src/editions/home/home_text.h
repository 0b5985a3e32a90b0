// The words of the home edition's own screens, in the family's language: content/texts/tables/Home.tsv.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vorby {

/// The files of the table.
namespace home_text {
enum File { kMenu = 0, kShop = 1, kPlanets = 2, kFeedback = 3, kGrownUps = 4, kGate = 5 };
}  // namespace home_text

std::string HomeText(int file, int paragraph);
/// With its "#" and "%" replaced by the two values.
std::string HomeText(int file, int paragraph, std::string_view first, std::string_view second = "");
std::string HomeText(int file, int paragraph, int first, int second = 0);

/// Builds its scene again when the family chooses another language, so that every word on it changes.
class RedrawOnLanguage : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  int language_ = 0;
};

}  // namespace vorby
