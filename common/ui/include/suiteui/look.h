// Small helpers every window of the suite shares: Song typeface, twips,
// UTF-8 texts, the user's number conventions and the application set-up.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

#include "numtext/numtext.h"

class QApplication;
class QCoreApplication;
class QWidget;

namespace suiteui {

// 宋体 where it exists, otherwise an installed serif CJK face.
QFont SongFont(double pointSize);

// The same Song face, but where no real Song face is installed, letters and
// digits come from a Latin serif face ahead of the CJK fallback.  For texts
// that are mostly Latin: the CJK collection is not opened for them (a start
// faster by its loading), and printed to PDF their digits keep their
// character codes (the CJK fallback's substituted digit glyphs carry none).
QFont SongFontLatinFirst(double pointSize);

// The face of printed and PDF reports: Latin letters and digits from a
// Latin serif face, Chinese from a Ming (Song-style) face.  Both keep every
// character's code in a PDF, so its text layer reads back exactly as printed
// (a CJK collection face names some ideographs by their radical twins, and
// its digits after Latin letters by nothing).
QFont ReportFont(double pointSize);

// `font` as it goes to a printer or a PDF file: the report faces at the
// same size, weight and slant, so that what is printed can be searched for.
QFont PrintFace(const QFont& font);

// Twips (1/1440 inch) to device-independent pixels for the primary screen.
int Twips(int twips);

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string U8(const QString& text) { return text.toUtf8().toStdString(); }

// The decimal and thousands separators of the user's locale (the toolkit's
// default locale), for texts the user reads and numbers the user types.
numtext::NumberLocale UserNumberLocale();

// A result that the inputs on screen no longer give stays readable, struck
// through and slanted, with a note saying so as its tip and its description
// for assistive technology, until the next computation shows a current one;
// `current` false marks the widget, true shows it plainly again.
void ShowAsCurrent(QWidget& widget, bool current);
bool ShownAsCurrent(const QWidget& widget);

// Loads Qt's own Chinese texts (确定, 取消, 复制 ...); false when the
// translation is not installed.
bool InstallChineseTranslation(QCoreApplication& app);

// The interface font: where the desktop names only a generic face ("Sans
// Serif"), a real Latin face named outright; and fontconfig told that the
// texts are Simplified Chinese, so that Chinese characters come from the
// Simplified Chinese face even under a C or English locale (not with the
// Japanese glyph forms).  Call before the first font is used.
void UseChineseInterfaceFont(QApplication& app);

// What every program does before its first window: Qt's Chinese texts, the
// interface font, the desktop file name (so the desktop matches windows to
// the menu entry), the style, and the program's icon from the resource
// ":/icons/<program>.svg" once the first window is on screen.
void PrepareApplication(QApplication& app, const QString& program);

}  // namespace suiteui
