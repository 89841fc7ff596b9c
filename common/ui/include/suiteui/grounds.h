// Grounds and the text on them, for every window of the suite.
//
// A ground the program fixes (light cyan and light green boxes, grey lists,
// a yellow result) looks the same on every desktop, so the text on it is
// fixed too: dark, in every colour group, or a light desktop theme's text
// colour would stay light on a light ground under a dark theme.  A ground
// that is a system colour takes the desktop's colour and the desktop's text
// with it, which the theme keeps readable.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace suiteui {

// The text on a fixed ground, and its disabled form: a dark grey that still
// reads on the lightest and the greyest grounds and tells a disabled box
// from an enabled one.
inline const QColor kGroundText(0, 0, 0);
inline const QColor kGroundDisabledText(90, 90, 90);

// The text role drawn on `ground`: WindowText on Window, Text on Base and
// AlternateBase, ButtonText on Button, ToolTipText on ToolTipBase,
// HighlightedText on Highlight; NoRole for a role that carries no text.
QPalette::ColorRole TextRoleOn(QPalette::ColorRole ground);

// `colour` as the widget's `ground` in the active, inactive and disabled
// groups, and on it `text` (active, inactive) and kGroundDisabledText
// (disabled); on a box's ground its placeholder text too.  Children that
// set nothing of their own take both with the ground.
void SetFixedGround(QWidget* widget, QPalette::ColorRole ground, const QColor& colour,
                    const QColor& text = kGroundText);

// A system colour as the ground: the desktop's colour for `ground` (of the
// active group, in every group: one colour, as a system colour is) and the
// desktop's text of each group on it (the theme in force; QApplication's
// palette for the widget).
void SetDesktopGround(QWidget* widget, QPalette::ColorRole ground);

// The text on the widget's window ground in the desktop's colour of
// `colour` (its highlight, say), in every colour group.
void SetDesktopText(QWidget* widget, QPalette::ColorRole colour);

// The contrast ratio of two colours by their relative luminance (sRGB), from
// 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// `preferred` where it stands out from `ground` by 3:1 or more, else the
// fixed dark text: for a system colour written as text on a fixed ground.
QColor ReadableOn(const QColor& ground, const QColor& preferred);

}  // namespace suiteui
