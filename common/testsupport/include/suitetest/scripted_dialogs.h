// The dialog seam of the window tests: records every request a window makes
// and answers from a script, so no human is needed.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

#include "suiteui/dialogs.h"

namespace suitetest {

// Records every request and answers from queues.  A message with no scripted
// answer gets its first button (Ok or Yes); a file dialog with no scripted
// answer is cancelled.
class ScriptedDialogs : public suiteui::DialogSeam {
 public:
  struct Printed {
    QStringList lines;
    QFont font;
    QImage image;  // a printed widget, as it looked when it was printed
  };
  // A print preview: the pages it showed, painted into a PDF file.
  struct Previewed {
    QString title;
    QByteArray pdf;
  };

  suiteui::MessageAnswer Message(QWidget* parent, const suiteui::MessageRequest& request) override;
  QString SaveFileName(QWidget* parent, const suiteui::FileRequest& request) override;
  QString OpenFileName(QWidget* parent, const suiteui::FileRequest& request) override;
  suiteui::PrintResult PrintText(QWidget* parent, const QStringList& lines, const QFont& font) override;
  suiteui::PrintResult PrintWidget(QWidget* parent, QWidget& widget) override;
  // Paints the pages into a PDF (kept in `previews`), then answers
  // `previewResult`; a painter that fails makes the job Failed.
  suiteui::PrintResult PrintPreview(QWidget* parent, const QString& title,
                                    const suiteui::PagePainter& paint) override;
  bool OtherCopyRunning(const QString& key) override;
  // The programs named in `installed` are found; starting one is recorded
  // as "program arguments..." and nothing runs.
  QString ProgramPath(const QString& program) override;
  bool StartProgram(const QString& program, const QStringList& arguments) override;

  std::vector<suiteui::MessageRequest> messages;
  std::vector<suiteui::FileRequest> saveRequests;
  std::vector<suiteui::FileRequest> openRequests;
  std::vector<Printed> printed;  // only jobs that printed
  std::deque<suiteui::MessageAnswer> messageAnswers;
  std::deque<QString> saveAnswers;
  std::deque<QString> openAnswers;
  suiteui::PrintResult printResult;  // what every print job reports
  std::vector<Previewed> previews;
  suiteui::PrintResult previewResult;  // what the user does in every preview
  bool otherCopyRunning = false;
  QStringList installed;
  QStringList started;
};

}  // namespace suitetest
