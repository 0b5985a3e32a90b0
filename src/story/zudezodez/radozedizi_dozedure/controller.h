// Radozedizi Dozedure: Vorby buys defences for his statue with pounds and pence, says each time how much he has spent
// and at the end how much is left, and then Vezizodav's vezlings march.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/tower_defence.h"
#include "story/zudezodez/radozedizi_dozedure/money.h"

namespace vorby::zudezodez::radozedizi_dozedure {

/// Vorby's statue; it loses health to each vezling that reaches it.
class Structure : public Component {
 public:
  int health = 100;
  Ref<Label> text;
  Ref<Object> bar;
  std::vector<Ref<Object>> cracks;  ///< shown one by one as it is damaged

  void Hit(int damage);
  void UpdateSHPText();
};

enum class Question { None, Purchase, Change };

class Stage1Settings : public GenericSettings {
 public:
  Ref<GennericTutorial> gt;
  std::optional<DefenceKind> selected;
  bool canPlace = true, waveActive = false, ended = false, tutchanged = false;
  Wallet wallet;

  std::vector<Ref<Panel>> shopItems;  ///< in the order of the defences
  Ref<Label> purse;
  Ref<GenericMenus> spawnWaveButton;
  Ref<story::TowerWaves> waves;
  Ref<Object> enemies;
  Ref<Structure> structure;
  std::array<Ref<Object>, 4> defenceTemplates;
  Ref<kit::Character> vezizodav;

  // The question panel.
  Ref<Object> questionPanel;
  Ref<Label> questionText;
  std::array<Ref<Label>, 4> wheels;  ///< tens of pounds, pounds, tens of pence, pence
  Ref<Object> questionCoins;

  void Start() override;
  void update() override;

  void Select(DefenceKind kind);
  bool Suits(const story::BuildSpot& tile) const;
  void Place(Ref<story::BuildSpot> tile);
  /// The finished-buying button.
  void SW();
  void Turn(int wheel, int by);
  void Submit();

  /// The amount the wheels show, in pence.
  int answer() const;
  Question question() const { return question_; }

 private:
  void Ask(Question question, const std::string& text, int first, int second, int correct);
  void CloseQuestion();
  void Pay();
  void Weaken();
  void UpdateCurrencyText();
  void Defeated(story::TowerWalker& walker);

  Question question_ = Question::None;
  int correctNum_ = 0, tries_ = 0;
  bool bought_ = false;  ///< the finished-buying button answers once something has been bought
  std::array<int, 4> digits_{};
  Ref<Object> itemToNerf_;
  DefenceKind nerfKind_ = DefenceKind::Slingshot;
};

}  // namespace vorby::zudezodez::radozedizi_dozedure
