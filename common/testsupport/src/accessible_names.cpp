#include "suitetest/accessible_names.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace suitetest {

namespace {

// A combo box's own line edit and a spin box's line edit are parts of their
// box, not boxes of their own.
bool IsPartOfAnotherBox(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  return parent && (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent));
}

bool IsInputBox(const QWidget* w) {
  if (IsPartOfAnotherBox(w)) return false;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QAbstractSpinBox*>(w))
    return true;
  if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
  if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
  return false;
}

QList<QWidget*> InputBoxes(const QWidget& window) {
  QList<QWidget*> boxes;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (IsInputBox(w)) boxes.append(w);
  return boxes;
}

QString WithoutMnemonic(QString text) {
  // "&&" stands for one ampersand; a single '&' marks the mnemonic.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out.append(text[i]);
  }
  return out;
}

}  // namespace

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return {};
  // On Linux Qt names a drop-down list by the entry it shows and hands its
  // label to the screen reader as the "labelled by" relation (a buddy
  // label, else the title of its group box): that label is what is heard
  // as the list's name, unless the list was given a name of its own.
  if (qobject_cast<QComboBox*>(widget) && widget->accessibleName().isEmpty()) {
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty() && labels.front().first) return labels.front().first->text(QAccessible::Name);
  }
  return iface->text(QAccessible::Name);
}

QString LabelOf(const QWidget& window, const QWidget* box) {
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() == box) return WithoutMnemonic(label->text());
  return {};
}

QStringList InputsNotNamedByTheirLabels(const QWidget& window, const std::map<QString, QString>& ownNames) {
  QStringList faults;
  for (QWidget* box : InputBoxes(window)) {
    const auto own = ownNames.find(box->objectName());
    const QString label = own != ownNames.end() ? own->second : LabelOf(window, box);
    const QString heard = AccessibleName(box);
    if (label.isNull() || heard != label)
      faults << QStringLiteral("%1: heard «%2», label «%3»")
                    .arg(box->objectName(), heard, label.isNull() ? QStringLiteral("(none)") : label);
  }
  return faults;
}

int InputBoxCount(const QWidget& window) { return static_cast<int>(InputBoxes(window).size()); }

}  // namespace suitetest
