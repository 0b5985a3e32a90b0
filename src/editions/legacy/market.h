// The story menu's market: avatars and ship skins bought with coins. Selecting an item shows its name, its picture and
// either what it costs, taken from the coins held, with a button to buy it, or a button to use it. Ships come in five
// models, turned with arrows, each in ten colours; a row of dots shows which model is out.
#pragma once

#include <string>
#include <vector>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"

namespace vorby {
class GenericMenus;
class Label;
class Panel;
class Sprite;
}  // namespace vorby

namespace vorby::legacy {

class Market : public Component {
 public:
  enum class Page { Avatars, Ships };

  void Open();
  void Close();
  void SwitchTo(Page page);
  /// The next or the previous ship model, round the five.
  void ChangeShip(int step);
  void SelectButton(const std::string& id);
  /// Asks first: coins spent are not given back.
  void Purchase();
  void SetAsPrimary();

  Ref<Object> items;
  Ref<Label> title, description, cost;
  Ref<Sprite> preview;
  Ref<GenericMenus> buyButton, useButton;
  Ref<Object> inUse;
  std::vector<Ref<GenericMenus>> tabs, modelArrows;
  /// One a ship model; the model shown has the large one.
  std::vector<Ref<Panel>> modelDots;

 private:
  void ShowItems();
  void ShowSelected();
  void Buy();
  const Collectable* Selected() const;

  Page page_ = Page::Avatars;
  int model_ = 0;
  std::string selected_;
  Ref<Object> confirm_;
};

Ref<Market> AddMarket(Ref<Node> parent);

}  // namespace vorby::legacy
