/*
 * Drives scene objects, routines, scene loads, pointers and keys through a Pilot, which moves the
 * run on frame by frame. Witness, Worker and Touched are put on objects and write what happens to
 * them into one shared diary. A test acts, steps the pilot, then empties the diary and compares
 * it, so the order of the entries is what is checked. Since reading clears the diary, a second
 * check sees just what came after the first.
 */
#include <gmock/gmock.h>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> entries;
};
void Note(std::string entry) { RunWide<Diary>().entries.push_back(std::move(entry)); }
// The exchange hands over the entries and leaves an empty list behind, so a check that expects
// nothing proves that nothing happened since the last call.
std::vector<std::string> TakeNotes() { return std::exchange(RunWide<Diary>().entries, {}); }

struct Witness : Component {
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Worker : Component {
  Ref<Object> inside, outside;
  std::function<void()> action;
  int ticks = 0;

  void Fill(std::vector<std::string>& texts) { texts.push_back("written"); }
  void Tick() { ++ticks; }
  // The body counts before the first wait, so starting the routine adds one at once and each later
  // frame adds one more.
  Routine Count() {
    for (;; co_await NextFrame()) ++ticks;
  }
  Routine Nap(float seconds) {
    co_await Seconds(seconds);
    Note("woke");
  }
  // Waits for one nap directly and for another as a routine of its own. StopAllRoutines also ends
  // this routine, so the wait after it never resumes and "never" stays out of the diary.
  Routine NapTwiceThenQuit() {
    Note("began");
    co_await Nap(1);
    co_await StartRoutine(Nap(1));
    StopAllRoutines();
    co_await NextFrame();
    Note("never");
  }
  // The wait makes the failure happen when the engine resumes the routine, not inside
  // StartRoutine. It fails because the test leaves inside empty.
  Routine Stumble() {
    co_await NextFrame();
    inside->SetName("nothing is there");
  }
  // Text names work just for what is listed here: "Tick" can be sent or called later, while a name
  // such as "Tock" makes After throw.
  void ListMessages(Messages& messages) const override {
    messages.Add("Fill", &Worker::Fill);
    messages.Add("Tick", &Worker::Tick);
    messages.Add("Count", &Worker::Count);
  }
};

struct Touched : Component {
  void OnPress() override { Note(name() + " press"); }
  void OnRelease() override { Note(name() + " release"); }
  void OnTap() override { Note(name() + " tap"); }
};

Ref<Worker> NewWorker(Ref<Node> parent = {}) { return NewObject(parent, "Worker")->Add<Worker>(); }

// The box is 4 by 4 about the position, so a target at (10, 10) covers 8 to 12 and does not touch
// one at (20, 10).
Ref<Node> Target(std::string name, Vec3 position) {
  return AddBox(NewObject({}, std::move(name), position)->Add<Touched>(), {4, 4});
}

// Registered under a full path before the tests run. The tests also load these by the last part
// alone, as "First" or "Second".
const SceneEntry kFirst("Test/Scenes/First", [](Scene& scene) { NewObject(scene, "InFirst"); });
const SceneEntry kSecond("Test/Scenes/Second", [](Scene& scene) { NewObject(scene, "InSecond"); });

TEST(Scene, CallbacksComeInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  Pilot pilot;
  const Ref<Object> parent = NewObject({}, "Parent");
  // Under an inactive parent the child gets no callbacks, not even create, and Find does not see
  // it.
  parent->SetActive(false);
  const Ref<Witness> witness = NewObject(parent, "Child")->Add<Witness>();
  pilot.Step();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_FALSE(Find("Child"));

  parent->SetActive(true);
  // Destroy only marks the object here: it can still be found until the step ends, and it gets its
  // start and update before disable and destroy.
  Destroy(parent);
  EXPECT_EQ(Find("Parent/Child"), witness->object());
  EXPECT_TRUE(IsDoomed(witness));
  pilot.Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable", "start", "update", "late", "disable", "destroy"));

  // The old Ref must stay empty even when a new object takes over the place of the destroyed one.
  NewObject({}, "TakesTheFreedSlot")->Add<Witness>();
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->name(), std::logic_error);
}

