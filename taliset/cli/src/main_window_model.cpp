#include "taliset/main_window_model.h"

#include <algorithm>

#include "designcalc/form_typing.h"
#include "engine/bearing_type.h"
#include "numtext/gbk.h"
#include "records/lookups.h"
#include "records/record_files.h"

namespace taliset::cli {

namespace {

bool GbkHolds(std::string_view utf8) { return numtext::GbkToUtf8(numtext::Utf8ToGbk(utf8)) == utf8; }

}  // namespace

bool KeyBoxTakes(std::string_view text, std::size_t maxBytes) {
  // ASCII is GBK's first half, one byte a character.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return text.size() <= maxBytes;
  // The box counts characters and GBK bytes; a character GBK cannot hold
  // could never be stored in the record field.
  return designcalc::Characters(text).size() <= maxBytes && GbkHolds(text) && numtext::GbkWidth(text) <= maxBytes;
}

MainWindowModel::MainWindowModel(const numtext::NumberLocale& locale) : locale_(locale) {
  boxes.txtParameter[4] = "180";
  boxes.txtGear[3] = "20";
  boxes.txtGear[7] = "20";
  // Load: both type lists on their first entry, running the switching.
  SelectBearingType(Bearing::A, 0);
  SelectBearingType(Bearing::B, 0);
  state_.Fa1Dir = -1;
  state_.Fa2Dir = -1;
}

// --------------------------------------------------------------- the user --

void MainWindowModel::ChooseType(Bearing bearing, int code) {
  const int current = bearing == Bearing::A ? boxes.cboTypeA : boxes.cboTypeB;
  if (current != code) SelectBearingType(bearing, code);
}

bool MainWindowModel::IsKeyBox(const std::string& box) const {
  return &box == &boxes.txtParameter[0] || &box == &boxes.txtBearingA[0] || &box == &boxes.txtBearingB[0];
}

bool MainWindowModel::IsEnabled(const std::string& box) const {
  if (&box == &boxes.txtWeight) return weightEnabled;
  for (std::size_t i = 0; i < 5; ++i) {
    if (&box == &boxes.txtBearingA[i]) return enabledA[i];
    if (&box == &boxes.txtBearingB[i]) return enabledB[i];
  }
  return true;
}

bool MainWindowModel::TypeInto(std::string& box, std::string_view text) {
  if (!IsEnabled(box)) return text.empty() && box.empty();
  designcalc::TypingRules rules;
  if (IsKeyBox(box)) {
    const std::size_t maxBytes = &box == &boxes.txtParameter[0] ? kNumberBoxBytes : kModelBoxBytes;
    // A text the box takes whole is taken character by character too: its
    // every beginning is as short and as holdable.
    if (KeyBoxTakes(text, maxBytes)) {
      box = records::FoldKey(text);
      return true;
    }
    rules.accepts = [maxBytes](std::string_view current, bool replacing, const designcalc::Character& c) {
      const std::string next = (replacing ? std::string() : std::string(current)) + std::string(c.bytes);
      return KeyBoxTakes(next, maxBytes);
    };
  }
  const bool taken = designcalc::TypeOver(box, text, rules);
  // Moving on to the next control: a key box shows its text in capitals.
  if (IsKeyBox(box)) box = records::FoldKey(box);
  return taken;
}

void MainWindowModel::ClickAssemble(bool a) {
  boxes.optAssembleA = a;
  boxes.optAssembleB = !a;
}

void MainWindowModel::ClickDirection(int gear, int index) {
  (gear == 1 ? boxes.optDirection1 : boxes.optDirection2) = index;
}

void MainWindowModel::ClickWeight() {
  boxes.chkWeight = !boxes.chkWeight;
  weightEnabled = boxes.chkWeight;
}

LifeRunOutcome MainWindowModel::Compute() {
  // Results of earlier inputs are not offered while the run decides.
  resultCommands = false;
  return ComputeLife(boxes, state_, *this, locale_);
}

void MainWindowModel::ShowInformation(std::string_view text) { messages.emplace_back(text); }

void MainWindowModel::SetLifeCaption(LifeOf bearing, std::string_view caption) {
  (bearing == LifeOf::BearingA ? lblResultA : lblResultB) = std::string(caption);
}

void MainWindowModel::OfferResult(ResultUse) { resultCommands = true; }

// ------------------------------------------------------------ the program --

void MainWindowModel::SelectBearingType(Bearing bearing, int code) {
  if (!IsBearingTypeCode(code)) return;
  if (bearing == Bearing::A) {
    boxes.cboTypeA = code;
    OnTypeAChanged(code);
  } else {
    boxes.cboTypeB = code;
    OnTypeBChanged(code);
  }
}

void MainWindowModel::OnTypeAChanged(int code) {
  const TypeASetting& setting = kTypeASettings[static_cast<std::size_t>(code)];
  SelectBearingType(Bearing::B, setting.typeB);
  switch (setting.mounting) {
    case Mounting::None: SetMounting(false, false); break;
    case Mounting::AssembleA: ClickAssemble(true); break;
    case Mounting::AssembleB: ClickAssemble(false); break;
  }
  ApplyFieldPattern(Bearing::A, code);
}

void MainWindowModel::OnTypeBChanged(int code) { ApplyFieldPattern(Bearing::B, code); }

void MainWindowModel::ApplyFieldPattern(Bearing bearing, int code) {
  auto& texts = bearing == Bearing::A ? boxes.txtBearingA : boxes.txtBearingB;
  auto& enabled = bearing == Bearing::A ? enabledA : enabledB;
  for (std::size_t i = 1; i <= 3; ++i) {
    enabled[i] = TypeUsesFactor(code, i);
    if (!enabled[i]) texts[i].clear();
  }
}

void MainWindowModel::SetMounting(bool assembleA, bool assembleB) {
  if (assembleA) ClickAssemble(true);
  if (assembleB) ClickAssemble(false);
  if (!assembleA && !assembleB) {
    boxes.optAssembleA = false;
    boxes.optAssembleB = false;
  }
}

void MainWindowModel::Clear() {
  for (auto* group : {&boxes.txtBearingA, &boxes.txtBearingB})
    for (std::string& box : *group) box.clear();
  for (std::string& box : boxes.txtParameter) box.clear();
  for (std::string& box : boxes.txtGear) box.clear();
  boxes.txtWeight.clear();
  boxes.optAssembleA = boxes.optAssembleB = false;
  boxes.optDirection1 = boxes.optDirection2 = kDirectionNone;
  boxes.txtParameter[4] = "180";
  boxes.txtGear[3] = "20";
  boxes.txtGear[7] = "20";
  SelectBearingType(Bearing::A, 0);
  SelectBearingType(Bearing::B, 0);
  boxes.chkWeight = false;
  weightEnabled = false;
  lblResultA = "A轴承";
  lblResultB = "B轴承";
  resultCommands = false;
}

void MainWindowModel::ShowBearing(Bearing bearing, const BearingRecord& record) {
  auto& texts = bearing == Bearing::A ? boxes.txtBearingA : boxes.txtBearingB;
  const records::BearingTexts loaded = records::LoadedBearingTexts(record);
  for (std::size_t i = 0; i < loaded.values.size(); ++i) texts[i + 1] = loaded.values[i];
  // After the four values, so that the type switching sees them.
  SelectBearingType(bearing, loaded.type);
}

void MainWindowModel::ShowShaftRecord(const ShaftRecord& record, const std::filesystem::path& folder) {
  const records::ShaftTexts texts = records::LoadedShaftTexts(record);
  Clear();
  boxes.txtParameter[0] = texts.number;
  for (std::size_t i = 0; i < texts.params.size(); ++i) boxes.txtParameter[i + 1] = texts.params[i];
  for (std::size_t k = 0; k < texts.gear.size(); ++k) boxes.txtGear[k] = texts.gear[k];
  if (texts.direction1 >= 0) boxes.optDirection1 = texts.direction1;
  if (texts.direction2 >= 0) boxes.optDirection2 = texts.direction2;
  boxes.chkWeight = texts.weight;
  weightEnabled = texts.weight;
  if (texts.weight) boxes.txtWeight = texts.weightText;
  SetMounting(texts.assembleA, texts.assembleB);
  boxes.txtBearingA[0] = texts.modelA;
  boxes.txtBearingB[0] = texts.modelB;

  const bool catalogue = std::filesystem::exists(records::BearingPath(folder));
  auto show = [&](Bearing bearing, const std::string& model) {
    if (!catalogue) return;
    const auto found = records::FindBearing(folder, model, records::KeyMatch::Folded);
    if (!found) {
      messages.push_back(found.error.Message());
      return;
    }
    if (records::BearingFound(found.value)) ShowBearing(bearing, found.value);
  };
  show(Bearing::A, record.ModelA);
  show(Bearing::B, record.ModelB);
  // Bearing A's type switching sets the mounting its type suggests; the
  // record's own mounting is what was saved.
  SetMounting(texts.assembleA, texts.assembleB);
}

}  // namespace taliset::cli
