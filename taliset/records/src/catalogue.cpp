/*
 * Handles the bearing catalogue as an editor and combiner see it. It renders records as
 * fixed-width GBK list lines and export text, and turns the editor's box texts into a record,
 * keeping stored values for boxes the user left as shown. It places the record into an in-memory
 * list, checking for duplicate models. It sorts that list and hands it to RewriteCatalogue.
 * MergeCatalogue appends to bearing.sav the plausible records of another catalogue file whose
 * folded model is not yet there, all in one write. List look-ups compare models exactly on the 12
 * GBK field bytes, while sorting and merging compare them folded.
 */
#include "records/catalogue.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_set>

#include "files/atomic_file.h"
#include "files/errno_cause.h"
#include "numtext/gbk.h"
#include "numtext/numtext.h"
#include "record_text.h"
#include "slot_fields.h"

namespace taliset::records {

namespace fs = std::filesystem;

namespace {

// A GBK column: cut on the right without splitting a character, then padded.
void AppendColumn(std::string& line, std::string_view gbk, std::size_t width) {
  line += numtext::GbkPad(gbk, width);
}

// The model field as stored: 12 GBK bytes.
std::string ModelField(const BearingRecord& r) { return ModelKey(r.Model); }

// The in-memory form of a model text, as the record files decode it.
std::string ModelAsStored(std::string_view utf8) {
  // Encodes to the 12-byte GBK field (cut and padded), decodes back and pads to kModelChars, so a
  // typed model that saving would cut is cut already and equals what a later read of the slot
  // gives.
  return numtext::FixedCharacters(numtext::GbkToUtf8(ModelKey(utf8)), kModelChars);
}

// Box names used in the editor's error messages.
const char* BoxName(CatalogueBox b) {
  switch (b) {
    case CatalogueBox::Model: return "型号";
    case CatalogueBox::e: return "e";
    case CatalogueBox::Y1: return "Y1";
    case CatalogueBox::Y2: return "Y2";
    case CatalogueBox::Cr: return "Cr";
    case CatalogueBox::d: return "d";
    case CatalogueBox::D: return "D";
    case CatalogueBox::B: return "B";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

// With int16 set the 16-bit range is appended, e.g. "d 的数值超出范围（-32768 到 32767）  ".
std::string RangeMessage(CatalogueBox b, bool int16) {
  std::string m = std::string(BoxName(b)) + " 的数值超出范围";
  if (int16) m += "（-32768 到 32767）";
  return m + "  ";
}

// A typed factor as the list stores it: its text cut to six characters, as
// long as the cut only drops decimals.  nullopt when the cut would change the
// magnitude (seven or more integer digits, or exponent form).
std::optional<float> ListValue(float typed) {
  // Worked cases: a text of at most six characters keeps the typed value. "12.34567" has its point
  // at 2, so it is cut to "12.345" and parsed back as 12.345. "123456.7" gives 123456. "1234567"
  // has no point and is refused. Any exponent form is refused too.
  const std::string t = NumberText(typed);
  if (t.size() <= kCatalogueNumberWidth) return typed;
  if (t.find_first_of("Ee") != std::string::npos) return std::nullopt;
  const auto point = t.find('.');
  if (point == std::string::npos || point > kCatalogueNumberWidth) return std::nullopt;
  const auto back = numtext::ParseLeadingNumber(t.substr(0, kCatalogueNumberWidth));
  if (!back) return std::nullopt;
  const auto single = numtext::ToSingle(back.value);
  if (!single) return std::nullopt;
  return single.value;
}

// The combiner's sanity rule: a non-blank model, type 0..4, e in [0,1), Y1 and Y2 in [0,10), Cr in
// (1,20000). A NaN factor fails every comparison and so is rejected; d, D and B are not checked.
bool Plausible(bool modelBlank, unsigned type, float e, float Y1, float Y2, float Cr) {
  return !modelBlank && type <= 4 && e >= 0.0f && e < 1.0f && Cr > 1.0f && Cr < 20000.0f && Y1 >= 0.0f &&
         Y1 < 10.0f && Y2 >= 0.0f && Y2 < 10.0f;
}

// Applies the same rule straight to the raw slot bytes without decoding the whole record; an
// all-zero model field counts as blank.
bool PlausibleSlot(const unsigned char* p) {
  namespace at = bearing_field;
  const std::string_view model(reinterpret_cast<const char*>(p + at::Model), kModelBytes);
  return Plausible(IsBlank(model), p[at::Type], GetSingle(p + at::e), GetSingle(p + at::Y1), GetSingle(p + at::Y2),
                   GetSingle(p + at::Cr));
}

}  // namespace

// ------------------------------------------------------------ list lines --

std::string CatalogueLineGbk(const BearingRecord& r) {
  std::string line;
  line.reserve(64);
  // The model column, then seven number columns and three blanks before the type. A value whose
  // text is wider than its column is cut here, which is why BuildCatalogueRecord refuses factors
  // whose cut would change their magnitude.
  AppendColumn(line, ModelField(r), kCatalogueModelWidth);
  for (std::int16_t v : {r.d, r.D, r.B}) AppendColumn(line, NumberText(v), kCatalogueNumberWidth);
  for (float v : {r.e, r.Y1, r.Y2, r.Cr}) AppendColumn(line, NumberText(v), kCatalogueNumberWidth);
  line += "   ";
  line += std::to_string(r.Type);
  return line;
}

std::string CatalogueLine(const BearingRecord& r) {
  std::string gbk = CatalogueLineGbk(r);
  // Pure ASCII is already valid UTF-8, so only lines with GBK double-byte characters are decoded.
  const bool ascii =
      std::all_of(gbk.begin(), gbk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? gbk : numtext::GbkToUtf8(gbk);
}

// One GBK line per record, each ended by CR LF; the reserve is only an estimate.
std::string CatalogueExportBytes(const std::vector<BearingRecord>& list) {
  std::string out;
  out.reserve(list.size() * 60);
  for (const auto& r : list) {
    out += CatalogueLineGbk(r);
    out += "\r\n";
  }
  return out;
}

RecordResult<std::size_t> WriteCatalogueExport(const fs::path& folder, const std::vector<BearingRecord>& list) {
  const fs::path path = folder / std::string(kExportFileName);
  // Written atomically. A failure becomes a Write error carrying the errno and its cause; on
  // success the value is the number of lines.
  const auto outcome = files::WriteFileAtomically(path.string(), CatalogueExportBytes(list));
  if (!outcome)
    return RecordResult<std::size_t>::Fail(
        RecordError{RecordError::Kind::Write, path.string(), files::ErrnoCause(outcome.error), outcome.error});
  return {list.size(), {}};
}

// ------------------------------------------------------------- the boxes --

CatalogueBoxes ShownBoxes(const BearingRecord& r) {
  CatalogueBoxes b;
  // Gives the texts the boxes show for a record. BuildCatalogueRecord compares against them to
  // tell which boxes were left untouched.
  b.txtBearing = {TrimRight(r.Model), NumberText(r.e), NumberText(r.Y1), NumberText(r.Y2), NumberText(r.Cr)};
  b.txtParameter = {NumberText(r.d), NumberText(r.D), NumberText(r.B)};
  b.cboBearing = r.Type;
  return b;
}

BuildOutcome BuildCatalogueRecord(const CatalogueBoxes& boxes, const BearingRecord* original) {
  BuildOutcome out;
  const std::string& model = boxes.txtBearing[0];
  // An empty model gives no record and no message; a model of blanks only gives kMsgModelBlank.
  if (model.empty()) return out;  // silent: focus to the model box
  if (IsBlank(model)) {
    out.message = std::string(kMsgModelBlank);
    return out;
  }
  // When editing, a box whose text still equals what ShownBoxes gives keeps the original's exact
  // value. A value whose shown text lost precision is therefore not re-parsed and changed.
  const std::optional<CatalogueBoxes> shown =
      original ? std::optional<CatalogueBoxes>(ShownBoxes(*original)) : std::nullopt;

  BearingRecord r;
  r.Model = ModelAsStored(model);
  // Clamped into the type byte: -1 stores 0, 300 stores 255.
  r.Type = static_cast<std::uint8_t>(std::clamp(boxes.cboBearing, 0, 255));

  const std::array<CatalogueBox, 3> dimBoxes{CatalogueBox::d, CatalogueBox::D, CatalogueBox::B};
  std::array<std::int16_t*, 3> dims{&r.d, &r.D, &r.B};
  const std::array<std::int16_t, 3> oldDims =
      original ? std::array<std::int16_t, 3>{original->d, original->D, original->B} : std::array<std::int16_t, 3>{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& text = boxes.txtParameter[i];
    if (shown && text == shown->txtParameter[i]) {
      *dims[i] = oldDims[i];
      continue;
    }
    const auto x = numtext::ParseLeadingNumber(text);
    // A parse fault and a value outside int16 both stop the build at that box with the range
    // message.
    const auto v = x ? numtext::RoundToInt16(x.value) : numtext::Result<std::int16_t>::Fail(x.fault);
    if (!v) {
      out.box = dimBoxes[i];
      out.message = RangeMessage(dimBoxes[i], true);
      return out;
    }
    *dims[i] = v.value;
  }

  const std::array<CatalogueBox, 4> factorBoxes{CatalogueBox::e, CatalogueBox::Y1, CatalogueBox::Y2,
                                                CatalogueBox::Cr};
  std::array<float*, 4> factors{&r.e, &r.Y1, &r.Y2, &r.Cr};
  const std::array<float, 4> oldFactors =
      original ? std::array<float, 4>{original->e, original->Y1, original->Y2, original->Cr} : std::array<float, 4>{};
  for (std::size_t i = 0; i < 4; ++i) {
    // txtBearing[0] holds the model, so the factors start at index 1.
    const std::string& text = boxes.txtBearing[i + 1];
    if (shown && text == shown->txtBearing[i + 1]) {
      *factors[i] = oldFactors[i];
      continue;
    }
    const auto x = numtext::ParseLeadingNumber(text);
    const auto single = x ? numtext::ToSingle(x.value) : numtext::Result<float>::Fail(x.fault);
    if (!single) {
      out.box = factorBoxes[i];
      out.message = RangeMessage(factorBoxes[i], false);
      return out;
    }
    // The factor is stored as the list would show it, or refused when that cut would change its
    // magnitude.
    const auto listed = ListValue(single.value);
    if (!listed) {
      out.box = factorBoxes[i];
      out.message = std::string(BoxName(factorBoxes[i])) + " 的数值 " + NumberText(single.value) +
                    " 在列表中超过 6 个字符，截短会改变数值的大小，不能保存  ";
      return out;
    }
    *factors[i] = *listed;
  }
  out.record = r;
  return out;
}

// ---------------------------------------------------------- store, sort --

std::optional<std::size_t> FindCatalogueModel(const std::vector<BearingRecord>& list, std::string_view model) {
  // Exact comparison on the GBK field bytes, so "abc" and "ABC" are different models here. Gives
  // the index of the first match.
  const std::string key = ModelKey(model);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (ModelKey(list[i].Model) == key) return i;
  return std::nullopt;
}

StoreOutcome StoreCatalogueRecord(std::vector<BearingRecord>& list, const CatalogueEdit& edit,
                                  const BearingRecord& record) {
  StoreOutcome out;
  // Position of the first record already carrying the new model, if any.
  const auto same = FindCatalogueModel(list, record.Model);
  if (edit.adding) {
    if (same) {
      out.kind = StoreOutcome::Kind::Duplicate;
      out.position = *same;
      return out;
    }
    list.push_back(record);
    out.position = list.size() - 1;
    return out;
  }
  // When editing, the record is found again by the model it had when opened; if no record carries
  // it any more, nothing is stored.
  const auto edited = FindCatalogueModel(list, edit.originalModel);
  if (!edited) {
    out.kind = StoreOutcome::Kind::EditedGone;
    out.message = "型号为 " + TrimRight(edit.originalModel) + " 的轴承已不在数据文件中，修改没有保存  ";
    return out;
  }
  // Refused only when the new model belongs to a different record; keeping or recasing the
  // record's own model passes.
  if (same && *same != *edited) {
    out.kind = StoreOutcome::Kind::Duplicate;
    out.position = *same;
    return out;
  }
  list[*edited] = record;
  out.position = *edited;
  return out;
}

std::string SortPrefix(const BearingRecord& r) {
  const std::string field = ModelField(r);
  std::size_t i = 0;
  // Takes up to three characters of the field, where a lead byte 0x81..0xFE takes two bytes unless
  // it is the field's last byte, then folds them. The result is at most six bytes, e.g. "6205"
  // gives "620".
  for (int chars = 0; chars < 3 && i < field.size(); ++chars) {
    const auto c = static_cast<unsigned char>(field[i]);
    i += (c >= 0x81 && c <= 0xFE && i + 1 < field.size()) ? 2 : 1;
  }
  return FoldKeyGbk(std::string_view(field).substr(0, i));
}

namespace {

// The beginning of a model as one integer that orders like its bytes: up to
// six bytes, most significant first, zero-filled, then the byte count (a
// shorter beginning that is the start of a longer one comes first, as in a
// byte-wise text comparison).
std::uint64_t PrefixKey(const BearingRecord& r) {
  const std::string p = SortPrefix(r);
  std::uint64_t k = 0;
  for (std::size_t i = 0; i < 6; ++i)
    k = (k << 8) | (i < p.size() ? static_cast<unsigned char>(p[i]) : 0u);
  return (k << 8) | p.size();
}

}  // namespace

void SortCatalogue(std::vector<BearingRecord>& list) {
  if (list.size() < 3) return;
  struct Key {
    std::uint64_t prefix;
    std::uint32_t typeAndBore;  // type, then d offset to be non-negative
    std::uint32_t index;
  };
  std::vector<Key> keys;
  keys.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    keys.push_back({PrefixKey(list[i]),
                    (static_cast<std::uint32_t>(list[i].Type) << 16) |
                        static_cast<std::uint32_t>(static_cast<std::int32_t>(list[i].d) + 32768),
                    static_cast<std::uint32_t>(i)});
  // A stable sort, so records equal in prefix, type and bore keep their file order; the index
  // field only locates each record for the move below.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.typeAndBore < b.typeAndBore;
  });
  std::vector<BearingRecord> sorted;
  sorted.reserve(list.size());
  for (const Key& k : keys) sorted.push_back(std::move(list[k.index]));
  list = std::move(sorted);
}

RecordResult<std::size_t> SortAndRewrite(const fs::path& folder, std::vector<BearingRecord>& list) {
  // The list is left sorted even when the rewrite fails.
  SortCatalogue(list);
  return RewriteCatalogue(folder, list);
}

// --------------------------------------------------------------- combiner --

bool IsPlausibleBearing(const BearingRecord& r) {
  return Plausible(IsBlank(r.Model), r.Type, r.e, r.Y1, r.Y2, r.Cr);
}

MergeOutcome MergeCatalogue(const fs::path& source, const fs::path& catalogue) {
  MergeOutcome out;
  std::error_code ec;
  // A missing or non-regular source reads nothing and leaves the catalogue untouched.
  if (source.empty() || !fs::is_regular_file(source, ec)) {
    out.sourceMissing = true;
    return out;
  }
  try {
    std::unordered_set<std::string> models;
    // First pass: the folded models already in the catalogue; RecordScan creates the catalogue if
    // it is missing.
    auto scanned = RecordScan(catalogue, kBearingSlot, [&](std::size_t, std::span<const unsigned char> s) {
      models.insert(FoldKeyGbk(std::string_view(reinterpret_cast<const char*>(s.data()), kModelBytes)));
      return true;
    });
    if (!scanned) {
      out.error = scanned.error;
      return out;
    }
    out.targetCount = scanned.value;

    std::string pending;
    std::size_t adding = 0;
    auto read = ScanExisting(source, kBearingSlot, [&](std::size_t, std::span<const unsigned char> s) {
      std::string key = FoldKeyGbk(std::string_view(reinterpret_cast<const char*>(s.data()), kModelBytes));
      // Skips models already present, including ones taken from earlier source records, so a model
      // repeated in the source is added once, and skips implausible slots.
      if (models.contains(key) || !PlausibleSlot(s.data())) return true;
      // Example: with 32760 records, seven new ones are taken; the eighth sets limitReached and
      // stops the walk. The ones gathered so far are still appended.
      if (out.targetCount + adding >= kMaxAppendRecords) {
        out.limitReached = true;
        return false;
      }
      models.insert(std::move(key));
      // Only the field bytes are copied; the filler is written as zeros, not taken from the
      // source.
      pending.append(reinterpret_cast<const char*>(s.data()), kBearingFieldBytes);
      pending.append(kBearingSlot - kBearingFieldBytes, '\0');
      ++adding;
      return true;
    });
    if (!read) {
      out.error = read.error;
      return out;
    }
    // All gathered slots go in one append, which on failure leaves the catalogue's old records.
    // The count is then read again so the message shows what the file holds.
    auto appended = AppendBearingSlots(catalogue, pending);
    if (!appended) {
      out.error = appended.error;
      auto count = CountRecords(catalogue, kBearingSlot);
      if (count) out.targetCount = count.value;
      return out;
    }
    out.addedCount = adding;
    out.targetCount = appended.value;
  } catch (const std::bad_alloc&) {
    out.error = RecordError{RecordError::Kind::Read, catalogue.string(), "内存不足", 0};
  }
  return out;
}

std::string CombinerCountText(std::size_t targetCount) {
  return "目标文件中有 " + std::to_string(targetCount) + " 个记录";
}

std::string CombinerResultText(std::size_t targetCount, std::size_t addedCount) {
  return CombinerCountText(targetCount) + "  新增 " + std::to_string(addedCount) + " 个记录";
}

// Shown when the merge stopped at kMaxAppendRecords.
std::string CombinerLimitText(std::size_t targetCount, std::size_t addedCount) {
  return "目标文件已有 " + std::to_string(targetCount) + " 个记录，达到最多 " + std::to_string(kMaxAppendRecords) +
         " 个记录的限制，合并在此停止。本次新增 " + std::to_string(addedCount) + " 个记录  ";
}

}  // namespace taliset::records
