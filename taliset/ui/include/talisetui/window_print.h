// Printing the main window as it stands (tools menu "打印窗口"): for the
// printout the window takes a printable look (white ground, no buttons),
// afterwards its fixed working look again, whatever happened in between.
#pragma once

class QMainWindow;

namespace suiteui {
class DialogSeam;
}

namespace taliset {

// White behind everything (the menu bar aside), the shaft diagram on white,
// every push button hidden (the layout keeps their places).
void ApplyPrintableLook(QMainWindow& window);

// The working look, the same every time (not the colours from before the
// printable look): numeric boxes light green, the three key boxes light cyan,
// the own-weight box and the drop-down lists in the window colour, frames,
// labels, options, check boxes, the diagram and the window ground in the
// border grey, the buttons shown.
void ApplyWorkingLook(QMainWindow& window);

// Printable look, the question "确定要打印当前窗口?" (OK/Cancel, information
// icon, title "Taliset"), on OK the window's client area on the default
// printer at its size on the screen (without a configured printer the offer
// of a PDF file instead), then the working look, and only then the report of
// a printer failure.
void PrintMainWindow(suiteui::DialogSeam& dialogs, QMainWindow& window);

}  // namespace taliset
