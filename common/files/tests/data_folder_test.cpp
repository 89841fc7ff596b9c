#include "files/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using perms = fs::perms;

class DataFolder : public suitetest::TempFolderTest {};

// Sets an environment variable (or unsets it with nullopt) for one test.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DataFolder, ProgramFolderWhenWritableElseTheUsersFolderOfTheProgram) {
  EXPECT_EQ(ChooseDataFolder("/opt/suite/bin", true, "/home/u/.local/share", "taliset"), fs::path("/opt/suite/bin"));
  EXPECT_EQ(ChooseDataFolder("/opt/suite/bin", false, "/home/u/.local/share", "taliset"),
            fs::path("/home/u/.local/share/taliset"));
}

TEST_F(DataFolder, WritabilityIsTriedAndLeavesNothingBehind) {
  EXPECT_TRUE(FolderWritable(dir));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_FALSE(FolderWritable(dir / "missing"));

  if (::geteuid() != 0) {  // root writes through the permission bits
    fs::permissions(dir, perms::owner_read | perms::owner_exec);
    EXPECT_FALSE(FolderWritable(dir));
    fs::permissions(dir, perms::owner_all);
  }
}

// Installed: under the system prefixes, or the bin folder of an installed
// tree.  A build folder or an unpacked copy elsewhere is not.
TEST_F(DataFolder, InstalledCopiesAreThoseInSystemPrefixesOrAnInstalledTree) {
  for (const char* made : {"opt/bin", "opt/share/taliset/help", "portable", "build/taliset", "other/bin",
                           "other/share/corvane"})
    ASSERT_TRUE(fs::create_directories(dir / made));
  const struct {
    fs::path folder;
    bool installed;
  } cases[] = {
      {"/usr/bin", true},
      {"/usr/bin/", true},
      {"/usr/local/bin", true},
      {"/usr/local/games/suite", true},
      {"/bin", true},
      {"/sbin", true},
      {"/usrlocal/bin", false},  // a prefix counts as a whole folder name
      {"/opt/suite/bin", false},
      {dir / "opt/bin", true},  // cmake --install --prefix <root>/opt
      {dir / "portable", false},
      {dir / "build/taliset", false},
      {dir / "other/bin", false},  // another program's tree
  };
  for (const auto& c : cases) EXPECT_EQ(InstalledCopy(c.folder, "taliset"), c.installed) << c.folder;
}

TEST_F(DataFolder, AnInstalledCopyUsesTheUsersFolderEvenWhereItCouldWrite) {
  ASSERT_TRUE(fs::create_directories(dir / "prefix/bin"));
  ASSERT_TRUE(fs::create_directories(dir / "prefix/share/taliset"));
  ASSERT_TRUE(fs::create_directories(dir / "portable"));
  const fs::path users = dir / "home/.local/share";

  EXPECT_EQ(DataFolderOf(dir / "prefix/bin", "taliset", users), users / "taliset");
  EXPECT_EQ(DataFolderOf("/usr/bin", "taliset", users), users / "taliset");
  EXPECT_EQ(DataFolderOf(dir / "portable", "taliset", users), dir / "portable");
  if (::geteuid() != 0) {  // root writes through the permission bits
    fs::permissions(dir / "portable", perms::owner_read | perms::owner_exec);
    EXPECT_EQ(DataFolderOf(dir / "portable", "taliset", users), users / "taliset");
    fs::permissions(dir / "portable", perms::owner_all);
  }
  EXPECT_FALSE(fs::exists(users));  // the choice creates nothing
}

// The user's data folder, as the installed program and the command line
// both name it.
TEST_F(DataFolder, TheUsersFolderFollowsXdgDataHomeWhenAbsoluteElseHome) {
  EnvironmentVariable home("HOME", "/home/ada");
  {
    EnvironmentVariable xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(UserDataFolder("taliset"), fs::path("/home/ada/.local/share/taliset"));
  }
  {
    EnvironmentVariable xdg("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(UserDataFolder("taliset"), fs::path("/srv/data/taliset"));
  }
  for (const char* ignored : {"", "relative/data"}) {
    EnvironmentVariable xdg("XDG_DATA_HOME", std::string(ignored));
    EXPECT_EQ(UserDataFolder("taliset"), fs::path("/home/ada/.local/share/taliset")) << ignored;
  }
  EXPECT_FALSE(fs::exists("/home/ada/.local/share/taliset"));
}

}  // namespace
}  // namespace files
