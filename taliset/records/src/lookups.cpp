/*
 * Backs the main window's save and load. PlanSave looks up the shaft number by folded key and,
 * when it is taken, prepares a replace question. CommitSave then overwrites that record or appends
 * a new one, and adds bearing models A and B to the catalogue when missing. The text functions
 * turn loaded records into box contents, and SameBearingKey compares models by the key rule.
 */
#include "records/lookups.h"

#include "numtext/numtext.h"
#include "record_text.h"

namespace taliset::records {

namespace {

// Index selected in an option pair after "index 0 = first, index 1 = second":
// setting the second deselects the first.
int PairIndex(bool first, bool second) { return second ? 1 : first ? 0 : -1; }

}  // namespace

std::string ReplaceQuestion(std::string_view number) {
  return "编号 " + TrimRight(number) + " 已经用过。是否替换？";
}

SavePlan PlanSave(const std::filesystem::path& folder, const ShaftRecord& record) {
  SavePlan plan;
  // Folded, so a number typed in other letter case finds the stored record; 0 means free and asks
  // nothing.
  auto hit = LocateShaft(GearPath(folder), record.Number, KeyMatch::Folded);
  if (!hit) {
    plan.error = hit.error;
    return plan;
  }
  plan.existing = hit.value;
  if (plan.existing) plan.question = ReplaceQuestion(record.Number);
  return plan;
}

SaveOutcome CommitSave(const std::filesystem::path& folder, const ShaftRecord& record, std::size_t replaceAt,
                       const BearingRecord& bearingA, const BearingRecord& bearingB) {
  SaveOutcome out;
  // A non-zero replaceAt overwrites that record, 0 appends. A failed shaft write returns before
  // the catalogue is touched.
  auto written = replaceAt ? ReplaceShaft(GearPath(folder), replaceAt, record) : AppendShaft(GearPath(folder), record);
  if (!written) {
    out.failed = true;
    out.message = "参数没有保存。" + written.error.Message();
    return out;
  }
  out.shaftSaved = true;
  out.recordNumber = written.value;

  RecordError catalogueError;
  // Blank models are skipped. Only the first catalogue error is kept, and B is still tried after A
  // fails.
  auto add = [&](const BearingRecord& b, bool& added) {
    if (IsBlank(b.Model)) return;
    auto r = AddBearingIfMissing(folder, b.Model, b.Type, b.e, b.Y1, b.Y2, b.Cr, KeyMatch::Folded);
    if (!r) {
      if (!catalogueError.failed()) catalogueError = r.error;
      return;
    }
    added = r.value;
  };
  add(bearingA, out.addedA);
  add(bearingB, out.addedB);
  // The shaft system stays saved even though the outcome is marked failed.
  if (catalogueError.failed()) {
    out.failed = true;
    out.message = "参数已保存，但轴承型号没有加入轴承数据文件。" + catalogueError.Message();
    return out;
  }
  out.message = std::string(out.addedA || out.addedB ? kMsgSavedWithNewBearings : kMsgSavedShort);
  return out;
}

// The all-zero record FindShaft gives for no match counts as not found, and so does any record
// with P1 at or below 0.001.
bool ShaftFound(const ShaftRecord& r) { return r.P1 > 0.001f; }
bool BearingFound(const BearingRecord& r) { return r.Cr > 0.001f; }

std::string PowerText(float P1, float P2) {
  // Exact equality, so 5 and 5.001 show as "5/5.001".
  if (P1 == P2) return NumberText(P1);
  return NumberText(P1) + "/" + NumberText(P2);
}

ShaftTexts LoadedShaftTexts(const ShaftRecord& r) {
  ShaftTexts t;
  t.number = TrimRight(r.Number);
  t.params = {PowerText(r.P1, r.P2), NumberText(r.n), NumberText(r.L), NumberText(r.ALFA)};
  // A zero gear count leaves its box empty. Flag digit 0 is not read by this function.
  for (std::size_t k = 0; k < 8; ++k) t.gear[k] = r.Gear[k] != 0 ? NumberText(r.Gear[k]) : std::string();
  const FlagDigits d = UnpackFlags(r.Flags);
  t.direction1 = PairIndex(d[1] != 0, d[2] != 0);
  t.direction2 = PairIndex(d[3] != 0, d[4] != 0);
  t.weight = d[5] != 0;
  if (t.weight) t.weightText = NumberText(r.Weight);
  const int assemble = PairIndex(d[6] != 0, d[7] != 0);
  t.assembleA = assemble == 0;
  t.assembleB = assemble == 1;
  t.modelA = TrimRight(r.ModelA);
  t.modelB = TrimRight(r.ModelB);
  return t;
}

BearingTexts LoadedBearingTexts(const BearingRecord& r) {
  return {{NumberText(r.e), NumberText(r.Y1), NumberText(r.Y2), NumberText(r.Cr)}, r.Type};
}

bool SameBearingKey(std::string_view modelA, std::string_view modelB) {
  // Both models are cut to the 12-byte field before folding, so models differing only past that
  // width count as the same.
  return FoldKeyGbk(ModelKey(modelA)) == FoldKeyGbk(ModelKey(modelB));
}

}  // namespace taliset::records
