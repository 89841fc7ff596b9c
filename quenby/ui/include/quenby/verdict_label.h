// A verdict sentence in a box of fixed size.  The label holds the sentence
// exactly as written (what text() gives, what a screen reader reads, what a
// copy takes); only its layout keeps every number with its unit: lines
// break at the blanks and at the edges of the Chinese text, never inside a
// number, a unit, or between a number and the unit after it.
#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

namespace quenby {

class VerdictLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The sentence's lines as the label lays them out at its present width.
  QStringList Lines() const;
  // The height the sentence needs at `width` (margins included).
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the sentence out in lines of `width`; returns the height used.
  int LayOut(QTextLayout& layout, int width) const;
  int TextWidth(int width) const { return width - 2 * margin(); }
};

}  // namespace quenby
