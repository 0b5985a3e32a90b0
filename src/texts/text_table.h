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
  /// Reads the texts of those languages; a scene seldom shows more than the child's own and English, and each of the
  /// others would take as much memory again.
  void Read(const std::vector<int>& languages);
  void ReadRow(const SheetRow& row, const std::vector<int>& languages);
  void ReadTexts(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages);
  void Borrow(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages);
  void WriteNumbers(const SheetRow& row, int file, int paragraph, const std::vector<int>& languages);
  File& FileAt(int language, int file);
  void Set(int language, int file, int paragraph, std::string text);

  std::string name_;
  std::array<Files, kLanguageCount> languages_;
  std::array<bool, kLanguageCount> read_{};
};

}  // namespace vorby
