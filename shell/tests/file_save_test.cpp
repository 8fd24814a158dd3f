// Files the user saves from the page (backups, exports): private when new,
// their permissions kept when written over, never half written.
#include "file_save.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_dir.hpp"

namespace corvanta {
namespace {

using testing::mode_of;
using testing::TempDir;

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The umask most desktops run with, so a file made with default permissions
// would come out 0644; the old mask comes back when the test ends.
class FileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { old_mask_ = ::umask(022); }
  void TearDown() override { ::umask(old_mask_); }

  TempDir dir_{"corvanta-file-save"};

 private:
  mode_t old_mask_ = 0;
};

TEST_F(FileSaveTest, NewFileIsOwnerOnly) {
  const auto path = dir_.path() / "corvanta-backup.json";
  ASSERT_TRUE(write_text_file(path, "{\"a\":1}").ok());
  EXPECT_EQ(read_all(path), "{\"a\":1}");
  EXPECT_EQ(mode_of(path), 0600);
}

TEST_F(FileSaveTest, FileWrittenOverKeepsItsMode) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}, mode_t{0400}}) {
    SCOPED_TRACE(mode);
    const auto path = dir_.path() / ("export-" + std::to_string(mode) + ".md");
    std::ofstream(path) << "old text that is longer than the new";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(write_text_file(path, "new").ok());
    EXPECT_EQ(read_all(path), "new");
    EXPECT_EQ(mode_of(path), mode);
  }
}

TEST_F(FileSaveTest, FailedWriteLeavesNothingBehind) {
  const auto missing = dir_.path() / "no-such-folder" / "chat.md";
  auto written = write_text_file(missing, "text");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "Could not save " + missing.string() + ": No such file or directory");

  const auto folder = dir_.path() / "a-folder";
  std::filesystem::create_directory(folder);
  written = write_text_file(folder, "text");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "Could not save " + folder.string() + ": not a regular file");

  // Only the folder made above is left: no temporary file stays beside a failed write.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace corvanta
