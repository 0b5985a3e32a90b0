// The language lines of the games page, in content/texts/English/25.tsv.
#pragma once

namespace vorby::hub::line {

/// In these two, "%" stands for the number done and "^" for the number to do.
inline constexpr int kDownloading = 2502;
inline constexpr int kRemoving = 2503;

}  // namespace vorby::hub::line
