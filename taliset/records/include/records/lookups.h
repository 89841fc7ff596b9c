// Saving a shaft system and filling the main window from the record files:
// the decisions and texts, without the window.
//
// Saving is split in two so that the window can ask its question in between:
// PlanSave finds out whether the number is already used; CommitSave writes
// the record (replacing or appending) and adds the new bearing models to the
// catalogue, and gives the message to show.
//
// Every number these routines write into a box is written with the full
// stop, because the window reads its boxes back with ParseLeadingNumber,
// which knows no other decimal separator.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/record_images.h"
#include "records/record_files.h"

namespace taliset::records {

// ------------------------------------------------------------------ saving --

inline constexpr std::string_view kMsgSavedShort = "参数已保存     ";
inline constexpr std::string_view kMsgSavedWithNewBearings = "参数已保存,快用工具\\数据管理器完善. ";

// "编号 " + number without trailing blanks + " 已经用过。是否替换？"
std::string ReplaceQuestion(std::string_view number);

struct SavePlan {
  std::size_t existing = 0;  // number of the record with the same number, 0 when none
  std::string question;      // the replace question when `existing` is not 0
  RecordError error;         // gear.sav could not be read
};

// Looks for the record's number in gear.sav by the key rule, as the look-up
// by number finds it, so that saving replaces the record the look-up would
// load instead of hiding it behind a new one.  A missing gear.sav is created
// empty.
SavePlan PlanSave(const std::filesystem::path& folder, const ShaftRecord& record);

struct SaveOutcome {
  bool shaftSaved = false;  // gear.sav holds the record
  std::size_t recordNumber = 0;
  bool addedA = false;  // bearing A's model was new and was appended
  bool addedB = false;
  bool failed = false;  // show `message` as a failure (critical icon)
  std::string message;  // the text for the box titled "Taliset"
};

// Writes the record over record `replaceAt` (when not 0, after the user
// answered Yes) or as the next record, then adds bearing A's and then bearing
// B's model to the catalogue unless it is blank or the catalogue holds it
// already (by the key rule, as the look-up by model finds it).  The
// message is one of the two success texts, or the failure with what was and
// what was not saved.
SaveOutcome CommitSave(const std::filesystem::path& folder, const ShaftRecord& record, std::size_t replaceAt,
                       const BearingRecord& bearingA, const BearingRecord& bearingB);

// ----------------------------------------------------------------- lookups --

// A search result counts as found when its P1 (shaft) or Cr (bearing) is
// above 0.001 in single precision.
bool ShaftFound(const ShaftRecord& r);
bool BearingFound(const BearingRecord& r);

// The power box: P1 alone when the two stored singles are equal, else
// "P1/P2".  (Two powers a hundredth apart are shown as two, so that saving
// again does not silently replace P2.)
std::string PowerText(float P1, float P2);

// What a found shaft system puts into the main window, in the order of the
// load: every number with the full stop.
struct ShaftTexts {
  std::string number;                 // txtParameter(0), trailing blanks removed
  std::array<std::string, 4> params;  // txtParameter(1)..(4): power, n, L, ALFA
  std::array<std::string, 8> gear;    // txtGear, empty where the value is 0
  int direction1 = -1;                // optDirection1 index selected, -1 none
  int direction2 = -1;
  bool weight = false;                // chkWeight
  std::string weightText;             // txtWeight, set only when `weight`
  bool assembleA = false;             // optAssembleA: to be restored after the type switching
  bool assembleB = false;
  std::string modelA;                 // trailing blanks removed
  std::string modelB;
};
ShaftTexts LoadedShaftTexts(const ShaftRecord& r);

// What a found bearing puts into its four factor boxes and type list.
struct BearingTexts {
  std::array<std::string, 4> values;  // e, Y1, Y2, Cr
  int type = 0;                       // list position
};
BearingTexts LoadedBearingTexts(const BearingRecord& r);

// Enter in bearing B's model box copies A's boxes when the two models are
// the same key by the key rule (both empty included).
bool SameBearingKey(std::string_view modelA, std::string_view modelB);

}  // namespace taliset::records
