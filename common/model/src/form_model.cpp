#include "suitemodel/form_model.h"

namespace suitemodel {

namespace {

Answer FirstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo: return Answer::Yes;
    case Buttons::SaveDiscardCancel: return Answer::Discard;
  }
  return Answer::Ok;
}

}  // namespace

Answer RecordingPort::Ask(const Message& message) {
  asked.push_back(message);
  return FirstButton(message.buttons);
}

void FormModel::Changed(Parts parts) {
  pending_ |= parts;
  if (depth_ == 0) Flush();
}

FormModel::Reaction::Reaction(FormModel& model) : model_(model) { ++model_.depth_; }

FormModel::Reaction::~Reaction() {
  if (--model_.depth_ == 0) model_.Flush();
}

void FormModel::Flush() {
  // A listener may call back into the model; what it changes then is told
  // in a further round.
  while (pending_ != 0) {
    const Parts parts = pending_;
    pending_ = 0;
    if (listener_) listener_->ModelChanged(parts);
  }
}

Answer FormModel::Ask(const Message& message) {
  Flush();
  if (!port_) return FirstButton(message.buttons);
  return port_->Ask(message);
}

}  // namespace suitemodel
