/*
 * Tests the file behind the preferences against everything that may happen to it: other programs
 * that write to it, damage, locks, a full disk and a sudden kill. Most tests open a PreferenceFile
 * in a temporary folder, save or spoil the file and open it again. The last fixture plays a game
 * in a child process and kills it, to show that what one frame saves stays together.
 */
#include "engine/storage/preference_file.h"

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  return bytes.str();
}

PreferenceChanges Setting(const std::string& key, const PreferenceValue& value) { return {.values = {{key, value}}}; }

class PreferenceFileTest : public test_support::EngineTest {
 protected:
  // The message has to hold both the reason and the path of the folder.
  testing::Matcher<std::function<void()>> RefusedFor(const std::string& reason) const {
    return ThrowsMessage<StorageError>(testing::AllOf(HasSubstr(reason), HasSubstr(_folder.Path().string())));
  }

  test_support::TempFolder _folder;
  // Built from _folder, which must therefore be declared first.
  fs::path _file = _folder.Path() / "preferences.db";
  std::function<void()> _open = [this] { const PreferenceFile file(_folder.Path()); };
};

TEST_F(PreferenceFileTest, OtherProgramsReadAndWriteThePlainTable) {
  // The temporary database is closed again at the end of the statement.
  Database(_file).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
  // Only 'level' is an ordinary row. A null value, raw bytes and a null key, which SQLite allows
  // in a text primary key, must not stop the rest from loading.
  Database(_file).Run("INSERT INTO preferences VALUES('level', 4), ('null', NULL), ('bytes', x'00'), (NULL, 1)");
  _host.saveFolder = _folder.Path();
  Restart();
  EXPECT_EQ(Preferences::Get<int>("level"), 4);
  EXPECT_FALSE(Preferences::Find<std::string>("bytes"));

  Preferences::Set("flag", true);
  // The frame writes the change to disk, where true is stored as 1.
  RunFrames();
  EXPECT_EQ(Database(_file).Run("SELECT value FROM preferences WHERE key = 'flag'").at(0), Database::Row{1});
}

