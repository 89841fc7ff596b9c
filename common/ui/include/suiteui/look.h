// Small helpers every window of the suite shares: Song typeface, twips,
// UTF-8 texts, and the user's number locale.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace suiteui {

// 宋体 where it exists, otherwise an installed serif CJK face.
QFont SongFont(double pointSize);

// Twips (1/1440 inch) to device-independent pixels for the primary screen.
int Twips(int twips);

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string U8(const QString& text) { return text.toUtf8().toStdString(); }

// Takes the decimal and thousands separators of the toolkit's default
// locale into the number rules.  Call at start-up and after QLocale::setDefault.
void UseToolkitNumberLocale();

}  // namespace suiteui
