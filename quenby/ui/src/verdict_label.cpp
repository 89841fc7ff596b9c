#include "quenby/verdict_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

#include "quenby/drive_shaft.h"
#include "suiteui/look.h"

namespace quenby {

int VerdictLabel::LayOut(QTextLayout& layout, int width) const {
  // The layout works on the display form: joiners inside the ASCII runs and
  // no-break spaces before units leave line breaking only the places where
  // the sentence may part.
  layout.setText(suiteui::Q(VerdictDisplayText(suiteui::U8(text()))));
  layout.setFont(font());
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(TextWidth(width));
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(y));
}

QStringList VerdictLabel::Lines() const {
  QTextLayout layout;
  LayOut(layout, contentsRect().width());
  const QString display = layout.text();
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    lines << suiteui::Q(VerdictFromDisplayText(suiteui::U8(display.mid(line.textStart(), line.textLength()))));
  }
  return lines;
}

int VerdictLabel::heightForWidth(int width) const {
  QTextLayout layout;
  const QMargins frame = contentsMargins();
  return LayOut(layout, width - frame.left() - frame.right()) + 2 * margin() + frame.top() + frame.bottom();
}

void VerdictLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QTextLayout layout;
  const QRect area = contentsRect();
  LayOut(layout, area.width());
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  layout.draw(&painter, area.topLeft() + QPoint(margin(), margin()));
}

}  // namespace quenby
