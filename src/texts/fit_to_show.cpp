/*
 * Rejects made-up letters that contain an entry of the unsuitable list, unless the source word
 * contains that entry too.
 */
#include "texts/fit_to_show.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/sheet.h"

namespace vorby {

bool IsFitToShow(const std::string& madeUp, const std::string& word) {
  // Loaded once, at the first call; later calls reuse it.
  static const std::vector<std::string> kUnsuitable =
      LoadSheet("Words/Unsuitable", [](const SheetRow& row) { return Lower(row.Text(0)); });
  const std::string shown = Lower(madeUp), meant = Lower(word);
  return std::none_of(kUnsuitable.begin(), kUnsuitable.end(), [&](const std::string& letters) {
    return Contains(shown, letters) && !Contains(meant, letters);
  });
}

}  // namespace vorby
