#include "suiteui/look.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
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
  const QString icon = QStringLiteral(":/icons/%1.svg").arg(program);
  if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
}

}  // namespace suiteui
