#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"

namespace vorby {

class SheetRow;

/// A scene's texts in every language, by file and paragraph, read from content/texts/tables/. docs/content.md gives the
/// format.
class GenericStorage {
 public:
  using File = std::vector<std::string>;
  /// A file that the table does not use holds nothing.
  using Files = std::vector<std::optional<File>>;

  /// The table of that name, such as "Meso/Bejewled", read when first named in a scene. A missing one is logged and has
  /// no files. The reference lasts until the scene changes.
  static const GenericStorage& Named(std::string_view name);

  /// Whatever the table lacks in that language is given in English.
  const Files& GetTextStorage(int language) const;

 private:
  void ReadRow(const SheetRow& row);
  void ReadTexts(const SheetRow& row, int file, int paragraph);
  void Borrow(const SheetRow& row, int file, int paragraph);
  void WriteNumbers(const SheetRow& row, int file, int paragraph);
  File& FileAt(int language, int file);
  void Set(int language, int file, int paragraph, std::string text);

  std::array<Files, kLanguageCount> languages_;
};

}  // namespace vorby