// The crew is disabled along with the wreck, then enabled again once OnDestroy has moved it to the
// top level. No "destroy" follows, which shows that it survived.
TEST(Scene, ADestroyedObjectStaysOutOfTheTreeAndARescuedOneLivesOn) {
  struct Rescuer : Component {
    void OnDestroy() override { Child(0)->SetParent({}); }
  };
  Pilot pilot;
  const Ref<Rescuer> wreck = NewObject({}, "Wreck")->Add<Rescuer>();
  NewObject(wreck, "Crew")->Add<Witness>();
  Rescuer& stillRunning = *wreck;
  DestroyNow(wreck);
  EXPECT_THROW(stillRunning.SetParent({}), std::logic_error);
  EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable", "disable", "enable"));
}

TEST(Scene, ACopyPointsAtItsOwnPartsAndLeavesOtherReferencesAlone) {
  Pilot pilot;
  const Ref<Worker> original = AsTemplate(NewWorker());
  original->inside = NewObject(original, "Part");
  original->outside = NewObject({}, "Elsewhere");
  original->action = Call(original, &Worker::Tick);

  const Ref<Worker> copy = InstantiateAt(original, {3, 4});
  // The stored call must now point at the copy: its ticks go to 1 while the original stays at 0, a
  // difference of 1. A call still bound to the original would give -1.
  copy->action();
  EXPECT_EQ(Find("Worker(Clone)"), copy->object());
  EXPECT_EQ(copy->inside, copy->Child("Part"));
  EXPECT_EQ(copy->outside, original->outside);
  EXPECT_EQ(copy->inside->position(), Vec3(3, 4));
  EXPECT_EQ(copy->ticks - original->ticks, 1);
}

TEST(Scene, ReparentingKeepsThePlacementUnderAnyScale) {
  Pilot pilot;
  // An uneven scale, a mirrored one, and one that is mirrored twice and flat in depth, where
  // dividing by the zero would spoil the position.
  for (Vec3 scale : {Vec3{2, 0.5, 1}, Vec3{-1, 1, 1}, Vec3{-3, -3, 0}}) {
    const Ref<Object> parent = NewObject({}, "Parent", {5, 1});
    parent->SetLocalScale(scale);
    parent->SetAngle(90);
    const Ref<Object> child = NewObject({}, "Child", {2, 7});
    child->SetParent(parent);
    EXPECT_LT(Distance(child->position(), {2, 7}), 1e-4);
    // The child had no turn or scale of its own, so its local (1, 1) must still lie at (2, 7) +
    // (1, 1) = (3, 8).
    EXPECT_LT(Distance(child->ToWorld({1, 1}), {3, 8}), 1e-4);
    child->SetAngle(-30);
    // Angles read back from 0 upwards, so -30 becomes 330.
    EXPECT_FLOAT_EQ(child->angle(), 330);
  }
}

TEST(Scene, MessagesReachActiveObjectsEvenBeforeTheyStart) {
  Pilot pilot;
  const Ref<Worker> parent = NewWorker(), child = NewWorker(parent);
  std::vector<std::string> texts;
  EXPECT_TRUE(parent->Send("Fill", texts));
  EXPECT_THAT(texts, ElementsAre("written"));
  EXPECT_FALSE(parent->Send("Unknown"));

  // The broadcast brings both to 1, the upward send both to 2, and the send to the class the
  // parent to 3. The last broadcast misses the inactive child, which leaves 4 and 2.
  parent->Broadcast("Tick", "an argument that is ignored");
  child->SendUpwards("Tick");
  parent->SendToClass("Worker", "Tick");
  child->SetActive(false);
  parent->Broadcast("Tick");
  EXPECT_EQ(std::pair(parent->ticks, child->ticks), std::pair(4, 2));
}

TEST(Routines, RunInOrderOnGameTimeAndCanStopThemselves) {
  Pilot pilot;
  const Ref<Worker> worker = NewWorker();
  // A routine runs up to its first wait inside StartRoutine, so "began" is there before any step.
  const RoutineHandle routine = worker->StartRoutine(worker->NapTwiceThenQuit());
  EXPECT_THAT(TakeNotes(), ElementsAre("began"));
  SetTimeScale(0);
  // Five seconds at time scale 0 must not shorten the nap. It then takes 60 steps of a sixtieth of
  // a second: nothing after 59, "woke" after one more.
  pilot.Wait(5);
  SetTimeScale(1);
  pilot.Step(59);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  pilot.Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("woke"));
  pilot.Wait(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("woke"));
  EXPECT_TRUE(routine.done());
}

