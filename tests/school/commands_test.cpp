// The commands of vorby-school, as a teacher types them.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "school/common/text.h"
#include "serving_program.h"
#include "test_school.h"

namespace vorby::school {
namespace {

/// What a command of the program did.
struct Ran {
  // The program's exit code, or -1 if the shell that ran it did not exit normally or could not be
  // started.
  int status;
  std::string output, errors;
};

// A file that cannot be opened gives an empty string too, so a comparison with "" does not tell an
// empty file from a missing one.
std::string Contents(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the program inside the scratch folder, so relative names in `arguments`, and files it makes
// by default, land there. The shell splits `arguments` into words, so a path that may hold spaces
// needs quotes from the caller. Each run overwrites the files `output` and `errors`, which is why
// both are read into the result before it returns.
Ran RunProgram(const ScratchFolder& folder, const std::string& arguments) {
  const std::string output = folder.File("output"), errors = folder.File("errors");
  const int status = std::system(
      fmt::format("cd '{}' && '{}' {} >'{}' 2>'{}'", folder.path(), VORBY_SCHOOL_PROGRAM, arguments, output, errors)
          .c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(output), Contents(errors)};
}

TEST(SchoolCommands, EveryCommandAnswersHelpWithItsUsage) {
  const ScratchFolder folder;
  for (const char* command : {"certificate", "import", "results", "topics", "serve"}) {
    // No school.json is written here, so the second form shows that help is given without the file
    // being read. RunProgram waits for the command to end, so a `serve --help` that began to serve
    // would hang the test.
    for (const std::string& words : {fmt::format("{} --help", command), fmt::format("{} school.json --help", command),
                                     fmt::format("{} -h", command)}) {
      const Ran ran = RunProgram(folder, words);
      EXPECT_EQ(ran.status, 0) << words;
      EXPECT_THAT(ran.output, testing::StartsWith(fmt::format("Usage:\n  vorby-school {}", command))) << words;
      EXPECT_EQ(ran.errors, "") << words;
    }
  }
  const Ran all = RunProgram(folder, "--help");
  EXPECT_EQ(all.status, 0);
  EXPECT_THAT(all.output, testing::AllOf(HasSubstr("vorby-school import FILE"), HasSubstr("vorby-school serve")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("school.db")));
  // One letter more than a real command: the word must match whole. Status 2 is for words that
  // make no valid command line, and 1 for a command that was understood but could not be done.
  EXPECT_EQ(RunProgram(folder, "imports").status, 2);
}

TEST(SchoolCommands, AnOptionOfAnotherCommandOrAPortThatIsNoNumberIsRefused) {
  const ScratchFolder folder;
  // school.json does not exist here either, so the complaint about the option has to come before
  // any attempt to read the file.
  const Ran csv = RunProgram(folder, "import school.json --csv");
  EXPECT_EQ(csv.status, 2);
  EXPECT_THAT(csv.errors,
              testing::StartsWith("vorby-school: import takes no --csv.\nUsage:\n  vorby-school import FILE"));
  EXPECT_EQ(RunProgram(folder, "serve --yes").status, 2);
  // The value begins with digits, so a parser that stopped at the first letter would take it for
  // port 86. The option itself belongs to the command, hence status 1 and not 2.
  const Ran port = RunProgram(folder, "certificate --port 86a2");
  EXPECT_EQ(port.status, 1);
  EXPECT_THAT(port.errors, HasSubstr("The port must be a number from 0 to 65535."));
  EXPECT_FALSE(std::filesystem::exists(folder.File("cert.pem")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("school.db")));
}

TEST(SchoolCommands, TopicsGivesTheAppThatEachKeyIsForAndTakesAnApp) {
  const ScratchFolder folder;
  const Ran all = RunProgram(folder, "topics");
  ASSERT_EQ(all.status, 0);
  // The pieces are views and own no text, so the output they come from is kept in `all` for as
  // long as they are used.
  const std::vector<std::string_view> lines = Split(all.output, "\n");
  EXPECT_THAT(lines.front(), testing::MatchesRegex("App +Subject +Year +Key +Name"));
  // The pattern must match a whole line, not a part of it. testing::Value gives a plain bool
  // instead of failing the test, so lines that do not match can be passed over, and the absence of
  // a line could be tested too.
  const auto has_line = [&](const std::vector<std::string_view>& found, const char* pattern) {
    return std::any_of(found.begin(), found.end(), [&](std::string_view line) {
      return testing::Value(std::string(line), testing::MatchesRegex(pattern));
    });
  };
  EXPECT_TRUE(has_line(lines, "addition +Addition and Subtraction +1 +add1 +Adding 1 within 10"));
  // This app's topics have no year: the column is blank, and the one run of spaces in the pattern
  // spans it.
  EXPECT_TRUE(has_line(lines, "mtc +Multiplication Tables Check +MTC7 +Multiply by 7"));
  EXPECT_TRUE(has_line(lines, "spelling +Spelling +1 +y1-ck +.*"));
  EXPECT_TRUE(has_line(lines, "Homework of .*maths-catch-up.*assessments.* sets no topics.*"));

  const Ran addition = RunProgram(folder, "topics addition");
  ASSERT_EQ(addition.status, 0);
  const std::vector<std::string_view> own = Split(addition.output, "\n");
  EXPECT_TRUE(has_line(own, "addition +Addition and Subtraction +1 +add1 +.*"));
  // Skips the heading, and allows the empty piece after the last newline. The space in "addition "
  // keeps an app whose name merely begins so from passing. The line about homework without topics
  // would fail here as well, so it must not be printed when one app is asked for.
  EXPECT_FALSE(std::any_of(own.begin() + 1, own.end(), [](std::string_view line) {
    return !line.empty() && !line.starts_with("addition ");
  })) << addition.output;

  EXPECT_THAT(RunProgram(folder, "topics assessments").output, HasSubstr("Homework of assessments sets no topics"));
  const Ran unknown = RunProgram(folder, "topics banana");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_THAT(unknown.errors, HasSubstr("There is no app banana. The apps are spelling, addition, "));
}

TEST(SchoolCommands, ARefusedImportLeavesNoDatabaseThatWasNotThereBefore) {
  const ScratchFolder folder;
  // Ben's entry differs from Ann's in two ways: it has no name, and its password has 7 characters
  // to her 17.
  folder.Write("bad.json", R"({"schools": [{"id": 1, "name": "Hill", "classes": [{"name": "3A", "pupils": [
      {"username": "ann", "name": "Ann", "password": "choose-a-password"}, {"username": "ben", "password": "x-ray-1"}]}]}]})");
  const Ran refused = RunProgram(folder, "import bad.json --database new.db");
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors,
              testing::StartsWith("vorby-school: bad.json: It has 2 mistakes, and nothing was changed:"));
  // In its write-ahead mode SQLite keeps two more files beside the database, and a clean-up that
  // forgot them would leave them behind.
  for (const char* file : {"new.db", "new.db-wal", "new.db-shm"}) {
    EXPECT_FALSE(std::filesystem::exists(folder.File(file))) << file;
  }

  // The other half of the rule: a refused import may remove only a database that it made itself,
  // never one that was already there.
  folder.Write("good.json", kTwoSchools);
  ASSERT_EQ(RunProgram(folder, "import good.json --database new.db").status, 0);
  EXPECT_EQ(RunProgram(folder, "import bad.json --database new.db").status, 1);
  EXPECT_TRUE(std::filesystem::exists(folder.File("new.db")));
}

