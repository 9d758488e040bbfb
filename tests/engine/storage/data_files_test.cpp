/*
 * Reads data files by relative path and checks the contents, the error message for unreadable
 * paths, and that an AssetError counts as a fatal fault.
 */
#include "engine/storage/data_files.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DataFilesTest = test_support::EngineTest;

TEST_F(DataFilesTest, FontAndFlagsAreFoundFromTheProgram) {
  EXPECT_GT(DataFiles::Read("font.ttf").size(), 100'000U);
  // These bytes close a PNG, so the file was read to its end and unchanged.
  EXPECT_THAT(DataFiles::Read("flags/de.png"), testing::EndsWith("IEND\xAE\x42\x60\x82"));
}

TEST_F(DataFilesTest, WhatCannotBeReadIsNamedWithARemedy) {
  // A missing file, a folder, a path that climbs out and an absolute one.
  for (const char* path : {"assets/none.json", "flags", "../CMakeCache.txt", "/etc/passwd"}) {
    EXPECT_THAT([&] { DataFiles::Read(path); },
                ThrowsMessage<AssetError>(AllOf(testing::StartsWith(path), HasSubstr("scripts/build"))));
  }
}

TEST_F(DataFilesTest, ABrokenFileIsFatalEvenWhereOtherFaultsAreSurvived) {
  const int before = FatalFaultCount();
  Guarded("a hook", [] { throw std::runtime_error("A slip"); });
  EXPECT_EQ(FatalFaultCount(), before);
  Guarded("a hook", [] { DataFiles::Read("assets/none.json"); });
  EXPECT_EQ(FatalFaultCount(), before + 1);
  // Both slips are counted as faults, though only one was fatal.
  EXPECT_EQ(TakeFaults(), 2);
}

}  // namespace
}  // namespace engine
