// Not a test: the modified-life window on the main window's reference shaft
// with both bearings filled in, a three-condition duty cycle computed and
// the pointer on the curve, saved as a picture (for docs/screenshots).
//   taliset_life_show <picture.png> [--dark]
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suiteui/look.h"
#include "tools/modified_life_window.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: taliset_life_show <picture.png> [--dark]\n");
    return 2;
  }
  QApplication app(argc, argv);
  suiteui::InstallChineseTranslation(app);
  suiteui::UseChineseInterfaceFont(app);
  std::optional<suitetest::DarkDesktop> dark;
  if (argc > 2 && std::strcmp(argv[2], "--dark") == 0) dark.emplace();

  taliset::ShaftInputs shaft;
  shaft.txtParameter = {"R-1", "10", "1000", "300", "180"};
  shaft.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  shaft.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  shaft.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  suitetest::ScriptedDialogs dialogs;
  taliset::tools::ModifiedLifeWindow window(dialogs, [&shaft] { return shaft; });
  using taliset::lifemodel::Field;
  auto& m = window.Model();
  const char* d[2] = {"50", "60"};
  const char* D[2] = {"90", "110"};
  const char* C0[2] = {"120", "150"};
  for (int b = 0; b < 2; ++b) {
    m.TypeText({Field::Bore, b}, d[b]);
    m.TypeText({Field::Outside, b}, D[b]);
    m.TypeText({Field::C0, b}, C0[b]);
  }
  m.TypeText({Field::Nu, 0}, "12");
  m.ChooseViscosityFromGrades(1, true);
  m.TypeText({Field::Nu40, 1}, "68");
  m.TypeText({Field::Nu100, 1}, "8.5");
  m.TypeText({Field::Temperature, 1}, "70");
  m.ChooseCleanliness(1, 4);
  m.TypeText({Field::RequiredLife}, "50000000");
  m.Paste(0, 0, "10\t1000\t50\n20\t1000\t30\n5\t500\t20\n");
  m.TypeText({Field::CurveFrom}, "300");
  m.TypeText({Field::CurveTo}, "2000");
  m.Compute();
  window.show();
  window.adjustSize();
  QTimer::singleShot(300, [&] {
    // The pointer over the curve's middle.
    QWidget* curve = window.findChild<QWidget*>(QStringLiteral("picCurve"));
    const QPointF at(curve->width() * 0.55, curve->height() * 0.5);
    QMouseEvent move(QEvent::MouseMove, at, curve->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(curve, &move);
    QApplication::processEvents();
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    QApplication::exit(saved ? 0 : 1);
  });
  return app.exec();
}
