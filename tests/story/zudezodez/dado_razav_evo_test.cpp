/*
 * Plays a level whose customers order oil in litres, tapping and reading through a Pilot, and
 * checks the order arithmetic apart from any scene. Waiting picks whom to serve, Wanted turns the
 * words of the order into millilitres, and Serve carries them through the press: jug over, dials
 * set, oil poured, jug tapped again. The customers returned by Waiting are right only for the
 * moment of the call, so it is asked anew after each serving. The language set through TextReader
 * outlives a test, so the tests that change it put English back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/dado_razav_evo/controller.h"
#include "story/zudezodez/dado_razav_evo/oil.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::dado_razav_evo {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/DadoRazavEvo/Stage1";
// An order that compares two amounts costs both waits, 3 + 4 = 7 seconds, before the jug is
// tapped; a plain one costs 3.
constexpr float kReadingSeconds = 3, kSumSeconds = 4, kTapSeconds = 0.5f;

/// The millilitres that an order asks for, worked out from its words as a child would.
int Wanted(const std::string& request) {
  // Whole tenths keep the sums exact: "1.5" becomes 15, and 15 * 100 is 1500 ml.
  std::vector<int> tenths;
  // Matches a decimal point only, so an order written with a comma, as "1,5", yields no amount.
  const std::regex amount(R"((\d+)\.(\d))");
  for (auto it = std::sregex_iterator(request.begin(), request.end(), amount); it != std::sregex_iterator(); ++it) {
    tenths.push_back(std::stoi((*it)[1]) * 10 + std::stoi((*it)[2]));
  }
  if (tenths.size() == 1) return tenths[0] * 100;
  // An EXPECT, since ASSERT cannot be used in a function that returns a value; the 0 returned
  // below lets the caller go on after the failure is recorded.
  EXPECT_EQ(tenths.size(), 2u) << request;
  if (tenths.size() != 2) return 0;
  if (request.find("more than") != std::string::npos) return (tenths[0] + tenths[1]) * 100;
  // The first amount is taken from the second: "0.3 litres less than 2.0" gives (20 - 3) * 100 =
  // 1700.
  if (request.find("less than") != std::string::npos) return (tenths[1] - tenths[0]) * 100;
  ADD_FAILURE() << "neither more nor less: " << request;
  return 0;
}

// A null customer counts as showing nothing, so a place where nobody is found needs no check of
// its own.
bool Showing(Ref<Object> customer, const char* bubble) {
  const Ref<Object> shown = customer ? customer->FindChild(bubble) : Ref<Object>();
  return shown && shown->active();
}

/// Customers who stand at their places with a request open or a bubble to tap, the one whose request is open first.
std::vector<Ref<Object>> Waiting() {
  std::vector<Ref<Object>> waiting;
  for (int place = 1; place <= 3; ++place) {
    const Ref<Object> customer = Find("Customer" + std::to_string(place));
    // Put in front, so that front() is a customer whose order can be read without a tap: a bubble
    // at place 1 and a request at place 3 give 3, 1.
    if (Showing(customer, "Request")) waiting.insert(waiting.begin(), customer);
    if (Showing(customer, "Bubble")) waiting.push_back(customer);
  }
  return waiting;
}

/// Turns a dial to a digit by its arrows, the shorter way round.
void SetDial(Pilot& pilot, int place, int digit) {
  const std::string name = std::to_string(place);
  // The game may end during any wait, so this is asked before the dial is read and again before
  // each tap.
  if (pilot.GameOver()) return;
  const int shown = std::stoi(pilot.Read("Digit" + name));
  // Steps upward, with 10 added because % keeps the sign of a negative number. From 8 to 1 it is
  // 3, so three taps up; from 1 to 8 it is 7, so three taps down. At 5 both ways are equal, and it
  // goes up.
  const int up = (digit - shown + 10) % 10;
  for (int i = 0; i < std::min(up, 10 - up) && !pilot.GameOver(); ++i) {
    pilot.Tap((up <= 5 ? "Up" : "Down") + name);
    pilot.Wait(kTapSeconds);
  }
}

void Serve(Pilot& pilot, Ref<Object> customer) {
  // "Order" is read below by its name alone, not through the customer, so this customer's request
  // has to be open first.
  if (!Showing(customer, "Request")) {
    pilot.Tap(customer->FindChild("Bubble"));
    pilot.Wait(0.3f);
  }
  const std::string request = pilot.Read("Order");
  const int wanted = Wanted(request);
  pilot.Wait(kReadingSeconds + (request.find("than") != std::string::npos ? kSumSeconds : 0));
  if (pilot.GameOver()) return;
  pilot.Tap(customer->FindChild("Jug"));
  pilot.Wait(kTapSeconds);
  // Dial 1 takes the whole litres and dial 2 the tenths: 3400 sets 3 and 4.
  SetDial(pilot, 1, wanted / 1000);
  SetDial(pilot, 2, wanted % 1000 / 100);
  if (pilot.GameOver()) return;
  pilot.Tap("PourButton");
  pilot.Wait(0.6f);
  if (pilot.GameOver()) return;
  // Read by the full path from this customer's jug, as other jugs have an "Amount" too.
  EXPECT_EQ(pilot.Read(customer->FindChild("Jug")->path() + "/Amount"), WithCommas(wanted) + "ml") << request;
  pilot.Tap(customer->FindChild("Jug"));
  pilot.Wait(0.6f);
}

TEST(DadoRazavEvo, FillingEveryJugAsOrderedEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  int served = 0;
  while (!pilot.GameOver()) {
    const std::vector<Ref<Object>> waiting = Waiting();
    // Only waiting lets the game's time run on here; without it the loop would never see a
    // customer arrive.
    if (waiting.empty()) {
      pilot.Wait(0.5f);
      continue;
    }
    Serve(pilot, waiting.front());
    ++served;
  }
  EXPECT_GE(pilot.Score(), 800) << served << " served";
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c06")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c06"));
}

TEST(DadoRazavEvo, AWrongJugIsRefusedUntilItIsEmptiedAndFilledRight) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([] { return !Waiting().empty(); });
  const Ref<Object> customer = Waiting().front();
  // Read without tapping a bubble, which relies on the first customer's request opening by itself.
  const int wanted = Wanted(pilot.Read("Order"));
  const Ref<Object> jug = customer->FindChild("Jug");
  pilot.Tap(jug);
  // A litre too much.
  SetDial(pilot, 1, wanted / 1000 + 1 > 9 ? wanted / 1000 - 1 : wanted / 1000 + 1);
  SetDial(pilot, 2, wanted % 1000 / 100);
  pilot.Tap("PourButton");
  pilot.Tap(jug);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 0);
  pilot.Tap(jug);
  pilot.Tap("EmptyButton");
  EXPECT_FALSE(pilot.Sees("0ml")) << "an empty jug shows no amount";
  // SetDial starts from the digit shown, so it does not matter where the wrong order left the
  // dials.
  SetDial(pilot, 1, wanted / 1000);
  SetDial(pilot, 2, wanted % 1000 / 100);
  pilot.Tap("PourButton");
  pilot.Tap(jug);
  pilot.Wait(1);
  EXPECT_GT(pilot.Score(), kOrderPoints);
}

TEST(DadoRazavEvo, ACustomerWalkingInFrontOfAWaitingJugLeavesItsTapToThatJug) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([] { return !Waiting().empty(); });
  const Ref<Object> waiting = Waiting().front();
  Ref<Order> walking;
  pilot.WaitUntil([&] {
    for (const Ref<Order>& order : FindAll<Order>()) {
      // A customer who cannot be interacted with yet is taken as one still walking; if there are
      // several, the last found is used.
      if (!order->canInteract) walking = order;
    }
    return static_cast<bool>(walking);
  });
  // On its way past, its jug stands over the waiting one's.
  walking->SetPosition(waiting->position() + Vec3{0.3f, 0, 0});
  // Measured after the walker is moved and just before the tap, so that a change of place can be
  // put down to the tap.
  const Vec2 before = pilot.Where(waiting->FindChild("Jug"));
  pilot.Tap(waiting->FindChild("Jug"));
  pilot.Wait(1);
  EXPECT_GT(Distance(pilot.Where(waiting->FindChild("Jug")), before), 1) << "the waiting jug went to the press";
}

TEST(DadoRazavEvo, PlayBeginsWithAPotatoAtItsPlaceAskingWhollyOnTheScreenAndTheNextAsksOnceItIsServed) {
  // Three shapes of screen: 16:9, the wide 20:9 and the nearly square 4:3.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(0.2f);
    const std::vector<Ref<Object>> waiting = Waiting();
    // Has to stop the test on failure, as front() of an empty list is undefined.
    ASSERT_EQ(waiting.size(), 1u);
    ASSERT_TRUE(Showing(waiting.front(), "Request")) << "the first request is hidden behind its bubble";
    EXPECT_GT(Wanted(pilot.Read("Order")), 0);
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
  }
  // Served, the potato leaves, and the next to stand at its place says what it wants by itself.
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.WaitUntil([] { return Waiting().size() >= 2; });
  const Ref<Object> first = Waiting().front();
  Serve(pilot, first);
  ASSERT_GT(pilot.Score(), 0);
  // Asked straight after Serve, so the next request must have opened within its closing wait of
  // 0.6 seconds.
  const std::vector<Ref<Object>> next = Waiting();
  ASSERT_FALSE(next.empty());
  EXPECT_TRUE(Showing(next.front(), "Request"));
}

// "7,000ml" ran from end to end of the sign at a jug's foot.
TEST(DadoRazavEvo, TheMostThatAJugHoldsKeepsAMarginOfItsSignInEveryLanguage) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    // Opened anew after each change of language, so that the scene starts up in that language.
    pilot.Open(kScene);
    pilot.Tap("Play");
    pilot.Wait(1);
    for (const Ref<JugDragAndValues>& jug : FindAll<JugDragAndValues>()) {
      jug->amount->text = Millilitres(kJugLimit);
      // An empty jug shows no amount, so the sign is switched on by hand to be looked at without
      // pouring.
      jug->amount->object()->SetActive(true);
    }
    for (const std::string& fault : PlayFaultsNow(pilot)) {
      EXPECT_FALSE(fault.starts_with("cut-off")) << kLanguages[language].id << ": " << fault;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DadoRazavEvoOil, OrdersAreNeverOfNothingAndTheirWordsAddUp) {
  RandomSource random(3);
  for (int draw = 0; draw < 30000; ++draw) {
    const int target = DrawOrder(random).target;
    ASSERT_GT(target, 0);
    ASSERT_LE(target, kJugLimit);
  }
  for (int draw = 0; draw < 300; ++draw) {
    const Request order = DrawOrder(random);
    // Writing the order and reading it back with Wanted checks that the words and the target
    // agree, for all three kinds.
    const std::string words =
        OrderText(order.kind == Kind::Plain ? "I'd like xx.yy litres of oil please."
                  : order.kind == Kind::Sum ? "I'd like xx1.yy1 litres more than xx2.yy2 litres of oil please."
                                            : "I'd like xx1.yy1 litres less than xx2.yy2 litres of oil please.",
                  order);
    ASSERT_EQ(Wanted(words), order.target) << words;
  }
  Request sum{.kind = Kind::Sum, .litres1 = 0, .tenths1 = 8, .litres2 = 0, .tenths2 = 7, .target = 1500};
  // The Turkish sentence names the second amount first.
  EXPECT_EQ(OrderText("xx2.yy2 litre yağdan xx1.yy1 litre daha fazlasını istiyorum.", sum),
            "0.7 litre yağdan 0.8 litre daha fazlasını istiyorum.");
}

TEST(DadoRazavEvoOil, AnOrderIsWrittenWithItsLanguagesDecimalCommaAndTheFormThatTheAmountTakes) {
  const Request plain{.kind = Kind::Plain, .litres1 = 1, .tenths1 = 5, .target = 1500};
  const std::string russian = "Я бы хотел xx.yy {one:литр|few:литра|many:литров|other:литра} масла, пожалуйста.";
  // Puts English back when the test is left by any way out, an exception included.
  struct BackToEnglish {
    ~BackToEnglish() { TextReader::ChangeLanguage(kEnglish); }
  } backToEnglish;
  TextReader::ChangeLanguage(kRussian);
  EXPECT_EQ(OrderText(russian, plain), "Я бы хотел 1,5 литра масла, пожалуйста.");
  TextReader::ChangeLanguage(kFrench);
  // French counts 1.5 as singular, hence "litre", where the Russian above takes "литра".
  EXPECT_EQ(OrderText("Je voudrais xx.yy {one:litre|other:litres} d'huile.", plain), "Je voudrais 1,5 litre d'huile.");
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_EQ(OrderText("I'd like xx.yy litres of oil please.", plain), "I'd like 1.5 litres of oil please.");
}

TEST(DadoRazavEvoOil, ThePressKeepsWithinTheJugAndItsDialsGoRound) {
  EXPECT_EQ(Pour(0, 3, 4), 3400);
  // 9000 + 2500 would be 11500, so the limit is what comes back.
  EXPECT_EQ(Pour(9000, 2, 5), kJugLimit);
  EXPECT_EQ(DialUp(9), 0);
  EXPECT_EQ(DialDown(0), 9);
  EXPECT_EQ(DialUp(3), 4);
  // At once, after 30 seconds, and after 50 or more.
  EXPECT_EQ(OrderPayment(50), 75);
  EXPECT_EQ(OrderPayment(20), 45);
  EXPECT_EQ(OrderPayment(0), 25);
}

}  // namespace
}  // namespace vorby::zudezodez::dado_razav_evo
