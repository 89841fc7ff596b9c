#include "suiteui/grounds.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace suiteui {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Relative luminance of an sRGB colour (0 black .. 1 white).
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

QPalette::ColorRole TextRoleOn(QPalette::ColorRole ground) {
  switch (ground) {
    case QPalette::Window: return QPalette::WindowText;
    case QPalette::Base:
    case QPalette::AlternateBase: return QPalette::Text;
    case QPalette::Button: return QPalette::ButtonText;
    case QPalette::ToolTipBase: return QPalette::ToolTipText;
    case QPalette::Highlight: return QPalette::HighlightedText;
    default: return QPalette::NoRole;
  }
}

void SetFixedGround(QWidget* widget, QPalette::ColorRole ground, const QColor& colour, const QColor& text) {
  QPalette palette = widget->palette();
  const QPalette::ColorRole textRole = TextRoleOn(ground);
  for (QPalette::ColorGroup group : kGroups) {
    palette.setColor(group, ground, colour);
    if (textRole == QPalette::NoRole) continue;
    const QColor& ink = group == QPalette::Disabled ? kGroundDisabledText : text;
    palette.setColor(group, textRole, ink);
    if (textRole == QPalette::Text) {
      QColor placeholder = ink;
      placeholder.setAlpha(128);
      palette.setColor(group, QPalette::PlaceholderText, placeholder);
    }
  }
  widget->setPalette(palette);
}

void SetDesktopGround(QWidget* widget, QPalette::ColorRole ground) {
  const QPalette desktop = QApplication::palette(widget);
  QPalette palette = widget->palette();
  const QPalette::ColorRole textRole = TextRoleOn(ground);
  for (QPalette::ColorGroup group : kGroups) {
    // A system colour is one colour, whatever the state of the control.
    palette.setColor(group, ground, desktop.color(QPalette::Active, ground));
    if (textRole == QPalette::NoRole) continue;
    palette.setColor(group, textRole, desktop.color(group, textRole));
    if (textRole == QPalette::Text)
      palette.setColor(group, QPalette::PlaceholderText, desktop.color(group, QPalette::PlaceholderText));
  }
  widget->setPalette(palette);
}

void SetDesktopText(QWidget* widget, QPalette::ColorRole colour) {
  QPalette palette = widget->palette();
  const QColor text = QApplication::palette(widget).color(QPalette::Active, colour);
  for (QPalette::ColorGroup group : kGroups) palette.setColor(group, QPalette::WindowText, text);
  widget->setPalette(palette);
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& ground, const QColor& preferred) {
  return Contrast(ground, preferred) >= 3.0 ? preferred : kGroundText;
}

}  // namespace suiteui