TEST(Routines, GoOnWhileFrozenAndEndByNameOrWithTheirObject) {
  Pilot pilot;
  SetTimeScale(0);
  const Ref<Worker> named = NewWorker(), hidden = NewWorker();
  named->Send("Count");
  hidden->Send("Count");
  hidden->After(0, [] { Note("first"); });
  hidden->After(0, [] { Note("second"); });
  // Switching the object off ends its routine for good, so hidden keeps the single tick from the
  // start. Its delayed calls live on and run in the order they were made.
  hidden->SetActive(false);
  hidden->SetActive(true);
  pilot.Step(3);
  named->StopRoutine("Count");
  pilot.Step(3);
  // Frames pass although time is frozen: named has 1 tick from the start and 3 from the steps, and
  // none after its routine was stopped by name.
  EXPECT_EQ(std::pair(named->ticks, hidden->ticks), std::pair(4, 1));
  EXPECT_THAT(TakeNotes(), ElementsAre("first", "second"));
}

TEST(Routines, AFailureIsLoggedOnceWithItsPlaceAndTheGameGoesOn) {
  // The error is expected here, so it must not stop the run.
  Pilot pilot(PilotOptions{.stopOnError = false});
  const Ref<Worker> worker = NewWorker(NewObject({}, "Crew"));
  worker->StartRoutine(worker->Stumble());
  worker->Every(0.5f, 0.5f, Call(worker, &Worker::Tick));
  pilot.Wait(2);
  EXPECT_THAT(pilot.errors(), ElementsAre(AllOf(HasSubstr("Crew/Worker"), HasSubstr("empty Ref"))));
  // Calls at 0.5, 1, 1.5 and 2 seconds make 4, so the other routine's failure held nothing up.
  EXPECT_EQ(worker->ticks, 4);
}

TEST(Routines, NamedCallsComeLaterOrAtARepeatOnEitherClockUntilCancelled) {
  Pilot pilot;
  const Ref<Worker> game = NewWorker(), real = NewWorker();
  game->Every(0.5f, 0.5f, "Tick");
  game->After(0.25f, "Tick");
  real->After(0.5f, "Tick", Clock::Real);
  EXPECT_THROW(game->After(1, "Tock"), std::invalid_argument);
  // Two real seconds at half speed are one game second: game ticks at 0.25, 0.5 and 1, three
  // times, and real once, at half a real second.
  SetTimeScale(0.5f);
  pilot.Wait(2);
  EXPECT_EQ(std::pair(game->ticks, real->ticks), std::pair(3, 1));
  EXPECT_NEAR(Now(Clock::Real) - Now(), 1, 0.02);
  game->StopRoutine("Tick");
  EXPECT_TRUE(game->Calls("Tick")) << "a routine's name is not a call's";
  game->CancelCalls("Tick");
  EXPECT_FALSE(game->Calls("Tick"));
  pilot.Wait(2);
  EXPECT_EQ(game->ticks, 3);
}

TEST(SceneLoads, TheLastRequestWinsAndOnlyKeptObjectsSurvive) {
  Pilot pilot(PilotOptions{.stopOnError = false});
  const Ref<Object> kept = NewObject({}, "Kept"), left = NewObject({}, "Left");
  KeepAcrossLoads(kept);
  LoadScene("Test/Scenes/First");
  LoadScene("Second");
  // The unknown name is logged and leaves the request for Second standing.
  LoadScene("Nowhere");
  // Asked for after the full load, the added scene comes on top of it. Asked for before one, as
  // further down, it is dropped.
  LoadSceneAdditively("First");
  pilot.Step();
  EXPECT_EQ(CurrentScenePath(), "Test/Scenes/Second");
  EXPECT_TRUE(Find("InFirst") && Find("InSecond") && !left);
  EXPECT_THAT(KeptObjects(), ElementsAre(kept));
  EXPECT_THAT(pilot.errors(), ElementsAre(HasSubstr("Nowhere")));

  // Setting a parent, even an empty one, ends the keeping, so the next load takes the object away.
  kept->SetParent({});
  LoadSceneAdditively("First");
  LoadScene("Second");
  pilot.Step();
  EXPECT_FALSE(kept || Find("InFirst"));
}

TEST(SceneLoads, AHeldLoadWaitsAtNineTenths) {
  Pilot pilot;
  SceneLoad load = LoadSceneHeld("First");
  pilot.Wait(1);
  // The load stays at 0.9 however long it waits, and its objects are not made until activation is
  // allowed and a step has run.
  EXPECT_EQ(load.progress(), 0.9f);
  EXPECT_FALSE(Find("InFirst"));
  load.AllowActivation();
  pilot.Step();
  EXPECT_TRUE(load.done() && Find("InFirst"));
}

