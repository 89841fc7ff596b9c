#include "talisetui/window_print.h"

#include <QApplication>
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
#include "talisetui/shaft_diagram.h"

namespace taliset {

namespace {

const QColor kWhite(255, 255, 255);

// The desktop's colours standing in for the system colours of the look:
// the ground of windows and frames ("border grey") and the ground of text
// areas ("window colour").
QColor BorderGrey() { return QApplication::palette().color(QPalette::Window); }
QColor WindowColour() { return QApplication::palette().color(QPalette::Base); }

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

bool IsKeyBox(const QLineEdit* box) {
  const QString name = box->objectName();
  return name == QLatin1String("txtParameter_0") || name == QLatin1String("txtBearingA_0") ||
         name == QLatin1String("txtBearingB_0");
}

// One look for the whole client area: `ground` behind the window, frames,
// labels, options, check boxes and the diagram; each box and list by kind.
void ApplyLook(QMainWindow& window, const QColor& ground, bool printable) {
  QWidget* client = window.centralWidget();
  SetRole(&window, QPalette::Window, ground);
  window.setAutoFillBackground(true);
  if (client) {
    SetRole(client, QPalette::Window, ground);
    client->setAutoFillBackground(true);
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
      if (qobject_cast<QComboBox*>(box->parentWidget())) continue;  // a list's own edit
      const QColor colour = printable                                      ? kWhite
                            : IsKeyBox(box)                                ? kLightCyan
                            : box->objectName() == QLatin1String("txtWeight") ? WindowColour()
                                                                           : kLightGreen;
      SetRole(box, QPalette::Base, colour);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      const QColor colour = printable ? kWhite : WindowColour();
      SetRole(list, QPalette::Base, colour);
      SetRole(list, QPalette::Button, printable ? kWhite : BorderGrey());
    } else if (qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
               qobject_cast<QCheckBox*>(w) || qobject_cast<ShaftDiagram*>(w)) {
      SetRole(w, QPalette::Window, ground);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setVisible(!printable);
    }
  }
}

}  // namespace

void ApplyPrintableLook(QMainWindow& window) { ApplyLook(window, kWhite, true); }

void ApplyWorkingLook(QMainWindow& window) { ApplyLook(window, BorderGrey(), false); }

void PrintMainWindow(suiteui::DialogSeam& dialogs, QMainWindow& window) {
  const QString title = QStringLiteral("Taliset");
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
