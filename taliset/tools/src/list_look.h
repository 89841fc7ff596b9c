// What the tool windows share: their buttons and the face in which their
// space-padded lines stay in columns.  Their grounds and the title of their
// messages are taliset's (tools/look.h); fixed grounds are set with
// suiteui::SetFixedGround, which gives them dark text whatever the desktop's
// theme.
#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "suiteui/grounds.h"
#include "suiteui/look.h"
#include "tools/look.h"

namespace taliset::tools {

// A tool window's frame: a window of its own with a title, system menu,
// minimise and close buttons (no maximise: its layout is fixed), in the
// tool windows' Song face.
inline void SetUpToolWindow(QWidget& window, const QString& name, const QString& title) {
  window.setObjectName(name);
  window.setWindowTitle(title);
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setFont(suiteui::SongFont(10.5));
}

// A command button at least `widthTwips` wide; Enter presses it when it has
// the focus.
inline QPushButton* ToolButton(const QString& caption, const QString& name, int widthTwips, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(true);
  button->setMinimumSize(suiteui::Twips(widthTwips), suiteui::Twips(375));
  return button;
}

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

}  // namespace taliset::tools