TEST(Pointer, TheFrontColliderIsPressedAndGetsTheReleaseWherever) {
  for (bool mouse : {false, true}) {
    Pilot pilot(PilotOptions{.mouse = mouse});
    // The smaller depth is in front, so the near box takes the press from the far one behind it.
    Target("near", {10, 10, -1});
    Target("far", {10, 10, 1});
    Target("aside", {20, 10});
    pilot.TapAt({10, 10});
    // The drag ends over "aside", yet the release goes to the box that was pressed, and no tap
    // follows because the pointer is no longer over it.
    pilot.Drag(Vec2{10, 10}, Vec2{20, 10});
    EXPECT_THAT(TakeNotes(), ElementsAre("near press", "near release", "near tap", "near press", "near release"));
  }
}

TEST(Pointer, TouchesThroughMovedCamerasButNotOutsideAClip) {
  Pilot pilot;
  MainCamera()->Move({100, 0});
  Target("world", {110, 10});
  const Ref<Node> hud = Target("hud", {10, 10, 50});
  hud->SetLayer(Layer::Hud);
  // The clip is relative to the object and leaves it 8 to 10 across. The tap at 9 reaches the hud,
  // though its depth is 50; the one at 11 falls through to the world box, seen at 111 by the moved
  // camera.
  hud->SetClip(Rect{{-2, -2}, {0, 2}});
  pilot.TapAt({9, 10});
  pilot.TapAt({11, 10});
  EXPECT_THAT(TakeNotes(), AllOf(testing::Contains("hud tap").Times(1), testing::Contains("world tap").Times(1)));
}

TEST(Pointer, ATapWithinOneDisplayFrameIsNotLostAndASecondFingerIsIgnored) {
  using Type = input::Event::Type;
  Pilot pilot;
  Target("first", {10, 10});
  Target("second", {20, 10});
  // Both fingers go down and up before a single step runs, so press, release and tap must be kept
  // in order rather than lost.
  input::Post({Type::PointerDown, {10, 10}, 0});
  input::Post({Type::PointerDown, {20, 10}, 1});
  input::Post({Type::PointerUp, {10, 10}, 0});
  input::Post({Type::PointerUp, {20, 10}, 1});
  pilot.Step(4);
  EXPECT_THAT(TakeNotes(), ElementsAre("first press", "first release", "first tap"));
}

TEST(Pointer, NoPressIsLeftStuckAndNoneBlocksTheNext) {
  using Type = input::Event::Type;
  const input::Event onFirst{Type::PointerDown, {10, 10}, 7};
  const struct {
    const char* what;
    std::vector<input::Event> events;
    std::vector<std::string> notes;
  } cases[] = {
      {"focus goes", {onFirst, {Type::FocusLost}}, {"first press", "first release"}},
      {"the window is hidden", {onFirst, {Type::Hidden}}, {"first press", "first release"}},
      {"a release is lost", {{Type::PointerDown, {10, 10}, 0}}, {"first press", "first release"}},
      {"a hand rests on nothing", {{Type::PointerDown, {1, 1}, 7}}, {}},
      {"a thumb rests beside the stage", {{Type::PointerDown, {-3, 10}, 7}}, {}},
  };
  for (auto [what, events, notes] : cases) {
    Pilot pilot;
    Target("first", {10, 10});
    Target("second", {20, 10});
    Target("out of sight", {-3, 10})->SetLayer(Layer::Menu);
    for (const input::Event& event : events) input::Post(event);
    pilot.Step(2);
    pilot.TapAt({20, 10});
    // Whatever came before, the same tap on "second" must get through whole, so its three notes
    // are added to those of the case.
    notes.insert(notes.end(), {"second press", "second release", "second tap"});
    EXPECT_EQ(TakeNotes(), notes) << what;
    EXPECT_FALSE(input::PointerHeld()) << what;
  }
}

TEST(Keys, AreReleasedWhenTheWindowIsHidden) {
  Pilot pilot;
  pilot.KeyDown("shift");
  input::Post({input::Event::Type::Hidden});
  pilot.Step();
  // Hiding the window counts as letting the key go: the release is reported in that frame and the
  // key is no longer held.
  EXPECT_TRUE(input::KeyReleased("shift") && !input::KeyHeld("shift"));
}

}  // namespace
}  // namespace vorby
