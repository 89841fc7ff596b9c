#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"
#include "numtext/checked.h"

namespace taliset {

namespace {

using numtext::Fault;
using numtext::Result;

Result<float> ReadSingle(std::string_view text) { return numtext::ToSingle(numtext::LeadingNumber(text)); }

Result<std::int16_t> ReadInt16(std::string_view text) { return numtext::ToInt16(numtext::LeadingNumber(text)); }

// Helix angles go through single precision before they are rounded to whole
// degrees, so 8.5 gives 8 and 9.5 gives 10 like every other angle.
Result<std::int16_t> ReadInt16ViaSingle(std::string_view text) {
  const auto s = ReadSingle(text);
  if (!s) return Result<std::int16_t>::Fail(s.fault);
  return numtext::RoundToInt16(static_cast<double>(s.value));
}

// Assigns a successful read to its field; returns false (leaving the field
// alone) when the read failed.
template <class T>
bool Assign(T& field, const Result<T>& r, Fault& fault) {
  if (!r) {
    fault = r.fault;
    return false;
  }
  field = r.value;
  return true;
}

Result<float> ToTwoDecimals(float x) { return numtext::RoundHalfEven(x, 2); }

struct BearingFields {
  const std::array<std::string, 5>& texts;
  int listPosition;
  std::string& model;
  std::int16_t& type;
  float& e;
  float& Y1;
  float& Y2;
  float& Cr;
  BearingRecord& record;
};

// Model, type and catalogue factors of one bearing, then its record image.
bool ReadBearing(const BearingFields& b, Fault& fault) {
  b.model = numtext::FixedCharacters(b.texts[0], kModelChars);
  if (b.listPosition < INT16_MIN || b.listPosition > INT16_MAX) {
    fault = Fault::Overflow;
    return false;
  }
  b.type = static_cast<std::int16_t>(b.listPosition);
  if (!Assign(b.e, ReadSingle(b.texts[1]), fault)) return false;
  if (!Assign(b.Y1, ReadSingle(b.texts[2]), fault)) return false;
  if (!Assign(b.Y2, ReadSingle(b.texts[3]), fault)) return false;
  if (!Assign(b.Cr, ReadSingle(b.texts[4]), fault)) return false;

  BearingRecord& r = b.record;
  r.Model = b.model;
  // The type is stored in one byte: a list without a selection cannot be saved.
  if (b.type < 0 || b.type > 255) {
    fault = Fault::Overflow;
    return false;
  }
  r.Type = static_cast<std::uint8_t>(b.type);
  r.d = 0;
  r.D = 0;
  r.B = 0;
  const bool hasE = b.type == 0 || b.type == 1 || b.type == 2;
  const bool hasY2 = b.type == 0;
  float e = 0, Y1 = 0, Y2 = 0;
  if (hasE) {
    if (!Assign(e, ToTwoDecimals(b.e), fault)) return false;
    if (!Assign(Y1, ToTwoDecimals(b.Y1), fault)) return false;
  }
  if (hasY2 && !Assign(Y2, ToTwoDecimals(b.Y2), fault)) return false;
  r.e = e;
  r.Y1 = Y1;
  r.Y2 = Y2;
  if (!Assign(r.Cr, ToTwoDecimals(b.Cr), fault)) return false;
  return true;
}

InputOutcome Read(const ShaftInputs& in, ShaftSystemState& st) {
  Fault fault = Fault::None;
  const auto stop = [&fault] { return InputOutcome{fault}; };
  ShaftRecord& rec = st.shaftRecord;

  std::uint8_t flags = 0;

  st.Number = numtext::FixedCharacters(in.txtParameter[0], kNumberChars);
  rec.Number = st.Number;

  // "P1/P2" gives each gear its own power; a single value drives both.
  const std::string_view power = in.txtParameter[1];
  const auto slash = power.find('/');
  if (slash == std::string_view::npos) {
    if (!Assign(st.P1, ReadSingle(power), fault)) return stop();
    st.P2 = st.P1;
  } else {
    if (!Assign(st.P1, ReadSingle(power.substr(0, slash)), fault)) return stop();
    if (!Assign(st.P2, ReadSingle(power.substr(slash + 1)), fault)) return stop();
  }
  rec.P1 = st.P1;
  rec.P2 = st.P2;

  if (!Assign(st.n, ReadSingle(in.txtParameter[2]), fault)) return stop();
  rec.n = st.n;

  if (!Assign(st.L, ReadInt16(in.txtParameter[3]), fault)) return stop();
  if (!Assign(st.ALFA, ReadInt16(in.txtParameter[4]), fault)) return stop();
  rec.L = st.L;
  rec.ALFA = st.ALFA;

  if (!Assign(st.L1, ReadInt16(in.txtGear[0]), fault)) return stop();
  if (!Assign(st.d1, ReadInt16(in.txtGear[1]), fault)) return stop();
  if (!Assign(st.BTA1, ReadInt16ViaSingle(in.txtGear[2]), fault)) return stop();
  if (!Assign(st.ALFA1, ReadInt16(in.txtGear[3]), fault)) return stop();
  if (!Assign(st.L2, ReadInt16(in.txtGear[4]), fault)) return stop();
  if (!Assign(st.d2, ReadInt16(in.txtGear[5]), fault)) return stop();
  if (!Assign(st.BTA2, ReadInt16ViaSingle(in.txtGear[6]), fault)) return stop();
  if (!Assign(st.ALFA2, ReadInt16(in.txtGear[7]), fault)) return stop();
  rec.Gear = {st.L1, st.d1, st.BTA1, st.ALFA1, st.L2, st.d2, st.BTA2, st.ALFA2};

  if (in.optDirection1 == kDirectionLeft) {
    flags |= kFlagDirection1Left;
    st.Fa1Dir = 1;
  } else if (in.optDirection1 == kDirectionRight) {
    flags |= kFlagDirection1Right;
    st.Fa1Dir = 0;
  } else {
    st.Fa1Dir = -1;
  }
  if (in.optDirection2 == kDirectionLeft) {
    flags |= kFlagDirection2Left;
    st.Fa2Dir = 1;
  } else if (in.optDirection2 == kDirectionRight) {
    flags |= kFlagDirection2Right;
    st.Fa2Dir = 0;
  } else {
    st.Fa2Dir = -1;
  }

  if (!ReadBearing({in.txtBearingA, in.cboTypeA, st.ModelA, st.TypeA, st.eA, st.Y1A, st.Y2A, st.CrA,
                    st.bearingRecordA},
                   fault))
    return stop();
  rec.ModelA = st.ModelA;
  if (!ReadBearing({in.txtBearingB, in.cboTypeB, st.ModelB, st.TypeB, st.eB, st.Y1B, st.Y2B, st.CrB,
                    st.bearingRecordB},
                   fault))
    return stop();
  rec.ModelB = st.ModelB;

  // The own weight pulls along -X, whichever sign was typed.
  st.WeightFlag = in.chkWeight ? 1 : 0;
  if (st.WeightFlag == 1) {
    flags |= kFlagWeight;
    std::int16_t w = 0;
    if (!Assign(w, ReadInt16(in.txtWeight), fault)) return stop();
    if (!Assign(st.G, numtext::ToSingle(-std::fabs(static_cast<double>(w) * 9.8)), fault)) return stop();
  } else {
    st.G = 0;
  }
  // The weight is kept in the record even when it does not act.
  if (!Assign(rec.Weight, ReadInt16(in.txtWeight), fault)) return stop();

  if (in.optAssembleA) flags |= kFlagAssembleA;
  if (in.optAssembleB) flags |= kFlagAssembleB;
  rec.Flags = flags;
  return {};
}

}  // namespace

InputOutcome ReadInputs(const ShaftInputs& inputs, ShaftSystemState& state) { return Read(inputs, state); }

InputOutcome CheckInputs(const ShaftInputs& inputs, ShaftSystemState& st, LifeReporter& reporter) {
  using numtext::Checked;
  st.InputsValid = false;

  if (inputs.txtParameter[0].empty()) {
    reporter.ShowInformation(kMsgNumberEmpty);
    return {};
  }

  // One product catches a zero in any of the quantities the formulas divide
  // by or scale with; n enters twice so that a negative speed passes.
  const Checked product = Checked(st.P1) * st.n * st.CrA * st.CrB * st.L * st.L1 * st.d1 * st.n;
  const auto single = numtext::ToSingle(product);
  if (!single) return {single.fault};
  if (single.value < 0.00001f) {
    reporter.ShowInformation(kMsgZeroInputs);
    return {};
  }

  if (std::abs(st.BTA1) > 0 && st.Fa1Dir < 0) {
    reporter.ShowInformation(kMsgChooseDirection);
    return {};
  }
  // Gear 2's direction matters only when gear 2 exists.
  const std::int32_t gear2 = std::int32_t{st.L2} * std::int32_t{st.d2};
  if (std::abs(st.BTA2) > 0 && st.Fa2Dir < 0 && gear2 > 0.00001) {
    reporter.ShowInformation(kMsgChooseDirection);
    return {};
  }

  if (!inputs.txtBearingA[0].empty() && !inputs.txtBearingB[0].empty()) {
    st.InputsValid = true;
  } else {
    reporter.ShowInformation(kMsgModelEmpty);
  }
  return {};
}

}  // namespace taliset