// The import file given as the database, as a slip of the order of the words can give it, is named as the database,
// and left as it was; an empty file is told as empty, not as one that cannot be read.
TEST(SchoolCommands, AFileThatIsNoDatabaseOrIsEmptyIsNamedForWhatItIs) {
  const ScratchFolder folder;
  folder.Write("school.json", kTwoSchools);
  // A second file with the same contents, so that the import reads one file and is given another
  // as its database.
  folder.Write("week-2.json", kTwoSchools);
  for (const char* command : {"results --database school.json", "import week-2.json --database school.json"}) {
    const Ran ran = RunProgram(folder, command);
    EXPECT_EQ(ran.status, 1) << command;
    EXPECT_THAT(ran.errors, testing::StartsWith("vorby-school: school.json: Database error: file is not a database."))
        << command;
  }
  // Compared as a whole, since opening a file as a database must not write even a header into it.
  EXPECT_EQ(Contents(folder.File("school.json")), kTwoSchools);
  folder.Write("empty.json", "");
  EXPECT_EQ(RunProgram(folder, "import empty.json").errors, "vorby-school: empty.json is empty.\n");
  EXPECT_EQ(RunProgram(folder, "import missing.json").errors, "vorby-school: Cannot read missing.json.\n");
}

TEST(SchoolCommands, ServingADatabaseWithNoSchoolSaysSoAtTheStart) {
  const ScratchFolder folder;
  const std::string log = folder.File("log"), database = folder.File("scool.db");
  // The log is read while the service still runs, since the returned value is made before
  // `program` is destroyed. It therefore holds what was said at the start, and nothing about
  // stopping.
  const auto serve = [&](const char* options = "") {
    const ServingProgram program(VORBY_SCHOOL_PROGRAM, fmt::format("{} --database '{}'", options, database), "", log);
    return Contents(log);
  };
  // The three runs share one database and their order matters: --new makes it, the second finds it
  // empty, and the third finds the schools imported in between.
  EXPECT_THAT(serve("--new"),
              testing::StartsWith(fmt::format(
                  "{} is a new database, made just now with no school in it, so no pupil can sign in.", database)));
  EXPECT_THAT(serve(), testing::AllOf(HasSubstr(database + " holds no school, so no pupil can sign in."),
                                      HasSubstr("vorby-school import FILE --database " + database)));
  ASSERT_EQ(RunProgram(folder,
                       fmt::format("import '{}' --database '{}'", folder.Write("schools.json", kTwoSchools), database))
                .status,
            0);
  EXPECT_THAT(serve(), Not(HasSubstr("no pupil can sign in")));
}

