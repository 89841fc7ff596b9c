#include "suiteui/look.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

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

QFont SongFontLatinFirst(double pointSize) {
  QFont font = SongFont(pointSize);
  QStringList families = font.families();
  qsizetype fallback = 0;
  while (fallback < families.size() && !families[fallback].startsWith(QStringLiteral("Noto"))) ++fallback;
  families.insert(fallback, QStringLiteral("DejaVu Serif"));
  font.setFamilies(families);
  return font;
}

int Twips(int twips) {
  double dpi = 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchY();
  return qRound(twips * dpi / 1440.0);
}

numtext::NumberLocale UserNumberLocale() {
  const QLocale locale;
  return {U8(locale.decimalPoint()), U8(locale.groupSeparator())};
}

bool InstallChineseTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void PrepareApplication(QApplication& app, const QString& program) {
  InstallChineseTranslation(app);
  QGuiApplication::setDesktopFileName(program);
  // The icon is a scalable picture that the window system wants in several
  // pixel sizes; drawing them takes about a tenth of a start.  It is set as
  // soon as the event loop runs, so the first window appears without waiting
  // for it; windows without an icon of their own take it up then.
  const QString icon = QStringLiteral(":/icons/%1.svg").arg(program);
  QTimer::singleShot(0, &app, [icon] {
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  });
}

}  // namespace suiteui
