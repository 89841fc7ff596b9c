// What the life calculation tells whoever shows it: information messages,
// the caption of each bearing's life and the uses a finished run's results
// are now good for.  It speaks of quantities; which control shows what is
// the window's matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace taliset {

// Title of every information message of the calculation.
inline constexpr std::string_view kMessageTitle = "Taliset";

// The bearing whose life a caption gives.
enum class LifeOf { BearingA, BearingB };

// What a finished computation's results may be used for, in the order a
// completed run offers them: the result report (and the calculation report),
// the shaft system's parameters as a record, the detailed calculation data.
enum class ResultUse { ResultReport, SaveParameters, DetailedExport };

class LifeReporter {
 public:
  virtual ~LifeReporter() = default;
  // A modal information box titled kMessageTitle with one OK button.
  virtual void ShowInformation(std::string_view text) = 0;
  virtual void SetLifeCaption(LifeOf bearing, std::string_view caption) = 0;
  virtual void OfferResult(ResultUse use) = 0;
};

// Keeps everything it is told, in order; for tests and for callers that want
// to look at a run's output before showing it.
class RecordingReporter : public LifeReporter {
 public:
  struct Event {
    enum class Kind { Information, Caption, Offer } kind;
    std::string text;                          // message or caption
    LifeOf bearing = LifeOf::BearingA;         // Caption only
    ResultUse use = ResultUse::ResultReport;  // Offer only
  };

  void ShowInformation(std::string_view text) override {
    events.push_back({Event::Kind::Information, std::string(text)});
    messages.emplace_back(text);
  }
  void SetLifeCaption(LifeOf bearing, std::string_view caption) override {
    events.push_back({Event::Kind::Caption, std::string(caption), bearing});
    (bearing == LifeOf::BearingA ? captionA : captionB) = std::string(caption);
  }
  void OfferResult(ResultUse use) override {
    events.push_back({Event::Kind::Offer, {}, LifeOf::BearingA, use});
    offered.push_back(use);
  }

  std::vector<Event> events;
  std::vector<std::string> messages;
  std::string captionA;  // last caption set, empty if none
  std::string captionB;
  std::vector<ResultUse> offered;
};

}  // namespace taliset
