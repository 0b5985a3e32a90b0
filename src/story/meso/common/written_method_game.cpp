#include "story/meso/common/written_method_game.h"

#include "framework/kit/bursts.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"

namespace vorby::meso {
namespace {

/// The paper's top edge keeps just below the top bar.
constexpr Vec2 kSheetCentre{21.9, 10.9}, kPageBarCentre{21.9, 3.35};
/// Between the paper, which shrinks to the calculation, and the page keys, clear of the one who stands beside them:
/// room for a hand that comes down onto a key and a box of two lines above it, in small words.
constexpr Rect kHintArea{{16.3, 4.1}, {27, 8.7}};
constexpr float kHintFontSize = 5.5f;
constexpr float kWarningSeconds = 2, kNextQuestionSeconds = 2;
constexpr int kWarningLines = 4;

}  // namespace

void WrittenMethodGame::AddDesk(Scene& scene, int pageCount, const Texts& texts,
                                const std::function<Ref<Object>(Ref<GennericTutorial>)>& firstHand) {
  const Ref<Panel> paper = kit::Card(scene, kSheetCentre, kSheetSize);
  sheet_ = AddCalculationSheet(scene, kSheetCentre);
  sheet_->paper = paper;
  store_ = AddNumberStore(scene, pageCount, kPageBarCentre);
  store_->onDrop = [this](int digit, Vec3 position) { Drop(digit, position); };
  store_->onPageTurned = [this] { TurnPage(); };
  warning_ = texts.warning;

  tut_ = kit::Tutorial(scene);
  tut_->AddStage({story::FittedHint(tut_, kHintArea, texts.earn, kHintFontSize), firstHand(tut_)});
  tut_->AddStage({story::FittedHint(tut_, kHintArea, texts.turnPage, kHintFontSize),
                  kit::PointingHand(tut_, store_->pageButtons[1])});
  // A number's way from the store up to the paper crosses the only room that the box has between them.
  const Ref<Object> dragHand =
      kit::PointingHand(tut_, store_->items[5].piece->position().xy(), kSheetCentre + Vec2{1.5, 0.3});
  kit::PassOverTheBox(dragHand);
  tut_->AddStage({story::FittedHint(tut_, kHintArea, texts.drag, kHintFontSize), dragHand});
}

void WrittenMethodGame::Start() {
  GenericSettings::Start();
  sheet_->Show(GenerateQuestion());
}

void WrittenMethodGame::Earn(int digit, int page, int count) { store_->AddToNums(digit, page, count); }

void WrittenMethodGame::LeaveFirstHint() { tut_->ChangeStage(kTurnPageHint); }

void WrittenMethodGame::TurnPage() {
  ShowPage(store_->pageNo());
  if (tut_->currentStage() == kTurnPageHint) tut_->ChangeStage(kDragHint);
}

void WrittenMethodGame::Drop(int digit, Vec3 position) {
  const Ref<DigitBox> box = sheet_->BoxAt(position);
  if (!box || !playing()) return;
  const int page = store_->pageNo();
  if (digit != 0) {
    if (store_->Stock(digit, page) == 0) return Warn();
    if (page != box->place) return PlayEffect("boing");
    const bool alreadyThere = page == 0 && box->digit == digit;
    if (!alreadyThere) store_->AddToNums(digit, page, -1);
    tut_->Finish();
  }
  PlayEffect("drop");
  box->Write(digit);
  sheet_->Check();
  if (sheet_->complete()) StartRoutine(Correct());
}

void WrittenMethodGame::Warn() {
  PlayEffect("boing");
  if (warningObject_ || (warnsOnce && warned_)) return;
  warned_ = true;
  // Where the first steps' box lies, which waits meanwhile, rather than on the board or the field, whose numbers it
  // would hide wherever it went there. Each of its two lines may fold in two to stay within that room.
  warningObject_ = story::FittedHint(tut_, kHintArea, warning_, kHintFontSize, kWarningLines);
  warningObject_->Add<TutorialOverTime>()->timer = kWarningSeconds;
  tut_->WaitWhileShowing(warningObject_);
}

Routine WrittenMethodGame::Correct() {
  IncreaseScore(baseScore);
  GiveFeedback(kSheetCentre + Vec2{-3, 2.5}, true);
  kit::Confetti(kSheetCentre);
  Celebrate();
  co_await Seconds(kNextQuestionSeconds);
  sheet_->Show(GenerateQuestion());
}

}  // namespace vorby::meso
