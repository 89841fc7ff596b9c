// A dark desktop theme for window tests, and what a test reads off the
// screen under it: the ground and the ink of an area, and every text of a
// window that does not stand out from its ground.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <string>
#include <vector>

class QWidget;

namespace suitetest {

// The application's palette is a dark desktop theme's (light text on dark
// grey grounds, a light blue highlight, as a dark Plasma theme gives it) for
// the lifetime of the guard; windows made after it take it up.
class DarkDesktop {
 public:
  DarkDesktop();
  ~DarkDesktop();
  DarkDesktop(const DarkDesktop&) = delete;
  DarkDesktop& operator=(const DarkDesktop&) = delete;

  static QPalette Palette();

 private:
  const QPalette saved_;
};

// An area as the eye reads it: the ground (its most frequent colour) and the
// ink (of the colours there the one that stands out most from the ground),
// with their contrast ratio (1 nothing written, 21 black on white).
struct GroundAndInk {
  QColor ground;
  QColor ink;
  double contrast = 1.0;
};
GroundAndInk ReadArea(const QImage& picture, const QRect& area);

// What `widget` shows now, `inset` pixels inside its edges (past a box's
// frame).
GroundAndInk ReadWidget(QWidget& widget, int inset = 4);

// Every text of `window` (its own controls, not those of other windows) whose
// colour stands out from the ground it is drawn on less than `least`:1 in
// the active or inactive colour group, or less than 3:1 in the disabled group
// where that ground is the program's own rather than the desktop's.  One
// line per fault; empty when everything reads.
std::vector<std::string> UnreadableTexts(const QWidget& window, double least = 4.5);

// Fails the test for each text UnreadableTexts finds in `window`.
void ExpectEveryTextReadable(const QWidget& window);

// Fails the test unless `widget` shows `ground` (its most frequent colour)
// and an ink on it that stands out by 4.5:1 or more.
void ExpectInkOn(QWidget& widget, const QColor& ground);

}  // namespace suitetest
