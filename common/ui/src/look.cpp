#include "suiteui/look.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "numtext/numtext.h"

namespace suiteui {

QFont SongFont(double pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("serif")});
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(pointSize);
  return font;
}

int Twips(int twips) {
  double dpi = 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchY();
  return qRound(twips * dpi / 1440.0);
}

void UseToolkitNumberLocale() {
  const QLocale locale;
  numtext::SetCurrentNumberLocale({U8(locale.decimalPoint()), U8(locale.groupSeparator())});
}

}  // namespace suiteui
