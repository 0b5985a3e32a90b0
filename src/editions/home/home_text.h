// The words of the home edition's own screens, in the family's language: content/texts/tables/Home.tsv.
#pragma once

#include <string>
#include <string_view>

#include "texts/app_words.h"

namespace vorby {

/// The files of the table.
namespace home_text {
enum File { kMenu = 0, kShop = 1, kPlanets = 2, kFeedback = 3, kGrownUps = 4, kGate = 5 };
}  // namespace home_text

std::string HomeText(int file, int paragraph);
/// With its "#" and "%" replaced by the two values.
std::string HomeText(int file, int paragraph, std::string_view first, std::string_view second = "");
std::string HomeText(int file, int paragraph, int first, int second = 0);

}  // namespace vorby
