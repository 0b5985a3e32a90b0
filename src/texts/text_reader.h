// The words of a scene in the pupil's language: those of its own text table, and the menu words that all scenes share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "texts/language.h"

namespace vorby {

class Label;

/// The paragraphs of content/texts/tables/GenericMenus.tsv.
enum class MenuWord {
  PlayGame,
  ExitGame,
  MissionLog,
  Gameplay,
  Learning,
  SeeHowToPlay,
  SeeTheMaths,
  Listen,
  Stage1,
  Stage2,
  Stage3,
  Stage4,
  Instructions,
  BackToMenu,
  Score,  ///< with "nnnn" where the score goes
  Continue,
  Restart,
  Pause,
  Help,
  Hint,
  TryAgain,
  WellDone,
  YouWin,
  Go,
  AchievementUnlocked,
  Back,
  Settings,
  Trophies,
  Spaceships,
  Avatars,
  Language,
  Volume,
  Mute,
  MasterVolume,
  SoundEffects,
  Background,
  PlayAgain,  ///< an end page's button that plays the same game again
  TryAgain2,  ///< the same after a minigame, and after every game in an edition that says so
};

/// Gives a scene its text table:  scene.camera()->Add<TextReader>("Meso/Bejewled");
/// Asked for what the table lacks, it answers with a text that says so.
class TextReader : public Component {
 public:
  explicit TextReader(std::string table) : table_(std::move(table)) {}

  std::string GetText(int file, int paragraph) const;
  /// Empty when there is no such file.
  std::vector<std::string> GetFile(int file) const;
  const std::string& table() const { return table_; }

  static std::string GetGenericMenu(int paragraph);
  /// The pupil's language: English until one is chosen.
  static int getLang();
  /// Keeps the choice, and fills every `GetText` afresh.
  static void ChangeLanguage(int language);

 private:
  std::string table_;
};

/// A paragraph from the reader on the main camera.
std::string SceneText(int file, int paragraph);
/// The language of the scene's own words: the pupil's when it has a table, else English.
int SceneLanguage();
/// A paragraph from any table.
std::string TableText(std::string_view table, int file, int paragraph);
std::string MenuText(MenuWord word);
/// A level's name in the pupil's language, as the story menu's card of that level (or of its first stage) names it,
/// or LevelTitles.tsv for a level without a card: the English name at the start of `title` gives way to that
/// language's. `title` stands as it is where the name is another game's or has no such language.
std::string LevelTitle(std::string_view level, const std::string& title);
/// Whether a level's name followed by its stage should be written with the stage first in the pupil's language: in
/// Arabic after a name in Latin letters, whose line would otherwise run from left to right with the stage and its
/// colon on the wrong side.
bool StageComesFirst(std::string_view name);
/// A name and what it labels joined by a colon as the pupil's language writes it: "Sorting Nuts: Stage 4", and in
/// French with a space that does not break before the colon.
std::string Labelled(std::string_view name, std::string_view detail);
/// A level's description in the pupil's language, as the story menu's card of that level gives it, or else
/// LevelDescriptions.tsv, whose rows are `key|description` in each language. `description` stands where neither has a
/// row whose English is `description` word for word and whose cell in that language has words.
std::string LevelDescription(std::string_view level, const std::string& description);
/// In a table whose file `file` has rows of the form "key|text", each language's cell keyed as the English is, the
/// text of the row keyed `key` in `language`, up to any further "|". Nothing when no row has that key, or its cell in
/// that language is not keyed so; an empty cell there reads as the English.
std::optional<std::string> KeyedText(std::string_view table, int file, std::string_view key, int language);
/// A text of a game that has no table of its own, in the pupil's language: OwnTexts.tsv holds each such text's
/// translations on the row whose English cell is `english`. `english` stands where no row holds it, or its row has
/// no words in that language.
std::string OwnText(const std::string& english);
/// The same from another table of such rows, keyed in file 0 by their English cells.
std::string OwnText(const std::string& english, std::string_view table);
/// A planet's name as the pupil's language writes it, in its own letters where the language has them ("Мезо").
std::string PlanetName(const std::string& english);

/// Fills the label on its object from the scene's table, and again whenever the language changes.
class GetText : public Component {
 public:
  int file = 0;
  int paragraph = 0;
  /// Shows nothing.
  bool generic = false;
  /// Shows menu word `paragraph`.
  bool genericMenu = false;
  /// Objects one unit wide, each stretched over the next line's run of "_".
  std::vector<Ref<Object>> answers;
  /// Makes the box collider on its object as wide as the text.
  bool FitColliders = true;
  /// Other code sets the text.
  bool CUSTOM = false;

  void OnCreate() override;
  void Start() override;

  void GetTheText();
  /// Shows a text, with its line breaks made and the answers on its gaps, and returns it.
  std::string TextPos(std::string_view value);
};

/// Each has a label show a text from now on, in whichever language is chosen.
Ref<GetText> ShowText(Ref<Label> label, int file, int paragraph);
Ref<GetText> ShowMenuWord(Ref<Label> label, MenuWord word);

}  // namespace vorby
