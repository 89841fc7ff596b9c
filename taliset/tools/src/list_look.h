// The look the tool windows share: the grey of their lists and the face in
// which their space-padded lines stay in columns.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "suiteui/look.h"

namespace taliset::tools {

inline const QColor kListGrey(192, 192, 192);

// The lists' lines are columns of characters: a face in which a Chinese
// character is exactly two Latin ones wide keeps them aligned.
inline QFont LineFont() {
  QFont font = suiteui::SongFont(9.75);
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("宋体"),
                    QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

// One colour for a role in every state of the widget (active, inactive and
// disabled look the same).
inline void Paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) palette.setColor(group, role, colour);
  w->setPalette(palette);
}

}  // namespace taliset::tools
