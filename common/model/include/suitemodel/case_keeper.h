// A window's saved case: which file it belongs to, whether the inputs on
// screen differ from what that file (or the window as it started) holds,
// and the commands 打开算例, 保存算例, 算例另存为 with the question before
// unsaved work would be lost.  Qt-free: the window's model gives the inputs,
// the user port the dialogs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "suitecase/case_file.h"
#include "suitemodel/form_model.h"

namespace suitemodel {

// What a window's model gives its saved case.
class CaseInputs {
 public:
  virtual ~CaseInputs() = default;
  virtual const suitecase::Schema& CaseSchema() const = 0;
  // The inputs on screen, as a case holds them.
  virtual suitecase::Json SaveInputs() const = 0;
  // The message of the box that would refuse a text of `inputs` (its own
  // message), or nothing when every input can be entered.  Changes nothing.
  virtual std::optional<std::string> RefusalOf(const suitecase::Json& inputs) const = 0;
  // Enters `inputs` as a user types them, in the window's tab order, every
  // reaction running; boxes the case does not name get their start texts.
  virtual void TypeInputs(const suitecase::Json& inputs) = 0;
};

class CaseKeeper {
 public:
  // `title`: the program's name as its message boxes are titled.
  CaseKeeper(CaseInputs& model, std::string title);

  void SetUserPort(UserPort* port) { port_ = port; }
  // Told after every command that changed the file or the saved inputs
  // (the view's title, the recent list); `path` is the case's file.
  void SetSavedListener(std::function<void(const std::string& path)> saved) { saved_ = std::move(saved); }

  // The case's file (UTF-8), empty before one was opened or saved.
  const std::string& Path() const { return path_; }
  std::string FileName() const;
  // True when the inputs on screen differ from the last opened or saved
  // ones (at first: from the window's start).
  bool Modified() const;

  enum class Outcome { Done, Cancelled, Failed };
  // 打开算例…: the file the user chooses.
  Outcome OpenChosen();
  // A case named by the command line, a drop or the recent list.  A bad
  // file gives its message and changes nothing; then unsaved work is asked
  // about; then the inputs are typed.
  Outcome Open(const std::string& path);
  // 保存算例: into the case's file, or as 另存为 when it has none.
  Outcome Save();
  // 算例另存为…
  Outcome SaveAs();
  // Before the window closes: true when it may (nothing unsaved, saved, or
  // not to be saved); false when the user cancelled or saving failed.
  bool MayClose();

  // The file dialog's filter and the message texts.
  static constexpr const char* kFilter = "算例文件 (*.dcase)";

 private:
  Outcome SaveTo(const std::string& path);
  // Asks about unsaved work: Done to go on, else Cancelled/Failed.
  Outcome SettleUnsaved();
  void Tell(const std::string& text, Icon icon);
  Answer Ask(const Message& message);

  CaseInputs& model_;
  std::string title_;
  UserPort* port_ = nullptr;
  std::function<void(const std::string&)> saved_;
  std::string path_;
  suitecase::Json savedInputs_;
};

}  // namespace suitemodel
