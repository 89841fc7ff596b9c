// The bearing catalogue as the data manager and the combiner work on it: list
// lines, the edit and add rules, the three-key sort, the list export and the
// merge of another catalogue file.
//
// The working copy of the catalogue is a vector of records, not of list
// lines: a line is only how a record is shown, so a record the user does not
// edit goes back into bearing.sav exactly as it was read.  Only a value the
// user types passes through the six-character column of its line.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_images.h"
#include "records/record_files.h"

namespace taliset::records {

// ------------------------------------------------------------ list lines --

inline constexpr std::string_view kCatalogueHeader =
    "型号        d     D     B     e     Y1    Y2    Cr(kN)  类型";
inline constexpr std::size_t kCatalogueModelWidth = 12;
inline constexpr std::size_t kCatalogueNumberWidth = 6;

// The list line of a record as GBK bytes: model (12 bytes), d, D, B, e, Y1,
// Y2, Cr (6 bytes each, full-stop decimal separator, cut on the right), three
// blanks and the type code in decimal: 58 bytes for a type 0..9.
std::string CatalogueLineGbk(const BearingRecord& r);
// The same line as UTF-8 for the list box.
std::string CatalogueLine(const BearingRecord& r);

// The contents of TestData.txt: every line in list order, GBK, CR LF each.
std::string CatalogueExportBytes(const std::vector<BearingRecord>& list);
// Writes TestData.txt into `folder` (replacing it whole, never truncating it
// in place).  Gives the number of lines written.
RecordResult<std::size_t> WriteCatalogueExport(const std::filesystem::path& folder,
                                               const std::vector<BearingRecord>& list);
inline constexpr std::string_view kExportKeyword = "DumpLines";
inline constexpr std::string_view kExportFileName = "TestData.txt";

// ------------------------------------------------------------- the boxes --

// The boxes of the data manager: txtBearing 0 model, 1 e, 2 Y1, 3 Y2, 4 Cr;
// txtParameter 0 d, 1 D, 2 B; cboBearing the type list position.
struct CatalogueBoxes {
  std::array<std::string, 5> txtBearing{};
  std::array<std::string, 3> txtParameter{};
  int cboBearing = 0;

  bool operator==(const CatalogueBoxes&) const = default;
};

// What a click on a line shows: the model with its trailing blanks removed
// and every number in full (full stop), so that what the boxes hold is the
// stored value, not the cut column.
CatalogueBoxes ShownBoxes(const BearingRecord& r);

// Which box a refusal concerns.
enum class CatalogueBox { Model, e, Y1, Y2, Cr, d, D, B };

struct BuildOutcome {
  std::optional<BearingRecord> record;  // set when the boxes make a record
  CatalogueBox box = CatalogueBox::Model;  // the box to focus on a refusal
  std::string message;  // empty for the silent refusal of an empty model

  bool ok() const { return record.has_value(); }
};

// Builds the record the boxes describe.  `original` is the record being
// edited (nullptr when adding): a box whose text is still what ShownBoxes
// gave for it keeps the original's value bit for bit.  A typed dimension is
// read with ParseLeadingNumber and rounded to 16 bits; a typed factor is read
// as a single, written as its list text and cut to six characters as the list
// shows it (1234.567 is stored as 1234.5).  Refused: an empty model
// (silently), a model of blanks only, a dimension outside -32768..32767, a
// factor beyond the single range, and a factor whose six-character text
// would change its magnitude (1234567, 1.234568E+07, 1.5E-05 cut).
BuildOutcome BuildCatalogueRecord(const CatalogueBoxes& boxes, const BearingRecord* original);

// ---------------------------------------------------------- store, sort --

// The state of the window when "更新" stores a line.
struct CatalogueEdit {
  bool adding = true;
  std::string originalModel;  // editing: the model of the line being edited
};

struct StoreOutcome {
  enum class Kind {
    Stored,      // the record is in the list
    Duplicate,   // another line has that model: refused without a message
    EditedGone,  // editing, and no line has the original model any more
  };
  Kind kind = Kind::Stored;
  std::size_t position = 0;  // Stored: where the record is now
  std::string message;       // EditedGone: the text to show
};

// Adds the record at the end of the list, or puts it in place of the edited
// line (found again by its original model).  Models are compared exactly, as
// stored (case-sensitive).
StoreOutcome StoreCatalogueRecord(std::vector<BearingRecord>& list, const CatalogueEdit& edit,
                                  const BearingRecord& record);

// Position of the first record with this model (exact, as stored).
std::optional<std::size_t> FindCatalogueModel(const std::vector<BearingRecord>& list,
                                              std::string_view model);

// The first key of the sort: the first three characters of the model field,
// GBK, folded by the key rule (FoldKeyGbk of record_files.h).  Beginnings compare by their bytes,
// which for GBK keeps digits before letters and the common Chinese characters
// in pinyin order.
std::string SortPrefix(const BearingRecord& r);

// Orders the list by the beginning of the model (folded by the key rule), then the
// type code, then d ascending; records equal in all three keep their order.
// A list of fewer than three records keeps its order.  O(n log n), stable.
void SortCatalogue(std::vector<BearingRecord>& list);

// The update without an edit: sort, then replace bearing.sav by the list
// through temp.sav (old or new catalogue at every moment).
RecordResult<std::size_t> SortAndRewrite(const std::filesystem::path& folder, std::vector<BearingRecord>& list);

// Messages of the data manager (title "Taliset").
inline constexpr std::string_view kMsgNothingSelected = "请先在列表中单击要编辑的轴承  ";
inline constexpr std::string_view kMsgCatalogueNotLoaded = "轴承数据未能读入，不能修改数据文件  ";
inline constexpr std::string_view kMsgModelBlank = "轴承型号不能只有空格  ";

// --------------------------------------------------------------- combiner --

// The plausibility test of a source record: model not blank, type 0..4,
// 0 <= e < 1, 1 < Cr < 20000, 0 <= Y1 < 10, 0 <= Y2 < 10 (a NaN fails).
bool IsPlausibleBearing(const BearingRecord& r);

struct MergeOutcome {
  bool sourceMissing = false;  // nothing was done
  std::size_t targetCount = 0;  // records in the catalogue afterwards
  std::size_t addedCount = 0;   // records appended by this merge
  bool limitReached = false;    // stopped at record 32767
  RecordError error;            // a read or write failure; nothing appended then
};

// Appends every plausible source record whose model (compared by the key
// rule, FoldKeyGbk of the 12-byte fields) is neither in the catalogue nor
// appended earlier in this merge.  The source is only read, never created;
// its field bytes are copied as they are.  All new records are appended in one write after the last record.
MergeOutcome MergeCatalogue(const std::filesystem::path& source, const std::filesystem::path& catalogue);

// "目标文件中有 N 个记录"
std::string CombinerCountText(std::size_t targetCount);
// "目标文件中有 N 个记录  新增 M 个记录"
std::string CombinerResultText(std::size_t targetCount, std::size_t addedCount);
// The message after a merge that stopped at the record limit.
std::string CombinerLimitText(std::size_t targetCount, std::size_t addedCount);
// The open dialog's filter: on Linux names are case-sensitive.
inline constexpr std::string_view kCombinerFilter = "记录文件 (*.sav *.SAV)";

}  // namespace taliset::records
