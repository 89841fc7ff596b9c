// What the life calculation tells the main window: information messages,
// the two result captions and the commands that a finished run enables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace taliset {

// Title of every information message of the calculation.
inline constexpr std::string_view kMessageTitle = "Taliset";

enum class ResultLabel { lblResultA, lblResultB };

// The commands that need a finished computation, in the order it enables them.
enum class ResultCommand { cmdSaveResult, cmdSaveParameter, Test, mnuSaveResult, mnuSaveParameter };

class LifeReporter {
 public:
  virtual ~LifeReporter() = default;
  // A modal information box titled kMessageTitle with one OK button.
  virtual void ShowInformation(std::string_view text) = 0;
  virtual void SetResultCaption(ResultLabel label, std::string_view caption) = 0;
  virtual void EnableCommand(ResultCommand command) = 0;
};

// Keeps everything it is told, in order; for tests and for callers that want
// to look at a run's output before showing it.
class RecordingReporter : public LifeReporter {
 public:
  struct Event {
    enum class Kind { Information, Caption, Enable } kind;
    std::string text;                                     // message or caption
    ResultLabel label = ResultLabel::lblResultA;          // Caption only
    ResultCommand command = ResultCommand::cmdSaveResult;  // Enable only
  };

  void ShowInformation(std::string_view text) override {
    events.push_back({Event::Kind::Information, std::string(text)});
    messages.emplace_back(text);
  }
  void SetResultCaption(ResultLabel label, std::string_view caption) override {
    events.push_back({Event::Kind::Caption, std::string(caption), label});
    (label == ResultLabel::lblResultA ? captionA : captionB) = std::string(caption);
  }
  void EnableCommand(ResultCommand command) override {
    events.push_back({Event::Kind::Enable, {}, ResultLabel::lblResultA, command});
    enabled.push_back(command);
  }

  std::vector<Event> events;
  std::vector<std::string> messages;
  std::string captionA;  // last caption set, empty if none
  std::string captionB;
  std::vector<ResultCommand> enabled;
};

}  // namespace taliset
