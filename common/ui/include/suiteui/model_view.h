// A window as the view of its Qt-free form model: the model's questions go
// through the window's dialog seam, and the model's state is written onto
// the controls without raising the controls' own signals (the model has
// already run every reaction; the view only shows the outcome).
#pragma once

#include <string>

#include "suitemodel/form_model.h"
#include "suiteui/dialogs.h"

class QLineEdit;
class QLabel;
class QWidget;

namespace suiteui {

// The model's port to the user, answered by the dialog seam with `parent`
// as the owner of every box.
class SeamPort : public suitemodel::UserPort {
 public:
  SeamPort(DialogSeam& seam, QWidget* parent) : seam_(seam), parent_(parent) {}
  suitemodel::Answer Ask(const suitemodel::Message& message) override;
  // The file dialog starts in the folder this dialog last chose a file in.
  std::optional<std::string> ChooseFile(const suitemodel::FileQuestion& question) override;
  bool ProgramInstalled(std::string_view program) override;
  bool StartProgram(std::string_view program, const std::string& path) override;

 private:
  DialogSeam& seam_;
  QWidget* parent_;
};

// Writes `text` (UTF-8) into `box` when it differs from what the box shows,
// without its change signals: the caret and selection of a box the user is
// typing in stay where they are.
void MirrorText(QLineEdit& box, const std::string& text);
void MirrorText(QLabel& label, const std::string& text);

}  // namespace suiteui
