#include "suitemodel/case_keeper.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "files/atomic_file.h"
#include "files/errno_cause.h"

namespace suitemodel {

namespace {

// Nothing a window saves comes near this; a larger file is not a case.
constexpr std::uintmax_t kLargestCase = 16u << 20;

struct Read {
  std::string bytes;
  int error = 0;  // errno; EFBIG for a file too large to be a case
};

Read ReadFile(const std::string& path) {
  Read read;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), ec);
  if (!ec && size > kLargestCase) {
    read.error = EFBIG;
    return read;
  }
  errno = 0;
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) {
    read.error = errno != 0 ? errno : ENOENT;
    return read;
  }
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) {
    read.error = errno != 0 ? errno : EIO;
    return read;
  }
  read.bytes = all.str();
  return read;
}

}  // namespace

CaseKeeper::CaseKeeper(CaseInputs& model, std::string title)
    : model_(model), title_(std::move(title)), savedInputs_(model.SaveInputs()) {}

std::string CaseKeeper::FileName() const {
  return path_.empty() ? std::string() : std::filesystem::path(path_).filename().string();
}

bool CaseKeeper::Modified() const { return model_.SaveInputs() != savedInputs_; }

Answer CaseKeeper::Ask(const Message& message) {
  if (!port_) return message.buttons == Buttons::SaveDiscardCancel ? Answer::Discard : Answer::Ok;
  return port_->Ask(message);
}

void CaseKeeper::Tell(const std::string& text, Icon icon) { Ask({title_, text, icon, Buttons::Ok}); }

CaseKeeper::Outcome CaseKeeper::OpenChosen() {
  if (!port_) return Outcome::Cancelled;
  FileQuestion question;
  question.caption = "打开算例";
  question.dialog = "case";
  question.filter = kFilter;
  question.defaultSuffix = "dcase";
  const std::optional<std::string> path = port_->ChooseFile(question);
  if (!path || path->empty()) return Outcome::Cancelled;
  return Open(*path);
}

CaseKeeper::Outcome CaseKeeper::Open(const std::string& path) {
  const Read read = ReadFile(path);
  if (read.error != 0) {
    Tell("无法读取文件 " + path + "：" + (read.error == EFBIG ? std::string("文件太大，不是算例文件") : files::ErrnoCause(read.error)),
         Icon::Warning);
    return Outcome::Failed;
  }
  const suitecase::Schema& schema = model_.CaseSchema();
  const suitecase::ReadResult result = suitecase::ReadCase(read.bytes, schema);
  if (const auto* error = std::get_if<suitecase::CaseError>(&result)) {
    std::string text = suitecase::ProblemText(*error, schema.program);
    if (error->problem == suitecase::Problem::OtherProgram && port_ && port_->ProgramInstalled(error->detail)) {
      text += "\n是否用 " + error->detail + " 打开它？";
      if (Ask({title_, text, Icon::Question, Buttons::YesNo}) == Answer::Yes &&
          !port_->StartProgram(error->detail, path)) {
        Tell("无法启动 " + error->detail + "。", Icon::Warning);
      }
      return Outcome::Cancelled;
    }
    Tell(text, Icon::Warning);
    return Outcome::Failed;
  }
  const suitecase::Case& c = std::get<suitecase::Case>(result);
  if (const std::optional<std::string> refusal = model_.RefusalOf(c.inputs)) {
    Tell(*refusal, Icon::Warning);
    return Outcome::Failed;
  }
  if (const Outcome settled = SettleUnsaved(); settled != Outcome::Done) return settled;
  model_.TypeInputs(c.inputs);
  path_ = path;
  savedInputs_ = model_.SaveInputs();
  if (saved_) saved_(path_);
  return Outcome::Done;
}

CaseKeeper::Outcome CaseKeeper::Save() { return path_.empty() ? SaveAs() : SaveTo(path_); }

CaseKeeper::Outcome CaseKeeper::SaveAs() {
  if (!port_) return Outcome::Cancelled;
  FileQuestion question;
  question.caption = "算例另存为";
  question.dialog = "case";
  question.proposedName = path_.empty() ? std::string(model_.CaseSchema().program) + ".dcase" : FileName();
  question.filter = kFilter;
  question.defaultSuffix = "dcase";
  question.save = true;
  const std::optional<std::string> path = port_->ChooseFile(question);
  if (!path || path->empty()) return Outcome::Cancelled;
  return SaveTo(*path);
}

CaseKeeper::Outcome CaseKeeper::SaveTo(const std::string& path) {
  suitecase::Case c;
  c.program = std::string(model_.CaseSchema().program);
  c.inputs = model_.SaveInputs();
  const files::WriteOutcome written = files::WriteFileAtomically(path, suitecase::WriteCase(c));
  if (!written) {
    Tell(files::WriteFailureText(path, written), Icon::Warning);
    return Outcome::Failed;
  }
  path_ = path;
  savedInputs_ = c.inputs;
  if (saved_) saved_(path_);
  return Outcome::Done;
}

CaseKeeper::Outcome CaseKeeper::SettleUnsaved() {
  if (!Modified()) return Outcome::Done;
  const std::string which = path_.empty() ? std::string("当前算例") : "算例 " + FileName() + " ";
  switch (Ask({title_, which + "已修改。是否保存修改？", Icon::Question, Buttons::SaveDiscardCancel})) {
    case Answer::Save: return Save();
    case Answer::Discard: return Outcome::Done;
    default: return Outcome::Cancelled;
  }
}

bool CaseKeeper::MayClose() { return SettleUnsaved() == Outcome::Done; }

}  // namespace suitemodel
