// The calculation report: 导出PDF报告 and 打印报告 in the 操作 menu, the PDF's
// text layer read back with pdftotext, its fonts, its pages and the shaft
// diagram drawn into it as lines.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>

#include "main_window_controls.h"
#include "reports/calculation_report.h"
#include "suitetest/pdf_printer.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "talisetui/main_window.h"
#include "talisetui/report_document.h"
#include "talisetui/shaft_diagram.h"

namespace taliset {
namespace {

using suiteui::PrintOutcome;

// The line of `lines` that begins with `label` and a blank (a table row);
// empty when there is none.
QString LineWith(const QStringList& lines, const QString& label) {
  for (const QString& line : lines)
    if (line.trimmed().startsWith(label + QLatin1Char(' '))) return line.trimmed();
  return {};
}

// The lines of a PDF's text without the blanks around them.
QStringList Trimmed(QStringList lines) {
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

// The words of a line of the report's tables (cells are apart by blanks).
QStringList Words(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

class ReportWindowTest : public ::testing::Test, protected testing::MainWindowControls {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(suitetest::ShowActive(window));
  }
  QWidget& Window() override { return window; }

  QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  // 导出PDF报告 into `path`; the text of the file, empty when none was written.
  QStringList Export(const QString& path) {
    dialogs.saveAnswers = {path};
    Action("mnuExportPdf")->trigger();
    return QFileInfo::exists(path) ? Trimmed(suitetest::PdfTextLines(path)) : QStringList();
  }

  QTemporaryDir folder;
  suitetest::ScriptedDialogs dialogs;
  MainWindow window{dialogs, folder.path()};
};

// Each input of reference case 1 on the line of its row, as typed.
struct InputRow {
  const char* label;
  std::vector<const char*> boxes;
};
const InputRow kInputRows[] = {
    {"编号", {"txtParameter_0"}},
    {"功率(P)", {"txtParameter_1"}},
    {"转速(n)", {"txtParameter_2"}},
    {"跨距(L)", {"txtParameter_3"}},
    {"夹角(a)", {"txtParameter_4"}},
    {"距轴承距离 L1 / L2", {"txtGear_0", "txtGear_4"}},
    {"分度圆直径 d1 / d2", {"txtGear_1", "txtGear_5"}},
    {"螺旋角 β1 / β2", {"txtGear_2", "txtGear_6"}},
    {"压力角 α1 / α2", {"txtGear_3", "txtGear_7"}},
    {"型号", {"txtBearingA_0", "txtBearingB_0"}},
    {"e", {"txtBearingA_1", "txtBearingB_1"}},
    {"Y1", {"txtBearingA_2", "txtBearingB_2"}},
    {"Y2", {"txtBearingA_3", "txtBearingB_3"}},
    {"额定动负荷 Cr", {"txtBearingA_4", "txtBearingB_4"}},
};

TEST_F(ReportWindowTest, ReferenceCaseOneReadsAsTheWindowShowsIt) {
  struct Convention {
    QLocale locale;
    const char* RA;  // the radial loads, 1149.742 N and 1774.489 N, as the user writes numbers
    const char* RB;
  };
  const Convention conventions[] = {
      {suitetest::UserLocale::FullStop(), "1149.742", "1774.489"},
      {suitetest::UserLocale::Comma(), "1149,742", "1774,489"},
  };
  for (const Convention& c : conventions) {
    SCOPED_TRACE(c.locale.name().toStdString());
    suitetest::UserLocale guard(c.locale);
    TypeCase1();
    Click("cmdCompute");
    ASSERT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承:4859 万小时"));
    const QString path = Path("case1.pdf");
    const QStringList text = Export(path);
    ASSERT_FALSE(text.isEmpty()) << "no report written";

    ASSERT_FALSE(dialogs.saveRequests.empty());
    const suiteui::FileRequest& request = dialogs.saveRequests.back();
    EXPECT_EQ(request.filter, QStringLiteral("PDF文件(*.pdf)"));
    EXPECT_EQ(request.proposedName, QStringLiteral("R-001.pdf"));
    EXPECT_TRUE(request.directory.isEmpty());  // where the text report starts too
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_TRUE(text.contains(QStringLiteral("轴承寿命计算报告")));
    EXPECT_TRUE(text.contains(Label("lblResultA")->text())) << text.join(u'\n').toStdString();
    EXPECT_TRUE(text.contains(Label("lblResultB")->text()));
    for (const InputRow& row : kInputRows) {
      const QString line = LineWith(text, QString::fromUtf8(row.label));
      ASSERT_FALSE(line.isEmpty()) << row.label;
      QStringList expected;
      for (const char* box : row.boxes) expected << Text(box);
      // The label, then the values of its boxes in order, then the unit.
      const QStringList after = Words(line.mid(QString::fromUtf8(row.label).size()));
      EXPECT_EQ(after.mid(0, expected.size()), expected)
          << line.toStdString();
    }
    EXPECT_EQ(Words(LineWith(text, QStringLiteral("径向载荷 RA / RB"))),
              (QStringList{QStringLiteral("径向载荷"), QStringLiteral("RA"), QStringLiteral("/"), QStringLiteral("RB"),
                           QString::fromLatin1(c.RA), QString::fromLatin1(c.RB), QStringLiteral("N")}));
    EXPECT_EQ(Words(LineWith(text, QStringLiteral("额定寿命 LhA / LhB"))).mid(4, 2),
              (QStringList{QStringLiteral("48586364"), QStringLiteral("11435949")}));
    EXPECT_EQ(suitetest::PdfPageCount(path), 2);
    const std::vector<suitetest::PdfFont> fonts = suitetest::PdfFonts(path);
    EXPECT_FALSE(fonts.empty());
    for (const suitetest::PdfFont& font : fonts) {
      EXPECT_TRUE(font.embedded) << font.name.toStdString();
      EXPECT_NE(font.type, QStringLiteral("Type 3")) << font.name.toStdString();
    }
    Click("cmdClear");
  }
}

// The diagram is drawn into the page as lines where DrawShaftDiagram draws
// them at the frame's size, and the page holds no picture.
TEST(ReportDocument, TheShaftDiagramIsDrawnIntoThePageAsLines) {
  ShaftSystemState state;
  const report::Document doc = reports::CalculationReport(state, {});
  suiteui::ReportLayout layout;
  const QByteArray pdf = CalculationReportPdf(doc, &layout);
  ASSERT_FALSE(pdf.isEmpty());
  ASSERT_EQ(layout.figures.size(), 1u);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("r.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "the page holds a picture";

  constexpr int dpi = 150;
  const int page = layout.figures[0].page;
  ASSERT_EQ(page, 0);
  const QImage rendered = suitetest::PdfPage(path, dpi);
  ASSERT_FALSE(rendered.isNull());
  const double dots = dpi / 25.4;
  const QRectF mm = layout.figures[0].frameMm;
  const QRectF frame(mm.left() * dots, mm.top() * dots, mm.width() * dots, mm.height() * dots);
  QImage expected(rendered.size(), QImage::Format_ARGB32);
  expected.fill(Qt::transparent);
  {
    QPainter painter(&expected);
    DrawShaftDiagram(painter, frame, Qt::black, 0.25 * dots);
  }
  auto dark = [](QRgb pixel) { return qAlpha(pixel) > 128 && qGray(pixel) < 128; };
  int lines = 0, missing = 0, strayInk = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const bool inFrame = frame.adjusted(-3, -3, 3, 3).contains(x, y);
      const bool wanted = dark(expected.pixel(x, y));
      if (wanted) {
        ++lines;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx)
            near = rendered.valid(x + dx, y + dy) && qGray(rendered.pixel(x + dx, y + dy)) < 160;
        if (!near) ++missing;
      } else if (inFrame && qGray(rendered.pixel(x, y)) < 100) {
        // ink in the frame where the diagram has none within two pixels
        bool near = false;
        for (int dy = -2; dy <= 2 && !near; ++dy)
          for (int dx = -2; dx <= 2 && !near; ++dx)
            near = expected.valid(x + dx, y + dy) && qAlpha(expected.pixel(x + dx, y + dy)) > 0;
        if (!near) ++strayInk;
      }
    }
  }
  EXPECT_GT(lines, 1000);
  EXPECT_LT(missing, lines / 100) << "of " << lines << " diagram pixels";
  EXPECT_LT(strayInk, 50);
}

TEST_F(ReportWindowTest, ASkippedLifeReadsCannotBeComputed) {
  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  TypeCase1();
  // Negative ratings on both bearings pass the checks; a negative base has
  // no life to the power 3.33333333.
  TypeInto("txtBearingA_4", QStringLiteral("-100"));
  TypeInto("txtBearingB_4", QStringLiteral("-100"));
  Click("cmdCompute");
  ASSERT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承:无法计算"));
  const QStringList text = Export(Path("skipped.pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("A轴承:无法计算")));
  EXPECT_TRUE(text.contains(QStringLiteral("B轴承:无法计算")));
  EXPECT_EQ(Words(LineWith(text, QStringLiteral("额定寿命 LhA / LhB"))).mid(4, 2),
            (QStringList{QStringLiteral("无法计算"), QStringLiteral("无法计算")}));
}

TEST_F(ReportWindowTest, BothCommandsFollowSaveResult) {
  QAction* save = Action("mnuSaveResult");
  QAction* pdf = Action("mnuExportPdf");
  QAction* print = Action("mnuPrintReport");
  auto follow = [&](const char* when) {
    EXPECT_EQ(pdf->isEnabled(), save->isEnabled()) << when;
    EXPECT_EQ(print->isEnabled(), save->isEnabled()) << when;
    EXPECT_EQ(save->isEnabled(), Button("cmdSaveResult")->isEnabled()) << when;
  };
  follow("after load");
  EXPECT_FALSE(pdf->isEnabled());
  pdf->trigger();
  print->trigger();
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_TRUE(dialogs.previews.empty());

  TypeCase1();
  Click("cmdCompute");
  follow("after a computation");
  EXPECT_TRUE(pdf->isEnabled());
  TypeInto("txtGear_0", QStringLiteral("81"));  // results no longer current
  follow("after an edit");
  EXPECT_FALSE(pdf->isEnabled());
  pdf->trigger();
  print->trigger();
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_TRUE(dialogs.previews.empty());

  Click("cmdCompute");
  EXPECT_TRUE(pdf->isEnabled());
  Click("cmdClear");
  follow("after clear");
  EXPECT_FALSE(print->isEnabled());
}

TEST_F(ReportWindowTest, AFolderThatCannotBeWrittenGivesTheMessageAndNoFile) {
  TypeCase1();
  TypeInto("txtParameter_0", QString());
  TypeInto("txtParameter_0", QStringLiteral("R-001"));
  Click("cmdCompute");
  const QString path = Path("missing/case1.pdf");
  EXPECT_TRUE(Export(path).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("missing"))) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Critical);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "a temporary file was left";
}

TEST_F(ReportWindowTest, WithoutANumberTheProposedNameIsBearingLife) {
  TypeCase1();
  Click("cmdCompute");
  Box("txtParameter_0")->clear();  // the number may change without making the results stale
  dialogs.saveAnswers = {};
  Action("mnuExportPdf")->trigger();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("轴承寿命.pdf"));
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());  // cancelled: nothing written
}

