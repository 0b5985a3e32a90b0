// The page before a topic game and the page after it.
#pragma once

#include "framework/widgets/generic_menus.h"
#include "service/records/app.h"
#include "topics/common/answer_log.h"

namespace vorby::topics {

struct StartPageWords {
  std::string title, subtitle, howToPlay;
  std::string picture;
};
/// An object named "MainMenu", which goes when its "Play" is tapped. Its words are shown in the pupil's language.
void ShowStartPage(const StartPageWords& words, std::function<void()> play, std::function<void()> leave);

/// One figure of an end page, on a tile.
struct Tile {
  const char* name;  ///< of the value's label
  std::string picture, value, caption;
};

class EndPage : public Component {
 public:
  struct Contents {
    std::string heading, remark;
    int gems = 0;  ///< 0 shows none
    std::vector<Tile> tiles;
    std::vector<Miss> missed;
    bool playAgain = true;
    std::function<void()> leave;
  };

  /// An object named "EndScreen".
  static Ref<EndPage> Show(Contents contents);
  /// The tiles of right and of wrong answers.
  static Tile RightTile(int count);
  static Tile WrongTile(int count);

  /// Its origin is the middle of the card.
  Ref<Object> card;
  Ref<Label> heading, remark;

  void SetTiles(const std::vector<Tile>& tiles);
  /// Brings a round stamp down on the card's corner.
  void Stamp(const std::string& caption, const std::string& grade);
  /// While it is locked its buttons do nothing, so that a last hurried tap does not leave the page.
  void Lock();
  void WaitToAllow();

 private:
  void AddButtons();
  void GenerateFeedback();
  /// The card, its buttons and Vorby, which make way for the pages of mistakes.
  void ShowResults(bool shown);

  Contents contents_;
  Ref<Object> tiles_;
  std::vector<Ref<GenericMenus>> buttons_;
  Ref<Object> vorby_;
};

}  // namespace vorby::topics
