#include "talisetui/key_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "numtext/gbk.h"
#include "records/record_files.h"
#include "suiteui/look.h"

namespace taliset {

bool GbkCanHold(const QString& text) {
  const std::string utf8 = suiteui::U8(text);
  return numtext::GbkToUtf8(numtext::Utf8ToGbk(utf8)) == utf8;
}

QString UpperKeepingWidth(const QString& text) { return suiteui::Q(records::FoldKey(suiteui::U8(text))); }

GbkFieldValidator::GbkFieldValidator(int maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State GbkFieldValidator::validate(QString& input, int&) const {
  if (!GbkCanHold(input)) return Invalid;
  if (numtext::GbkWidth(suiteui::U8(input)) > static_cast<std::size_t>(maxBytes_)) return Invalid;
  return Acceptable;
}

KeyBox::KeyBox(int maxBytes, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(maxBytes);  // never more characters than bytes
  setValidator(new GbkFieldValidator(maxBytes, this));
}

void KeyBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another application or a pop-up menu taking the keyboard does not move
  // the focus to another control of the window.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  emit left(this);
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace taliset
