// What a screen reader announces for each input box of a window.  An input
// box is named by its own label: the QLabel whose buddy it is, its text
// without the mnemonic ampersand, exactly as the window shows it.
#pragma once

#include <QString>
#include <QStringList>
#include <map>

class QWidget;

namespace suitetest {

// The name assistive technology reads for `widget` (QAccessible::Name; for
// a drop-down list, which Qt names by its shown entry on Linux, the name of
// the label it is labelled by).
QString AccessibleName(QWidget* widget);

// The text of the label whose buddy `box` is (without '&'), or a null
// string when no label of the window names it.
QString LabelOf(const QWidget& window, const QWidget* box);

// Every input box of `window` (line edits, combo boxes, spin boxes, editable
// text areas; whether enabled or not) whose accessible name is not its
// label's text, one line each: "objectName: heard «…», label «…»".
// `ownNames` gives the expected name of a box that has no label of its own
// on screen (by objectName); such a box is checked against that name.
QStringList InputsNotNamedByTheirLabels(const QWidget& window,
                                        const std::map<QString, QString>& ownNames = {});

// How many input boxes InputsNotNamedByTheirLabels looked at.
int InputBoxCount(const QWidget& window);

}  // namespace suitetest
