/*
 * Fetches paragraphs from one fixed table and fills in their values, numbers by way of the text
 * version.
 */
#include "editions/home/home_text.h"

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr char kTable[] = "Home";

}  // namespace

std::string HomeText(int file, int paragraph) { return TableText(kTable, file, paragraph); }

std::string HomeText(int file, int paragraph, std::string_view first, std::string_view second) {
  return Replace(Replace(HomeText(file, paragraph), "#", first), "%", second);
}

// With second left out, a "%" turns into "0" here, where the text version removes it.
std::string HomeText(int file, int paragraph, int first, int second) {
  return HomeText(file, paragraph, std::to_string(first), std::to_string(second));
}

}  // namespace vorby
