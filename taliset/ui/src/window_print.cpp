#include "talisetui/window_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "box_colours.h"
#include "suiteui/dialogs.h"
#include "suiteui/grounds.h"
#include "talisetui/key_box.h"
#include "talisetui/shaft_diagram.h"

namespace taliset {

namespace {

const QColor kWhite(255, 255, 255);

// A ground of the look: white with dark text when printable; otherwise the
// desktop's ground and text (the system colours "border grey" for windows
// and frames, "window colour" for text areas).  A required quantity keeps
// its highlight on either, on white only where the highlight reads there.
void Ground(QWidget* w, QPalette::ColorRole role, bool printable) {
  const bool marked = role == QPalette::Window && IsMarkedRequired(w);
  if (printable) {
    const QColor text = marked ? suiteui::ReadableOn(kWhite, w->palette().color(QPalette::Highlight))
                               : suiteui::kGroundText;
    suiteui::SetFixedGround(w, role, kWhite, text);
  } else {
    suiteui::SetDesktopGround(w, role);
    if (marked) MarkRequired(w);
  }
}

// One look for the main window's client area: the window, frames, labels,
// options, check boxes and the diagram on one ground; each box and list by
// kind.  The tool windows are windows of their own and keep their look.
void ApplyLook(QMainWindow& window, bool printable) {
  Ground(&window, QPalette::Window, printable);
  window.setAutoFillBackground(true);
  // The menus keep the desktop's look (and their text on it).
  if (QWidget* menus = window.menuWidget()) suiteui::SetDesktopGround(menus, QPalette::Window);
  if (QWidget* client = window.centralWidget()) {
    Ground(client, QPalette::Window, printable);
    client->setAutoFillBackground(true);
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window) continue;
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      if (qobject_cast<QComboBox*>(box->parentWidget())) continue;  // a list's own edit
      if (printable || box->objectName() == QLatin1String("txtWeight"))
        Ground(box, QPalette::Base, printable);
      else
        suiteui::SetFixedGround(box, QPalette::Base, qobject_cast<KeyBox*>(box) ? kLightCyan : kLightGreen);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      Ground(list, QPalette::Base, printable);
      Ground(list, QPalette::Button, printable);
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      Ground(w, QPalette::Window, printable);
      Ground(w, QPalette::Base, printable);  // the round or square mark, empty when not chosen
    } else if (qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<ShaftDiagram*>(w)) {
      Ground(w, QPalette::Window, printable);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setVisible(!printable);
    }
  }
}

}  // namespace

void ApplyPrintableLook(QMainWindow& window) { ApplyLook(window, true); }

void ApplyWorkingLook(QMainWindow& window) { ApplyLook(window, false); }

void PrintMainWindow(suiteui::DialogSeam& dialogs, QMainWindow& window) {
  const QString title = ProgramTitle();
  ApplyPrintableLook(window);
  const suiteui::MessageAnswer answer =
      dialogs.Message(&window, {title, QStringLiteral("确定要打印当前窗口?"), suiteui::MessageIcon::Information,
                                suiteui::MessageButtons::OkCancel});
  suiteui::PrintResult result;
  if (answer == suiteui::MessageAnswer::Ok && window.centralWidget()) {
    QWidget& client = *window.centralWidget();
    result = dialogs.PrintWidget(&window, client);
    if (result.outcome == suiteui::PrintOutcome::NoPrinter) {
      suiteui::OfferPdfInstead(dialogs, &window, title, [&](QPrinter& printer, QString* error) {
        return suiteui::PaintWidgetPage(printer, client, error);
      });
    }
  }
  ApplyWorkingLook(window);
  suiteui::ReportPrintFailure(dialogs, &window, title, result);
}

}  // namespace taliset
