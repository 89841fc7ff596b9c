#include "window_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include "suitetest/window_test.h"

namespace designcalc::testing {

CliRun RunDesigncalc(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(DESIGNCALC_EXE), arguments);
  if (!process.waitForStarted()) {
    ADD_FAILURE() << "designcalc did not start";
    return {};
  }
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) ADD_FAILURE() << "designcalc did not end";
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

OrderedJson OneResult(const CliRun& run) {
  const QList<QByteArray> lines = run.out.split('\n');
  if (lines.size() != 2 || !lines[1].isEmpty()) {
    ADD_FAILURE() << "expected one result line, got:\n" << run.out.toStdString() << run.err.toStdString();
    return OrderedJson::object();
  }
  return OrderedJson::parse(lines[0].toStdString());
}

QString CliLocale(bool comma) { return comma ? QStringLiteral("de_DE.UTF-8") : QStringLiteral("C"); }

std::string CaseName(const ::testing::TestParamInfo<std::tuple<FormCase, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Comma" : "FullStop");
}

std::string LocaleName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Comma" : "FullStop"; }

OrderedJson FormResult(const char* program, const FormCase& form, bool comma, int* status) {
  const CliRun run = RunDesigncalc({program, "--form", "--locale", CliLocale(comma)}, form.form);
  if (status) *status = run.status;
  return OneResult(run);
}

void TypeOver(QLineEdit* box, const QString& text) {
  if (!box->isEnabled() || box->text() == text) return;
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    suitetest::Type(text);
  }
}

void ClickOption(QAbstractButton* button) {
  const int middle = button->height() / 2;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

void ExpectSameAsWindow(const QWidget& window, const OrderedJson& output, const suitetest::ScriptedDialogs& dialogs,
                        const std::function<QString(const QWidget*)>& labelText) {
  for (auto it = output.begin(); it != output.end(); ++it) {
    const std::string& name = it.key();
    if (name == "messages" || name == "refused" || name == "error") continue;
    const QWidget* control = window.findChild<QWidget*>(QString::fromStdString(name));
    if (!control) {
      ADD_FAILURE() << "the window has no control " << name;
      continue;
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
      EXPECT_EQ(box->text().toStdString(), it.value().get<std::string>()) << name;
    } else if (qobject_cast<const QLabel*>(control)) {
      const QString text = labelText ? labelText(control) : static_cast<const QLabel*>(control)->text();
      EXPECT_EQ(text.toStdString(), it.value().get<std::string>()) << name;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      EXPECT_EQ(button->isChecked(), it.value().get<bool>()) << name;
    } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
      EXPECT_EQ(list->currentIndex(), it.value().get<int>()) << name;
    } else {
      ADD_FAILURE() << name << " is no box, label, option or list";
    }
  }
  std::vector<std::string> shown;
  for (const auto& m : dialogs.messages) shown.push_back(m.text.toStdString());
  EXPECT_EQ(shown, output.value("messages", std::vector<std::string>{}));
}

}  // namespace designcalc::testing
