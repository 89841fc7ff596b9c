#include "suitetest/dark_desktop.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

#include "suiteui/grounds.h"

namespace suitetest {

QPalette DarkDesktop::Palette() {
  const QColor window(49, 54, 59), view(35, 38, 41), text(239, 240, 241), disabledText(98, 108, 118);
  QPalette p;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor ink = disabled ? disabledText : text;
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, ink);
    p.setColor(group, QPalette::Base, disabled ? window : view);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, ink);
    p.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, ink);
    p.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
    p.setColor(group, QPalette::Light, QColor(64, 70, 76));
    p.setColor(group, QPalette::Midlight, QColor(54, 59, 64));
    p.setColor(group, QPalette::Mid, QColor(39, 43, 47));
    p.setColor(group, QPalette::Dark, QColor(24, 27, 29));
    p.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(group, QPalette::Highlight, disabled ? QColor(65, 72, 78) : QColor(61, 174, 233));
    p.setColor(group, QPalette::HighlightedText, disabled ? QColor(37, 41, 44) : text);
    p.setColor(group, QPalette::ToolTipBase, window);
    p.setColor(group, QPalette::ToolTipText, text);
    p.setColor(group, QPalette::Link, QColor(41, 128, 185));
    p.setColor(group, QPalette::LinkVisited, QColor(127, 140, 141));
  }
  return p;
}

DarkDesktop::DarkDesktop() : saved_(QApplication::palette()) { QApplication::setPalette(Palette()); }

DarkDesktop::~DarkDesktop() { QApplication::setPalette(saved_); }

GroundAndInk ReadArea(const QImage& picture, const QRect& area) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect inside = area.intersected(image.rect());
  QHash<QRgb, int> count;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++count[image.pixel(x, y)];
  GroundAndInk read;
  int most = 0;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > most) std::tie(most, read.ground) = std::pair(it.value(), QColor(it.key()));
  read.ink = read.ground;
  for (auto it = count.cbegin(); it != count.cend(); ++it) {
    const double contrast = suiteui::Contrast(read.ground, QColor(it.key()));
    if (contrast > read.contrast) std::tie(read.contrast, read.ink) = std::pair(contrast, QColor(it.key()));
  }
  return read;
}

GroundAndInk ReadWidget(QWidget& widget, int inset) {
  const QImage shot = widget.grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  const QRect area = widget.rect().adjusted(inset, inset, -inset, -inset);
  return ReadArea(shot, QRect((area.topLeft() * ratio), (area.size() * ratio)));
}

namespace {

struct Pair {
  QPalette::ColorRole ground, text;
};

// The ground and the text role a control draws its text with; none for a
// control that shows no text.
std::vector<Pair> TextPairs(const QWidget& w) {
  if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
      qobject_cast<const QAbstractScrollArea*>(&w))
    return {{QPalette::Base, QPalette::Text}};
  if (qobject_cast<const QComboBox*>(&w)) return {{QPalette::Button, QPalette::ButtonText}};
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))
    return {{QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text}};  // caption, mark
  if (qobject_cast<const QMenuBar*>(&w)) return {{QPalette::Window, QPalette::ButtonText}};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
    return button->text().isEmpty() ? std::vector<Pair>{} : std::vector<Pair>{{QPalette::Button, QPalette::ButtonText}};
  if (const auto* label = qobject_cast<const QLabel*>(&w))
    return label->text().isEmpty() ? std::vector<Pair>{} : std::vector<Pair>{{w.backgroundRole(), w.foregroundRole()}};
  if (const auto* frame = qobject_cast<const QGroupBox*>(&w))
    return frame->title().isEmpty() ? std::vector<Pair>{} : std::vector<Pair>{{QPalette::Window, QPalette::WindowText}};
  const QByteArray kind = w.metaObject()->className();
  if (kind == "QWidget" || kind == "QFrame") return {};  // containers
  return {{w.backgroundRole(), w.foregroundRole()}};
}

std::string Rgb(const QColor& c) {
  return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

}  // namespace

std::vector<std::string> UnreadableTexts(const QWidget& window, double least) {
  std::vector<std::string> faults;
  std::vector<const QWidget*> widgets = {&window};
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (w->window() == window.window()) widgets.push_back(w);
  const struct {
    QPalette::ColorGroup group;
    const char* name;
  } groups[] = {{QPalette::Active, "active"}, {QPalette::Inactive, "inactive"}, {QPalette::Disabled, "disabled"}};
  for (const QWidget* w : widgets) {
    const QPalette desktop = QApplication::palette(w);
    for (const Pair& pair : TextPairs(*w)) {
      for (const auto& g : groups) {
        const QColor ground = w->palette().color(g.group, pair.ground);
        const QColor text = w->palette().color(g.group, pair.text);
        double needed = least;
        if (g.group == QPalette::Disabled) {
          const bool desktops = ground == desktop.color(QPalette::Disabled, pair.ground) ||
                                ground == desktop.color(QPalette::Active, pair.ground);
          if (desktops) continue;  // the desktop's own ground and disabled text
          needed = 3.0;
        }
        const double contrast = suiteui::Contrast(ground, text);
        if (contrast < needed)
          faults.push_back(w->objectName().toStdString() + " (" + w->metaObject()->className() + ") " + g.name +
                           ": text " + Rgb(text) + " on " + Rgb(ground) + ", " + std::to_string(contrast) + ":1");
      }
    }
  }
  return faults;
}

void ExpectEveryTextReadable(const QWidget& window) {
  for (const std::string& fault : UnreadableTexts(window)) ADD_FAILURE() << fault;
}

void ExpectInkOn(QWidget& widget, const QColor& ground) {
  const GroundAndInk read = ReadWidget(widget);
  const std::string name = widget.objectName().toStdString();
  EXPECT_EQ(read.ground.name().toStdString(), ground.name().toStdString()) << name;
  EXPECT_GE(read.contrast, 4.5) << name << ": ink " << read.ink.name().toStdString() << " on "
                                << read.ground.name().toStdString();
}

}  // namespace suitetest
