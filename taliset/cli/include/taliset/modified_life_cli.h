// designcalc's modified life of taliset's two bearings: the object
// "modified" of a case (named quantities, also beside a form) read into the
// modified-life window's inputs, computed by that window's model on the
// shaft system of the case, and its results as "modifiedLife".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "designcalc/case.h"
#include "designcalc/reader.h"
#include "engine/shaft_state.h"
#include "taliset/modified_life_model.h"

namespace taliset {

inline constexpr std::string_view kModifiedKey = "modified";
inline constexpr std::string_view kModifiedLifeKey = "modifiedLife";

// The keys inside "modified", for --describe.
std::vector<designcalc::KeyInfo> ModifiedLifeInputKeys();
// The keys inside "modifiedLife".
std::vector<designcalc::KeyInfo> ModifiedLifeResultKeys();

// What a case gives of the window's inputs, as the texts a user would type;
// what it leaves out keeps the window's default.
struct BearingRequest {
  std::optional<std::string> d, D, C0, Cu, nu, nu40, nu100, temperature, eC;
  std::optional<int> cleanliness;  // row of the guide table
};

struct ModifiedLifeRequest {
  std::optional<int> reliability;  // row of the a1 table
  std::optional<bool> withAiso;
  std::optional<std::string> requiredLife;
  std::array<BearingRequest, 2> bearings;
  // Else one condition at the shaft system's power and speed.
  std::optional<std::vector<lifemodel::DutyRow>> duty;
  // Without "curve" no curve is drawn.
  bool curve = false;
  bool curveOverPower = false;
  std::optional<std::string> curveFrom, curveTo;
};

// Reads "modified" of `in`, when the case has it.  The numbers become the
// texts a user would type with the decimal sign of `locale`.  A value of the
// wrong kind or an unknown key sets `trouble`.
std::optional<ModifiedLifeRequest> ReadModifiedLife(designcalc::CaseReader& in, const numtext::NumberLocale& locale,
                                                    std::optional<designcalc::CaseReader::Trouble>& trouble);

// Computes the request on the shaft system `shaft` as the window does and
// adds "modifiedLife" to the result, or marks the case failed with the
// window's message.
void AddModifiedLife(designcalc::CaseResult& result, const ModifiedLifeRequest& request, const ShaftInputs& shaft,
                     const numtext::NumberLocale& locale);

}  // namespace taliset
