// What words and buttons stand on. Each returns an object whose origin is its middle: add the contents to that.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/palette.h"

namespace vorby::kit {

/// A sheet of paper with a lip. The returned panel is its face.
Ref<Panel> Card(Ref<Node> parent, Vec3 centre, Vec2 size, Colour colour = kPaper);

/// A card with one text that wraps and shrinks to fit: a question, a sign or a number on a crate.
/// The label's object is the card, so moving or hiding it takes the card along.
Ref<Label> Sign(Ref<Node> parent, Vec3 centre, Vec2 size, std::string text, float fontSize = 9, Colour colour = kPaper);

/// A dark rounded strip for white words over any backdrop. Above `kTopBarFoot` it keeps to the top of the screen.
Ref<Panel> Pill(Ref<Node> parent, Vec3 centre, Vec2 size);

/// A pill with a picture at its left and a short text, which is returned: a clock, coins, lives. Whenever the text
/// counts nothing ("0", "x0") the pill shows nothing.
Ref<Label> Counter(Ref<Node> parent, Vec3 centre, float width, Picture picture, std::string text, const char* name);
/// The same on a board of the place's own `colour`, such as a plaque on a wall: for a game's own tallies, which the
/// top bar's pills (four at most) have no room for.
Ref<Label> BoardCounter(Ref<Node> parent, Vec3 centre, float width, Picture picture, std::string text, const char* name,
                        Colour colour);

/// A menu's heading, white, in the middle of the top edge.
Ref<Label> Heading(Ref<Node> parent, std::string text);

/// The white box with a yellow edge in which a typed answer appears, a long number with its thousands commas, which
/// shrinks to keep a margin of the box on either side. The label's object is the box. `fontSize`: 0 for the box's
/// own, as large as its height allows.
Ref<Label> AnswerBox(Ref<Node> parent, Vec3 centre, Vec2 size = {6.5, 2.4}, float fontSize = 0);

/// Dims the whole screen and catches every touch. Its origin is the stage's, so what is added to it uses stage
/// positions. It lies in that layer, which must be one fixed to the stage.
Ref<Object> Overlay(Ref<Node> parent, std::string name, Layer layer = Layer::Popup, float dimming = 0.72f);

/// An overlay with a card that pops up whenever the overlay is shown.
struct Dialog {
  Ref<Object> root;  ///< show, hide or destroy this
  Ref<Object> card;  ///< its origin is the card's middle
  Ref<Label> title;
};
Dialog Popup(Ref<Node> parent, std::string name, std::string title, Vec2 size, Layer layer = Layer::Popup);

/// Pops its object up, in real time, whenever it is shown.
class PopsUp : public Component {
 public:
  void OnEnable() override;
};

/// A bar that fills from the left.
class ProgressBar : public Component {
 public:
  Ref<Panel> track, fill;

  void SetShare(float share);
  float share() const { return share_; }

 private:
  float share_ = 0;
};
Ref<ProgressBar> Bar(Ref<Node> parent, Vec3 centre, Vec2 size, Colour colour = kGo, Colour track = kLilac);

/// Three gems in a row, of which some are lit.
class GemRow : public Component {
 public:
  void Light(int count);
  int lit() const { return lit_; }

 private:
  int lit_ = -1;
};
Ref<GemRow> Gems(Ref<Node> parent, Vec3 centre, float height, int lit = 0);

}  // namespace vorby::kit