TEST_F(PreferenceFileTest, EachDamagedFileIsKeptAndAFreshOneBegun) {
  // The damages follow one another in the same folder, so each copy kept needs a name of its own.
  const std::vector<std::pair<std::string, std::function<void()>>> damages = {
      {".damaged", [this] { std::ofstream(_file) << "This is no database at all."; }},
      {".damaged-2", [this] { fs::resize_file(_file, fs::file_size(_file) / 2); }},
      {".damaged-3", [this] { std::fstream(_file).seekp(4096) << std::string(4096, 'x'); }},
      {".damaged-4", [this] { Database(_file).Run("ALTER TABLE preferences RENAME COLUMN value TO other"); }},
  };
  for (const auto& [suffix, damage] : damages) {
    // The long value spreads over many pages, so that cutting or overwriting the file hits real
    // content.
    PreferenceFile(_folder.Path()).Save(Setting("long", std::string(50'000, 'x')));
    damage();
    const std::string damaged = Contents(_file);

    EXPECT_THAT(PreferenceFile(_folder.Path()).Load(), testing::IsEmpty()) << suffix;
    // Compares inside EXPECT_TRUE, so a failure does not print the whole file.
    EXPECT_TRUE(Contents(_file.string() + suffix) == damaged) << suffix;
    // The full stop keeps ".damaged" from also matching ".damaged-2".
    EXPECT_EQ(CountLogged(_file.string() + suffix + "."), 1);
  }
}

TEST_F(PreferenceFileTest, AFileThatCannotBeUsedIsRefusedAndLeftAlone) {
  {
    // Holds the folder while the second attempt is made; the end of the block lets it go.
    PreferenceFile first(_folder.Path());
    EXPECT_THAT(_open, RefusedFor("already running"));
    first.Save(Setting("level", 3));
  }
  // The attempt is made inside an open transaction of another connection.
  Database(_file).Transact([this] { EXPECT_THAT(_open, RefusedFor("locked")); });
  EXPECT_THAT([this] { PreferenceFile(_file / "below a file"); }, RefusedFor("Not a directory"));
  EXPECT_EQ(PreferenceFile(_folder.Path()).Load(), (PreferenceTable{{"level", 3}}));

  fs::remove(_file);
  fs::create_directory(_file);
  EXPECT_THAT(_open, RefusedFor("unable to open"));
}

TEST_F(PreferenceFileTest, ASaveThatFailsHalfwayChangesNothingAndTheNextOneWorks) {
  PreferenceFile file(_folder.Path());
  file.Save(Setting("level", 1));
  const PreferenceChanges changes{.values = {{"level", 2}, {"long", std::string(1'000'000, 'x')}}};

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Stands in for a full disk: no file may grow past 100,000 bytes, and the long value has a
  // million. The hard limit is left as it was, so that the soft one can be raised again.
  const rlimit fullDisk{.rlim_cur = 100'000, .rlim_max = usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THROW(file.Save(changes), StorageError);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_EQ(file.Load(), (PreferenceTable{{"level", 1}}));
  file.Save(changes);
  EXPECT_EQ(file.Load().at("level"), PreferenceValue(2));
}

class KilledGameTest : public PreferenceFileTest {
 protected:
  /// Several pages of the file, so that a save takes many writes.
  static std::string ReceiptOf(int64_t purchases) {
    // The letter changes with each purchase, 'b' for 1 and 'c' for 2, so a receipt from another
    // frame, or a mixture of two, is noticed.
    return std::string(20'000, static_cast<char>('a' + purchases % 26));
  }

  /// In a child process: buys something in every frame, and writes a byte to `frames` after each.
  [[noreturn]] void PlayForEver(int frames) noexcept {
    _host.saveFolder = _folder.Path();
    Restart();
    do {
      const int purchases = Preferences::Get<int>("purchases") + 1;
      Preferences::Set("diamonds", -purchases);
      Preferences::Set("purchases", purchases);
      Preferences::Set("receipt", ReceiptOf(purchases));
      RunFrames();
    } while (write(frames, ".", 1) == 1);
    // Leaves without running the destructors and exit handlers copied from the parent.
    _exit(1);
  }

  /// Kills the game at a moment after its first frame, and returns how many frames it had finished.
  int PlayAndKill(std::chrono::microseconds delay) {
    std::array<int, 2> frames{};
    const pid_t game = pipe(frames.data()) == 0 ? fork() : -1;
    if (game < 0) throw std::runtime_error("The game cannot be started");
    if (game == 0) PlayForEver(frames[1]);
    // The parent must give up its own writing end, or the reads below would never see the end of
    // the pipe.
    close(frames[1]);

    int count = 0;
    for (char mark = 0; read(frames[0], &mark, 1) == 1; ++count) {
      // Only the first byte sets off the kill. Later rounds just count the bytes that the game had
      // written before it died.
      if (count > 0) continue;
      usleep(delay.count());
      kill(game, SIGKILL);
    }
    close(frames[0]);
    // Waits until the process is gone, so that it no longer holds the file when the caller opens
    // it.
    waitpid(game, nullptr, 0);
    return count;
  }
};

TEST_F(KilledGameTest, RelatedKeysAreWhollyOldOrWhollyNewAndNoFinishedFrameIsLost) {
  // The fixed seed gives the same delays in every run, from 0 to 4999 microseconds.
  std::minstd_rand random(1);
  int64_t purchases = 0;
  for (int round = 0; round < 60; ++round) {
    const int64_t finished = purchases + PlayAndKill(std::chrono::microseconds(random() % 5000));
    const PreferenceTable saved = PreferenceFile(_folder.Path()).Load();
    purchases = std::get<int64_t>(saved.at("purchases"));

    // The kill may fall between the save and the byte that reports it. With 5 purchases before and
    // 3 bytes read, the file may say 8 or 9.
    ASSERT_THAT(purchases, testing::AnyOf(finished, finished + 1));
    ASSERT_EQ(saved.at("diamonds"), PreferenceValue(-purchases));
    ASSERT_TRUE(saved.at("receipt") == PreferenceValue(ReceiptOf(purchases)));
  }
  // The kill waits for the first finished frame, so each of the 60 rounds adds at least one
  // purchase.
  EXPECT_GE(purchases, 60);
}

}  // namespace
}  // namespace engine
