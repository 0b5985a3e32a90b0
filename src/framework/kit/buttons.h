// Buttons. Positions are local to the parent:
//
//     kit::Button(scene, {28, 2}, "Submit", {.colour = kit::kGo})->OnTap(game, &GGSettings::Submit);
#pragma once

#include "engine/render/picture.h"
#include "framework/kit/palette.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::kit {

struct ButtonStyle {
  /// With no width, as wide as its words need.
  Vec2 size{0, 1.8f};
  Colour colour = kPaper;
  /// Before the words. One from "art/ui/" takes their colour.
  Picture icon;
  /// The words shrink from this size until they fit.
  float fontSize = 8;
  /// The object's name; the words when empty.
  std::string name;
  float radius = 0.5f;
};

Ref<GenericMenus> Button(Ref<Node> parent, Vec3 position, std::string text, const ButtonStyle& style = {});

/// Gives the words of a row of buttons one size, the smallest that any of them has shrunk to, so that no key of the
/// row looks less than the others.
void OneWordSize(const std::vector<Ref<GenericMenus>>& row);

/// A square button with one of the icons of content/art/ui, such as "pause".
Ref<GenericMenus> IconButton(Ref<Node> parent, Vec3 position, std::string name, std::string_view icon,
                             Colour colour = kPaper, float size = 1.7f);

/// A picture that is a button by itself.
Ref<GenericMenus> PictureButton(Ref<Node> parent, Vec3 position, Picture picture, float height);

/// Makes any object a button, with an invisible area of that size.
Ref<GenericMenus> MakeTappable(Ref<Node> node, Vec2 size, Vec2 centre = {});

/// The way back that every menu has, at the top left. Escape presses it too.
Ref<GenericMenus> BackButton(Ref<Node> parent);

/// Gives a button of a class of your own the usual looks and collider.
void Dress(Ref<GenericMenus> button, std::string text, const ButtonStyle& style = {});

/// A button that reads a text aloud: that of `label` as it then stands, or else its `messageToRead`.
Ref<GenericSpeechHandler> ListenButton(Ref<Node> parent, Vec3 position, Ref<Label> label = {});

}  // namespace vorby::kit