// What a teacher may slip into, each named for what it is.
TEST(SchoolCommands, AMissingOrReadOnlyDatabaseIsNamedAndLeftAsItWas) {
  const ScratchFolder folder;
  folder.Write("schools.json", kTwoSchools);
  ASSERT_EQ(RunProgram(folder, "import schools.json --database locked.db").status, 0);
  // This replaces the whole mode, leaving the owner read permission and nobody anything else. It
  // must follow the import, which has to write the file.
  std::filesystem::permissions(folder.File("locked.db"), std::filesystem::perms::owner_read);
  const struct {
    const char* command;
    const char* said;
  } cases[] = {
      {"serve --database scool.db --port 0",
       "vorby-school: There is no database scool.db. Name the school's with --database; to start a school there, "
       "import its file first (vorby-school import FILE --database scool.db), or serve an empty one with --new.\n"},
      {"import schools.json --database locked.db",
       "vorby-school: Nothing was imported: the database locked.db can only be read, since it cannot be written (its "
       "disk or file is read-only).\n"},
  };
  for (const auto& [command, said] : cases) {
    const Ran ran = RunProgram(folder, command);
    EXPECT_EQ(ran.status, 1) << command;
    EXPECT_EQ(ran.errors, said) << command;
  }
  // SQLite can create a missing file on opening it, so a misspelt name must be caught before that
  // happens.
  EXPECT_FALSE(std::filesystem::exists(folder.File("scool.db")));
  // The same file that an import refuses can still be served, with a warning. It is given here by
  // its full path, and the message names it in that form.
  const ServingProgram locked(VORBY_SCHOOL_PROGRAM, fmt::format("--database '{}'", folder.File("locked.db")));
  EXPECT_THAT(locked.said, testing::StartsWith(folder.File("locked.db") +
                                               " can only be read, since it cannot be written (its disk or file is "
                                               "read-only). Pupils can sign in and see their work"));
}

TEST(SchoolCommands, ResultsOfADatabaseWithNoSchoolSaySo) {
  const ScratchFolder folder;
  { School empty(folder.File("scool.db")); }
  // The block above has already closed the database, so the program opens a finished file. Having
  // no school is not a failure: the status stays 0, and the remark goes to the errors, apart from
  // the results themselves.
  const Ran empty = RunProgram(folder, "results --database scool.db");
  EXPECT_EQ(empty.status, 0);
  EXPECT_THAT(empty.errors, testing::StartsWith("scool.db holds no school."));
  folder.Write("schools.json", kTwoSchools);
  ASSERT_EQ(RunProgram(folder, "import schools.json --database school.db").status, 0);
  // Schools that were only just imported draw no remark: it is for a database without a school.
  EXPECT_EQ(RunProgram(folder, "results --database school.db").errors, "");
}

}  // namespace
}  // namespace vorby::school
