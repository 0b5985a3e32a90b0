/*
 * Saves full screenshots and collects small copies of them in a grid, which is written out when
 * full and once more at destruction if pictures remain.
 */
#include "topics/common/contact_sheet.h"

#include <cstdlib>
#include <fstream>

#include "engine/render/frame.h"

namespace vorby::topics {
namespace {

constexpr int kColumns = 3, kRows = 4;
constexpr int kWidth = 640, kHeight = 360, kGap = 4, kBytesPerPixel = 4;

}  // namespace

ContactSheet::ContactSheet(Pilot& pilot, const std::string& subfolder, std::string prefix)
    : pilot_(pilot), prefix_(std::move(prefix)) {
  // Without the variable the folder stays empty, and Add then returns before it draws or writes.
  if (const char* root = std::getenv("VORBY_SHOTS")) folder_ = fmt::format("{}/{}", root, subfolder);
}

void ContactSheet::Add(const std::string& name) {
  if (folder_.empty()) return;
  pilot_.Shot(fmt::format("{}/{}.png", folder_, name));
  if (onPage_ == 0) page_ = Image::Filled(kColumns * (kWidth + kGap), kRows * (kHeight + kGap), kWhite);
  const Image small = CaptureFrame(kWidth, kHeight);
  // Pictures fill a row before the next begins: number 4, counted from 0, goes to column 1 of row
  // 1, at left 644 and top 364.
  const int left = onPage_ % kColumns * (kWidth + kGap), top = onPage_ / kColumns * (kHeight + kGap);
  for (int y = 0; y < kHeight; ++y) {
    std::copy_n(&small.pixels[y * kWidth * kBytesPerPixel], kWidth * kBytesPerPixel,
                &page_.pixels[((top + y) * page_.width + left) * kBytesPerPixel]);
  }
  if (++onPage_ == kColumns * kRows) WritePage();
}

void ContactSheet::WritePage() {
  // Resets the count and skips an empty page, so the destructor does not write a full page twice.
  if (std::exchange(onPage_, 0) == 0) return;
  std::ofstream(fmt::format("{}/{}-{}.png", folder_, prefix_, ++pages_), std::ios::binary) << page_.ToPng();
}

}  // namespace vorby::topics
