// A disk that fills up or cannot be written: what can be kept is refused with 503, and the class goes on reading.
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <map>

#include "school/common/text.h"
#include "test_school.h"

namespace vorby::school {
namespace {

/// Every database opened while it lives is on this disk, which can be made to fill up or to refuse every write.
class FaultyDisk {
 public:
  /// A dying disk reads back nothing but noughts beyond the database's first page, and writes nothing.
  enum class State { kWorking, kFull, kReadOnly, kDying };

  // Copies the default file system of SQLite and replaces its name, its file size and its way of
  // opening. The other functions, such as those that delete a file or look for one, remain the
  // real ones in every state.
  FaultyDisk() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "faulty-disk";
    // SQLite allocates this many bytes for each file it opens: room for our File and, straight
    // after it, for the real file's own structure. Open counts on that layout.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &FaultyDisk::Open;
    // The 1 makes it the default, so a School opened from now on uses it without being told of it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Databases opened on this disk must be closed by now, since SQLite keeps using the file
  // system's structure for as long as they are open.
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }

  // Takes effect at once on files already open as well, because reads and writes look the state up
  // at each call.
  static void Set(State state) { state_ = state; }

 private:
  struct File {
    // Must stay the first member: SQLite hands back a pointer to it, which Real casts to the File
    // around it.
    sqlite3_file own;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    File* own = reinterpret_cast<File*>(file);
    // With no methods set, SQLite takes the file as not opened and will not call xClose on it. So
    // this comes before the first return, and stays so if the real open fails below.
    own->own.pMethods = nullptr;
    // An open that asks only for reading still passes, which is how a School can be opened on a
    // read-only disk.
    if (state_ == State::kReadOnly && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    const int opened = base_->xOpen(base_, name, own->real, flags, out_flags);
    if (own->real->pMethods == nullptr) return opened;
    // Made once, from the first file opened, and shared by all. Each call then goes to the methods
    // of its own real file, so only the version number is taken from that first one.
    static sqlite3_io_methods methods = Methods(own->real->pMethods);
    own->own.pMethods = &methods;
    return opened;
  }

  /// Those of the real file, but for writing.
  static sqlite3_io_methods Methods(const sqlite3_io_methods* real) {
    // Every function has to be wrapped, even those that only pass the call on: the real ones
    // expect their own structure, and would be handed our File in its place.
    sqlite3_io_methods methods = *real;
    methods.xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); };
    methods.xRead = [](sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
      constexpr sqlite3_int64 kFirstPage = 4096;
      // The read claims success, so SQLite gets a page of noughts rather than an error. A read at
      // offset 0 is real and still shows a valid database header, while one at 4096 or beyond is
      // blank.
      if (state_ == State::kDying && offset >= kFirstPage) {
        std::memset(into, 0, amount);
        return SQLITE_OK;
      }
      return Real(file)->pMethods->xRead(Real(file), into, amount, offset);
    };
    // Writing is all that fails here: syncing, truncating and locking go through in every state,
    // and a full disk still reads as before.
    methods.xWrite = [](sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
      if (state_ == State::kFull) return SQLITE_FULL;
      if (state_ == State::kReadOnly || state_ == State::kDying) return SQLITE_IOERR_WRITE;
      return Real(file)->pMethods->xWrite(Real(file), from, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
      return Real(file)->pMethods->xTruncate(Real(file), size);
    };
    methods.xSync = [](sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); };
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
      return Real(file)->pMethods->xFileSize(Real(file), size);
    };
    methods.xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); };
    methods.xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); };
    methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
      return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
    };
    methods.xFileControl = [](sqlite3_file* file, int op, void* argument) {
      return Real(file)->pMethods->xFileControl(Real(file), op, argument);
    };
    methods.xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* file) {
      return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
    };
    methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** into) {
      return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, into);
    };
    methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
      return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
    };
    methods.xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); };
    methods.xShmUnmap = [](sqlite3_file* file, int remove) {
      return Real(file)->pMethods->xShmUnmap(Real(file), remove);
    };
    methods.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** into) {
      return Real(file)->pMethods->xFetch(Real(file), offset, amount, into);
    };
    methods.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
      return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
    };
    return methods;
  }

  // Static, since SQLite calls plain functions that are given no FaultyDisk. The state therefore
  // outlives the object, and has to be set back for the next test.
  inline static std::atomic<State> state_ = State::kWorking;
  inline static sqlite3_vfs* base_ = nullptr;
  // Registered by its address, so the object must stay where it is until it is unregistered.
  sqlite3_vfs vfs_{};
};

/// Under the school's database, which opens after it.
struct OnAFaultyDisk {
  ~OnAFaultyDisk() { FaultyDisk::Set(FaultyDisk::State::kWorking); }
  FaultyDisk disk;
};

// The order of the bases matters: the disk is made before SchoolTest opens its database, and goes
// only after that database is closed.
class Disk : private OnAFaultyDisk, public SchoolTest {
 protected:
  /// A database of the two schools beside the fixture's, in which Ann has answered 4 right.
  std::string SchoolOfItsOwn() {
    const std::string path = other.File("school.db");
    // Closed when the function returns, so a test can change the disk's state and then open the
    // file afresh.
    School before(path, options);
    before.Import(kTwoSchools);
    SignIn(before, "10#ann").Submit(Game(4));
    return path;
  }

  const ScratchFolder other;
  // Reads the fixture's `now`, so moving that moves the time of these schools too.
  Options options{.clock = [this] { return now.load(); }, .cheap_password_hashing = true};
};

