// The three key boxes of the main window (record number and the two bearing
// models).  Their texts end up in fixed-width GBK fields of the record files,
// so the boxes count GBK bytes, refuse what GBK cannot hold, and show their
// text in upper case once the focus leaves them.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace taliset {

// True when every character of `text` has a GBK code.
bool GbkCanHold(const QString& text);

// The upper-case form of `text` by the records' key rule (FoldKey): one
// character for one character; a character whose capital GBK cannot hold,
// or holds in a different number of bytes (such as the pinyin ü), stays as
// it is, so the text keeps its width.
QString UpperKeepingWidth(const QString& text);

// Accepts texts of at most `maxBytes` GBK bytes made only of characters that
// GBK can hold; anything else is refused as it is typed.
class GbkFieldValidator : public QValidator {
  Q_OBJECT

 public:
  GbkFieldValidator(int maxBytes, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

// A text box that tells when the keyboard focus leaves it and when Enter is
// pressed in it.  Enter starts a look-up and is consumed: it produces no
// character and goes no further (no default button, no parent widget).
class KeyBox : public QLineEdit {
  Q_OBJECT

 public:
  KeyBox(int maxBytes, QWidget* parent = nullptr);

 signals:
  void left(KeyBox* box);
  void enterPressed();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace taliset
