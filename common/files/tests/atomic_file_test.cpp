#include "files/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"

#include "files/errno_cause.h"

namespace files {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public suitetest::TempFolderTest {
 protected:

  // Every name in the folder, so a left-over temporary file shows up.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

};

TEST_F(AtomicFile, CreatesAndReplacesWithExactBytesAndKeepsPermissions) {
  const std::string path = (dir / "cs.txt").string();
  const std::string first("\xc1\xb4\xcb\xd9\r\n\0tail", 10);
  ASSERT_TRUE(WriteFileAtomically(path, first));
  EXPECT_EQ(Slurp(path), first);

  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "second\r\n"));
  EXPECT_EQ(Slurp(path), "second\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(Slurp(path), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"cs.txt"});
}

TEST_F(AtomicFile, NewFileGetsDocumentPermissionsUnderTheUmask) {
  const mode_t old = ::umask(022);
  const std::string path = (dir / "new.txt").string();
  const auto outcome = WriteFileAtomically(path, "x");
  ::umask(old);
  ASSERT_TRUE(outcome);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(AtomicFile, FailuresLeaveTheTargetAndNoTemporaryFile) {
  // A folder that does not exist.
  const std::string missing = (dir / "no-such-folder" / "r.txt").string();
  const auto noFolder = WriteFileAtomically(missing, "x");
  EXPECT_EQ(noFolder.error, ENOENT);
  EXPECT_EQ(WriteFailureText(missing, noFolder), "无法写入文件 " + missing + "：文件或文件夹不存在");

  // A folder standing where the file should go: the rename fails.
  fs::create_directory(dir / "taken");
  const auto taken = WriteFileAtomically((dir / "taken").string(), "x");
  EXPECT_FALSE(taken.ok());
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
}

TEST_F(AtomicFile, AWriteCutShortKeepsTheOldFile) {
  const std::string path = (dir / "report.txt").string();
  const std::string old = "old report\r\n";
  ASSERT_TRUE(WriteFileAtomically(path, old));

  // In a child limited to 100 bytes per file, a 4096-byte write fails.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto outcome = WriteFileAtomically(path, std::string(4096, 'n'));
    ::_exit(outcome.error == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with EFBIG";
  EXPECT_EQ(Slurp(path), old);
  EXPECT_EQ(Names(), std::vector<std::string>{"report.txt"});
}

TEST(ErrnoCause, CommonCausesInChineseOthersByNumber) {
  EXPECT_EQ(ErrnoCause(ENOENT), "文件或文件夹不存在");
  EXPECT_EQ(ErrnoCause(EACCES), "没有访问权限");
  EXPECT_EQ(ErrnoCause(ENOSPC), "磁盘已满");
  EXPECT_EQ(ErrnoCause(EROFS), "磁盘只读");
  EXPECT_EQ(ErrnoCause(EFBIG), "文件太大");
  EXPECT_EQ(ErrnoCause(71), "错误代码 71");  // EPROTO: no file error a user meets
}

}  // namespace
}  // namespace files
