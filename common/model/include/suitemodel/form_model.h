// What every window's form model shares, without Qt: telling the view what
// changed, and asking the user through a port the view (or a test) answers.
//
// A model holds the whole state of a window: the text of every box, list
// choices, options, enabled and visible states, captions, results and
// whether each result is current.  The user's events come in as calls
// (text typed, button clicked, entry chosen); the model runs the reactions
// and tells its listener which parts changed.  The view then reads those
// parts back and writes them onto its controls without raising reactions of
// its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suitemodel {

// Parts of a model, one bit each; every model names its own.
using Parts = std::uint64_t;
inline constexpr Parts kAllParts = ~Parts{0};

class Listener {
 public:
  virtual ~Listener() = default;
  // `parts` of the model changed; read them back.
  virtual void ModelChanged(Parts parts) = 0;
};

// The message boxes a model raises.
enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

struct Message {
  std::string title;  // UTF-8
  std::string text;   // UTF-8
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

// A file dialog a model asks for.  `dialog` names it for the folder it
// last used; `filter` as Qt writes it ("算例文件 (*.dcase)").
struct FileQuestion {
  std::string caption;
  std::string dialog;
  std::string proposedName;
  std::string filter;
  std::string defaultSuffix;
  bool save = false;
};

// How a model reaches the user outside the window: the view implements it
// over the dialog seam; model tests answer from a script.
class UserPort {
 public:
  virtual ~UserPort() = default;
  virtual Answer Ask(const Message& message) = 0;
  // The path the user chose (UTF-8), nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileQuestion&) { return std::nullopt; }
  // Whether another program of the suite is installed beside this one, and
  // starting it on a file; false when it could not be started.
  virtual bool ProgramInstalled(std::string_view) { return false; }
  virtual bool StartProgram(std::string_view, const std::string&) { return false; }
};

// A port that answers every message with its first button (Ok, Yes), the
// question about unsaved work with 不保存 (nobody is there to save for),
// chooses no file, and keeps what was asked: for models run without a user.
class RecordingPort : public UserPort {
 public:
  Answer Ask(const Message& message) override;
  std::vector<Message> asked;
};

// The base of every form model: one listener, changes collected while a
// reaction runs and told once when the outermost reaction ends (so the view
// never shows half a reaction), and the user port.
class FormModel {
 public:
  FormModel() = default;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;
  virtual ~FormModel() = default;

  void SetListener(Listener* listener) { listener_ = listener; }
  void SetUserPort(UserPort* port) { port_ = port; }

 protected:
  // Marks `parts` as changed; told at once outside a reaction.
  void Changed(Parts parts);

  // Collects the changes of one reaction (nests).
  class Reaction {
   public:
    explicit Reaction(FormModel& model);
    ~Reaction();
    Reaction(const Reaction&) = delete;
    Reaction& operator=(const Reaction&) = delete;

   private:
    FormModel& model_;
  };

  // Shows what changed so far, then asks: the user sees the window as it
  // stands when the message appears.  Without a port the first button is
  // the answer (不保存 for unsaved work).
  Answer Ask(const Message& message);
  UserPort* Port() const { return port_; }

  // Tells the listener what changed so far (also inside a reaction).
  void Flush();

 private:
  Listener* listener_ = nullptr;
  UserPort* port_ = nullptr;
  Parts pending_ = 0;
  int depth_ = 0;
};

}  // namespace suitemodel
