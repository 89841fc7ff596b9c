#include "suitemodel/form_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using suitemodel::Answer;
using suitemodel::Buttons;
using suitemodel::Parts;

constexpr Parts kText = 1;
constexpr Parts kResult = 2;

// A two-part model: typing changes the text, and its reaction the result.
class Sample : public suitemodel::FormModel {
 public:
  void Type() {
    Reaction reaction(*this);
    Changed(kText);
    Recompute();
  }
  void Recompute() {
    Reaction reaction(*this);
    Changed(kResult);
  }
  Answer Warn() {
    Reaction reaction(*this);
    Changed(kResult);
    return Ask({"Sample", "注意", suitemodel::Icon::Warning, Buttons::YesNo});
  }
};

struct Log : suitemodel::Listener {
  void ModelChanged(Parts parts) override { seen.push_back(parts); }
  std::vector<Parts> seen;
};

TEST(FormModel, OneReactionIsToldOnceWithEveryPartItChangedNestedReactionsIncluded) {
  Sample model;
  Log log;
  model.SetListener(&log);
  model.Type();
  EXPECT_EQ(log.seen, (std::vector<Parts>{kText | kResult}));
  model.Recompute();
  EXPECT_EQ(log.seen, (std::vector<Parts>{kText | kResult, kResult}));
}

TEST(FormModel, WhatChangedIsShownBeforeTheUserIsAskedAndTheAnswerComesFromThePort) {
  Sample model;
  Log log;
  model.SetListener(&log);
  // Without a port the first button answers.
  EXPECT_EQ(model.Warn(), Answer::Yes);
  EXPECT_EQ(log.seen, (std::vector<Parts>{kResult}));

  struct No : suitemodel::UserPort {
    Answer Ask(const suitemodel::Message& m) override {
      text = m.text;
      return Answer::No;
    }
    std::string text;
  } port;
  model.SetUserPort(&port);
  EXPECT_EQ(model.Warn(), Answer::No);
  EXPECT_EQ(port.text, "注意");
  // Told before the question; nothing left to tell after it.
  EXPECT_EQ(log.seen, (std::vector<Parts>{kResult, kResult}));

  suitemodel::RecordingPort recording;
  model.SetUserPort(&recording);
  EXPECT_EQ(model.Warn(), Answer::Yes);
  ASSERT_EQ(recording.asked.size(), 1u);
  EXPECT_EQ(recording.asked[0].title, "Sample");
}

}  // namespace
