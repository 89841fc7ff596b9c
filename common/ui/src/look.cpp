#include "suiteui/look.h"
#include "suiteui/settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace suiteui {

namespace {

// Font faces are named once, to faces that are installed.  A family that is
// not installed makes the toolkit ask fontconfig for a sorted list of
// substitutes, a few milliseconds each time, and a face that lacks the
// Chinese characters makes it search again for one that has them.

const QStringList& InstalledFamilies() {
  static const QStringList families = QFontDatabase::families();
  return families;
}

QString FirstInstalled(std::initializer_list<const char16_t*> candidates) {
  for (const char16_t* candidate : candidates) {
    const QString family = QString::fromUtf16(candidate);
    if (InstalledFamilies().contains(family)) return family;
  }
  return {};
}

// Simplified Chinese sans faces, the common ones first.
QString ChineseSans() {
  return FirstInstalled({u"Noto Sans CJK SC", u"Source Han Sans SC", u"Source Han Sans CN",
                         u"WenQuanYi Micro Hei", u"WenQuanYi Zen Hei", u"Droid Sans Fallback"});
}

// 宋体 under one of its names, where installed; empty otherwise.
const QString& RealSong() {
  static const QString family = FirstInstalled({u"SimSun", u"宋体", u"NSimSun"});
  return family;
}

// The real Song face, otherwise a Song-style (serif) Simplified Chinese
// face, otherwise a sans one; empty when none exists.
const QString& SongFamily() {
  static const QString family = [] {
    if (!RealSong().isEmpty()) return RealSong();
    QString song = FirstInstalled({u"Noto Serif CJK SC", u"Source Han Serif SC", u"Source Han Serif CN", u"AR PL UMing CN"});
    return song.isEmpty() ? ChineseSans() : song;
  }();
  return family;
}

}  // namespace

QFont SongFont(double pointSize) {
  QFont font;
  if (!SongFamily().isEmpty()) {
    font.setFamilies({SongFamily()});
  } else {  // no Chinese face known by name: let the toolkit search
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                      QStringLiteral("serif")});
  }
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(pointSize);
  return font;
}

QFont SongFontLatinFirst(double pointSize) {
  QFont font = SongFont(pointSize);
  if (!RealSong().isEmpty()) return font;
  static const QString latin = FirstInstalled({u"DejaVu Serif", u"Liberation Serif", u"Noto Serif", u"FreeSerif"});
  if (!latin.isEmpty()) font.setFamilies(QStringList{latin} + font.families());
  return font;
}

QFont ReportFont(double pointSize) {
  QFont font = SongFontLatinFirst(pointSize);
  static const QString latin = FirstInstalled({u"DejaVu Serif", u"Liberation Serif", u"Noto Serif", u"FreeSerif"});
  static const QString ming = FirstInstalled({u"AR PL UMing CN", u"AR PL SungtiL GB"});
  QStringList families = font.families();
  if (!ming.isEmpty()) families.prepend(ming);
  if (!latin.isEmpty()) {
    families.removeAll(latin);
    families.prepend(latin);
  }
  font.setFamilies(families);
  return font;
}

QFont PrintFace(const QFont& font) {
  QFont face = ReportFont(font.pointSizeF() > 0 ? font.pointSizeF() : 12);
  face.setWeight(font.weight());
  face.setItalic(font.italic());
  face.setUnderline(font.underline());
  return face;
}

void UseChineseInterfaceFont(QApplication& /*app*/) {
  // Texts are Simplified Chinese: where the interface face lacks a
  // character, fontconfig is to offer the Simplified Chinese faces first
  // (by default it goes by the locale, and under an English or C locale
  // the Japanese glyph forms come first).  Before the font database loads.
  if (qEnvironmentVariableIsEmpty("FC_LANG")) qputenv("FC_LANG", "zh-cn");
  QFont font = QApplication::font();
  const QString desktop = font.family();
  // A desktop without settings of its own names a generic face ("Sans
  // Serif"): the toolkit lists it among the families, but looks it up
  // through fontconfig again for every script it meets.  A real face is
  // named instead; the Chinese one is found once, at the first Chinese
  // character.
  static const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace"),
                                      QStringLiteral("sans-serif"), QStringLiteral("sans"), QStringLiteral("serif")};
  if (!generic.contains(desktop, Qt::CaseInsensitive) && InstalledFamilies().contains(desktop)) return;
  const QString latin = FirstInstalled({u"DejaVu Sans", u"Liberation Sans", u"Noto Sans", u"FreeSans"});
  if (latin.isEmpty()) return;
  font.setFamilies({latin});
  QApplication::setFont(font);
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

void ShowAsCurrent(QWidget& widget, bool current) {
  static const QString note = QStringLiteral("划掉的值不属于当前的输入，须重新计算");
  QFont font = widget.font();  // keeps the face and size the widget was given
  if (font.strikeOut() == !current) return;
  // The line alone is faint across Chinese text: slanted as well.
  font.setStrikeOut(!current);
  font.setItalic(!current);
  widget.setFont(font);
  // Said in words for the pointer and for a screen reader, without taking
  // the place of a tip or description the widget has of its own.
  if (!current && widget.toolTip().isEmpty()) widget.setToolTip(note);
  if (current && widget.toolTip() == note) widget.setToolTip({});
  if (!current && widget.accessibleDescription().isEmpty()) widget.setAccessibleDescription(note);
  if (current && widget.accessibleDescription() == note) widget.setAccessibleDescription({});
}

bool ShownAsCurrent(const QWidget& widget) { return !widget.font().strikeOut(); }

bool InstallChineseTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

namespace {

// An icon read from its files only when it is first drawn.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("deferred"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  const QIcon& Icon() {
    if (!icon_) icon_ = std::make_shared<QIcon>(make_());
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::shared_ptr<QIcon> icon_;
};

// Every menu bar builds an overflow button at once, and the style reads its
// arrow from image files; the first image read without a known format loads
// every image plug-in of the toolkit, a noticeable part of a start, for a
// button that shows only when the menus do not fit.  The arrow is read when
// it is first drawn instead.
class SuiteStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
      QPointer<QStyle> base(baseStyle());
      return QIcon(new DeferredIconEngine([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

// Sets the program's icon once the first window has been shown and drawn.
// The icon is a scalable picture that the window system wants in several
// pixel sizes; reading and drawing it takes a good part of a start, which
// the first window need not wait for.  Windows without an icon of their own
// take it up then.
class IconAfterFirstFrame : public QObject {
 public:
  IconAfterFirstFrame(QApplication& app, QString icon) : QObject(&app), icon_(std::move(icon)) {
    app.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (QFile::exists(icon_)) QApplication::setWindowIcon(QIcon(icon_));
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QString icon_;
};

}  // namespace

void PrepareApplication(QApplication& app, const QString& program) {
  InstallChineseTranslation(app);
  QApplication::setStyle(new SuiteStyle(QApplication::style()->name()));
  UseChineseInterfaceFont(app);  // before any text is measured
  QGuiApplication::setDesktopFileName(program);
  // What the program remembers between runs (QSettings).
  QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
  QCoreApplication::setApplicationName(program);
  new IconAfterFirstFrame(app, QStringLiteral(":/icons/%1.svg").arg(program));
}

}  // namespace suiteui
