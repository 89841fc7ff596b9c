#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMainWindow>
#include <QRawFont>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "suitetest/window_test.h"
#include "suiteui/look.h"

namespace {

// The face of each run of `text`, in order, with its number of glyphs.
std::vector<std::pair<QString, qsizetype>> Runs(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> glyphRuns = layout.glyphRuns();  // not in the order of the text
  std::sort(glyphRuns.begin(), glyphRuns.end(),
            [](const QGlyphRun& a, const QGlyphRun& b) { return a.positions().value(0).x() < b.positions().value(0).x(); });
  std::vector<std::pair<QString, qsizetype>> runs;
  for (const QGlyphRun& run : glyphRuns) runs.emplace_back(run.rawFont().familyName(), run.glyphIndexes().size());
  return runs;
}

bool Installed(const QString& family) { return QFontDatabase::families().contains(family); }

// The test program sets the interface font as the programs do.  Letters and
// digits come from a real Latin face named outright (not the generic "Sans
// Serif"); Chinese from the Simplified Chinese face, not the Japanese one
// fontconfig offers first under a C or English locale.
TEST(InterfaceFont, LatinFromTheDesktopFaceAndChineseFromTheSimplifiedFace) {
  if (!Installed(QStringLiteral("Noto Sans CJK SC")) || !Installed(QStringLiteral("DejaVu Sans")))
    GTEST_SKIP() << "the suite's fonts are not installed";
  const QFont font = QApplication::font();
  EXPECT_EQ(font.families(), QStringList{QStringLiteral("DejaVu Sans")});
  const auto runs = Runs(QLabel().font(), QStringLiteral("6208 深沟球"));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(runs[0].second, 5);  // "6208 "
  EXPECT_EQ(runs[1].first, QStringLiteral("Noto Sans CJK SC"));
  EXPECT_EQ(runs[1].second, 3);
}

TEST(SongFace, AnInstalledSimplifiedChineseSerifFaceForEveryCharacter) {
  if (Installed(QStringLiteral("SimSun")) || !Installed(QStringLiteral("Noto Serif CJK SC")))
    GTEST_SKIP() << "the expected faces differ on this machine";
  const QFont song = suiteui::SongFont(12);
  EXPECT_EQ(song.families(), QStringList{QStringLiteral("Noto Serif CJK SC")});
  EXPECT_EQ(song.pointSizeF(), 12.0);
  const auto runs = Runs(song, QStringLiteral("A轴承 6208"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, QStringLiteral("Noto Serif CJK SC"));

  // Mostly-Latin texts: the letters from a Latin serif face, Chinese still Song.
  const auto latinFirst = Runs(suiteui::SongFontLatinFirst(12), QStringLiteral("A2 轴"));
  ASSERT_EQ(latinFirst.size(), 2u);
  EXPECT_EQ(latinFirst[0].first, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(latinFirst[1].first, QStringLiteral("Noto Serif CJK SC"));
}

// The program's icon arrives once its first window is on screen, and the
// menu bar's overflow arrow (read only when drawn) still draws.
TEST(PrepareApplication, IconAfterTheFirstWindowAndAWorkingOverflowArrow) {
  auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
  QApplication::setWindowIcon(QIcon());
  suiteui::PrepareApplication(app, QStringLiteral("look_test"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "the icon came before any window";

  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
  ASSERT_TRUE(suitetest::ShowActive(window));
  QTRY_VERIFY(!QApplication::windowIcon().isNull());
  EXPECT_FALSE(QApplication::windowIcon().pixmap(32).isNull());

  const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_FALSE(arrow.isNull());
  const QPixmap drawn = arrow.pixmap(16);
  ASSERT_FALSE(drawn.isNull());
  const QImage image = drawn.toImage();
  bool ink = false;
  for (int y = 0; y < image.height() && !ink; ++y)
    for (int x = 0; x < image.width() && !ink; ++x) ink = qAlpha(image.pixel(x, y)) > 0;
  EXPECT_TRUE(ink) << "the overflow arrow is blank";
}

}  // namespace