TEST_F(Disk, AFullDiskRefusesWritesWith503AndTheClassGoesOnSigningInAndReading) {
  ann.Submit(Game(4));
  FaultyDisk::Set(FaultyDisk::State::kFull);
  log.clear();
  // The time does not move within the loop, so the first refusal is logged and the other 19 are
  // only counted.
  for (int i = 0; i < 20; ++i) {
    const Response refused = ann.Post("/api/submissions", Game(6));
    ASSERT_EQ(refused.status, 503);
    EXPECT_EQ(refused.headers.at("Retry-After"), "300");
    EXPECT_THAT(refused.body, HasSubstr("the school's disk is full"));
  }
  EXPECT_EQ(ann.Get("/api/getpupilrank")["correct"], 4);
  now += 2 * kDay;  // A token's first use of the day would push its end on.
  EXPECT_EQ(ben.Get("/api/details")["name"], "Ben B");
  // Signing in must give a token that works on the next request, though nothing can be written to
  // the disk.
  const Client again = SignIn(school, "10#cat");
  EXPECT_EQ(again.Get("/api/details")["name"], "Cat C");
  // Lets one more line through: the first refusal made one, the failures two days later another
  // with the 19 held back, and this minute allows the third.
  now += kMinute;
  ann.Post("/api/submissions", Game(6));
  // Told at once, and then once a minute with a count.
  EXPECT_EQ(Split(log, "the school's disk is full").size() - 1, 3) << log;
  EXPECT_THAT(log, HasSubstr("and 19 more like it"));

  FaultyDisk::Set(FaultyDisk::State::kWorking);
  ann.Submit(Game(6));
  // 4 + 6: none of the 21 refused games was counted, then or later.
  EXPECT_EQ(ann.Get("/api/getpupilrank")["correct"], 10);
}

TEST_F(Disk, AReadOnlyDiskRefusesWritesWith503) {
  // The school opened while the disk still worked, so here it meets the fault in the middle of its
  // work and not at its start.
  FaultyDisk::Set(FaultyDisk::State::kReadOnly);
  const Response refused = ann.Post("/api/submissions", Game(6));
  EXPECT_EQ(refused.status, 503);
  EXPECT_THAT(refused.body, HasSubstr("the school's database cannot be written"));
  EXPECT_EQ(ann.Get("/api/details")["name"], "Ann A");
}

TEST_F(Disk, ADyingDiskIsADiskFaultAndIsLoggedOnceAMinute) {
  ann.Submit(Game(4));
  FaultyDisk::Set(FaultyDisk::State::kDying);
  log.clear();
  std::map<int, int> statuses;
  // Each round makes a write, a sign-in and a read, 90 requests in all. Which of them fail is left
  // open; what matters is that a failure is a 503 and never a 500.
  for (int i = 0; i < 30; ++i) {
    ++statuses[ann.Post("/api/submissions", Game(6)).status];
    ++statuses[school.Handle({"POST", "/oauth/token", {}, UrlEncode(SignInForm(i % 2 ? "10#ben" : "10#dan"))}).status];
    ++statuses[school.Handle({"GET", "/api/leaguetable", {{"Authorization", "Bearer " + cat.token}}}).status];
  }
  EXPECT_EQ(statuses[500], 0) << log;
  EXPECT_GT(statuses[503], 0);
  // "Malformed" is SQLite's word for a damaged database, which pages of noughts look like. The log
  // must blame the disk instead.
  EXPECT_THAT(log, Not(HasSubstr("malformed")));
  // Splitting gives one piece more than there are matches, hence the 1 taken off.
  EXPECT_LE(Split(log, "the school's database cannot be written").size() - 1, 2) << log;
}

TEST_F(Disk, ADatabaseOnAReadOnlyDiskIsServedForReading) {
  const std::string path = SchoolOfItsOwn();
  FaultyDisk::Set(FaultyDisk::State::kReadOnly);
  School read_only(path, options);
  EXPECT_THAT(read_only.Unwritable(), HasSubstr("cannot be written"));
  const Client pupil = SignIn(read_only, "10#ann");
  EXPECT_EQ(pupil.Get("/api/getpupilrank")["correct"], 4);
  EXPECT_EQ(pupil.Post("/api/submissions", Game(6)).status, 503);
  EXPECT_THAT(read_only.Work(), Not(IsEmpty()));
  // The fixture's school was opened while the disk could be written, so it gives no reason, though
  // it is on the same disk.
  EXPECT_EQ(school.Unwritable(), "");
}

TEST_F(Disk, AnOlderDatabaseOnAReadOnlyDiskIsReadWithoutBeingBroughtUpToDate) {
  const std::string path = SchoolOfItsOwn();
  MakeOlder(path, 2);  // Before it remembered where pupils signed in, or kept their totals.

  FaultyDisk::Set(FaultyDisk::State::kReadOnly);
  {
    School read_only(path, options);
    EXPECT_THAT(read_only.Unwritable(), HasSubstr("cannot be written"));
    const Client pupil = SignIn(read_only, "10#ann");
    // The older database keeps no totals and cannot be given them here, so the 4 has to be found
    // without them.
    EXPECT_EQ(pupil.Get("/api/getpupilrank")["correct"], 4);
    EXPECT_EQ(pupil.Post("/api/submissions", Game(6)).status, 503);
    // A wrong password is still told as wrong, not as a disk that cannot be written.
    EXPECT_EQ(pupil.Post("/oauth/token", SignInForm("10#ann", "wrong")).status, 401);
  }

  // Once it can be written, it is brought up to date and remembers the places again.
  FaultyDisk::Set(FaultyDisk::State::kWorking);
  School writable(path, options);
  SignIn(writable, "10#ann").Submit(Game(6));
  // 4 + 6: the answers from before the update count along with the new ones.
  EXPECT_EQ(SignIn(writable, "10#ann").Get("/api/getpupilrank")["correct"], 10);
}

}  // namespace
}  // namespace vorby::school
