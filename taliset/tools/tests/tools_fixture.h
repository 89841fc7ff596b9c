// What the window tests of the catalogue tools share: a temporary data
// folder with a small bearing.sav, records written as literals, and the file
// bytes to compare with.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "records/record_files.h"
#include "records_testing/builders.h"
#include "suitetest/window_test.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace taliset::tools::testing {

// A character the keyboard has no key for (a full-width letter, a Chinese
// character), as an input method hands it to the focused box.
inline void TypeCharacter(QWidget* box, const QString& character) {
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
}

// A catalogue record; the model is padded to its 12 characters.
inline BearingRecord Rec(const std::string& model, int type, int d, int D, int B, float e, float Y1, float Y2,
                         float Cr) {
  return records::testing::Bearing(model, type, d, D, B, e, Y1, Y2, Cr);
}

// The slots of `records`, back to back, as bearing.sav holds them.
inline std::string Slots(const std::vector<BearingRecord>& records) {
  std::string bytes;
  for (const BearingRecord& r : records) {
    const auto slot = records::EncodeBearing(r);
    bytes.append(reinterpret_cast<const char*>(slot.data()), slot.size());
  }
  return bytes;
}

inline std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class DataFolder {
 public:
  DataFolder() { EXPECT_TRUE(dir_.isValid()); }
  std::filesystem::path Path() const { return std::filesystem::path(dir_.path().toStdString()); }
  std::filesystem::path Catalogue() const { return records::BearingPath(Path()); }
  void Write(const std::vector<BearingRecord>& records) const { WriteBytes(Catalogue(), Slots(records)); }

 private:
  QTemporaryDir dir_;
};

// Another window takes the activation and gives it back, as when the user
// works in the main window and comes back.
inline void Reactivate(QWidget& window) {
  QWidget other;
  ASSERT_TRUE(suitetest::ShowActive(other));
  ASSERT_TRUE(suitetest::ShowActive(window));
}

}  // namespace taliset::tools::testing