TEST_F(ReportWindowTest, PrintReportPreviewsTheSameDocument) {
  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  TypeCase1();
  Click("cmdCompute");
  Action("mnuPrintReport")->trigger();
  ASSERT_EQ(dialogs.previews.size(), 1u);
  EXPECT_EQ(dialogs.previews[0].title, QStringLiteral("打印报告"));
  const QString path = Path("preview.pdf");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(dialogs.previews[0].pdf);
  file.close();
  const QStringList printed = Trimmed(suitetest::PdfTextLines(path));
  EXPECT_TRUE(printed.contains(QStringLiteral("A轴承:4859 万小时")));
  EXPECT_EQ(suitetest::PdfPageCount(path), 2);
  EXPECT_TRUE(dialogs.messages.empty());

  dialogs.previewResult = {PrintOutcome::Failed, QStringLiteral("打印机脱机")};
  Action("mnuPrintReport")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("打印失败：打印机脱机"));

  dialogs.previewResult = {PrintOutcome::Cancelled, {}};
  Action("mnuPrintReport")->trigger();
  EXPECT_EQ(dialogs.messages.size(), 1u);  // closing the preview says nothing
}

// The real print system: Qt's preview, its print button and the print
// dialog's OK, the job on the default printer (the CUPS PDF queue).
TEST(TalisetRealPrinter, CalculationReportArrivesAsAPdf) {
  const std::optional<QDir> printer = suitetest::PdfPrinterFolder();
  if (!printer) GTEST_SKIP() << "SUITE_CUPS_PDF_DIR is not set: no PDF printer was set up (scripts/cups-pdf.sh)";
  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  suiteui::QtDialogs dialogs;
  QTemporaryDir folder;
  MainWindow window(dialogs, folder.path());
  ASSERT_TRUE(suitetest::ShowActive(window));
  for (const testing::Entry& e : testing::kCase1) {
    QLineEdit* box = suitetest::Control<QLineEdit>(&window, QString::fromLatin1(e.box));
    box->setText(QString::fromUtf8(e.text));
  }
  QTest::mouseClick(suitetest::Control<QPushButton>(&window, QStringLiteral("cmdCompute")), Qt::LeftButton);
  ASSERT_EQ(suitetest::Control<QLabel>(&window, QStringLiteral("lblResultA"))->text(),
            QStringLiteral("A轴承:4859 万小时"));

  bool previewShown = false, printDialogShown = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(top);
      if (!preview || !preview->isVisible()) continue;
      previewShown = true;
      // Qt's print button opens the print dialog; OK there prints.
      QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
            printDialogShown = true;
            dialog->accept();
            return;
          }
        }
      });
      const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
      for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == print) {
          action->trigger();
          return;
        }
      }
      preview->reject();
      return;
    }
  });
  const QSet<QString> before = suitetest::PdfFiles(*printer);
  suitetest::Control<QAction>(&window, QStringLiteral("mnuPrintReport"))->trigger();
  EXPECT_TRUE(previewShown);
  EXPECT_TRUE(printDialogShown);

  QStringList text;
  const QString file = suitetest::WaitForNewPdf(*printer, before, [&](const QString& path) {
    text = Trimmed(suitetest::PdfTextLines(path));
    return text.contains(QStringLiteral("B轴承:1144 万小时"));
  });
  ASSERT_FALSE(file.isEmpty()) << "no new PDF with the report in " << printer->path().toStdString()
                               << "; last text seen:\n" << text.join(u'\n').toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("A轴承:4859 万小时")));
  EXPECT_EQ(suitetest::PdfPageCount(file), 2);
}

}  // namespace
}  // namespace taliset
