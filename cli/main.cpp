// designcalc: the five calculations of the suite from the command line, for
// scripts and batch studies.  One subcommand per program; the options are
// read by CLI11, the cases by nlohmann-json.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <vector>

#include "corvane/chain_cli.h"
#include "designcalc/driver.h"
#include "mirrow/gear_cli.h"
#include "pellan/cutting_cli.h"
#include "quenby/shaft_cli.h"
#include "taliset/life_cli.h"

namespace {

using designcalc::Calculation;

struct Options {
  bool form = false;
  bool describe = false;
  std::string locale;
  bool csv = false;
  bool text = false;
  bool gbk = false;
  std::string file;
  // taliset
  std::string record;
  bool allRecords = false;
  std::string data;
  bool detailed = false;
  std::string date;
};

constexpr const char* kFooter = R"(Each case is a JSON object: named quantities (the default; see
'designcalc PROGRAM --describe') or, with --form, the window's control names
and what a user types into them.  Give one object, an array of objects, or
JSON Lines (one case per line, one result per line, in order).

Examples:
  echo '{"v": 100, "d": 50, "fz": 0.1, "z": 4}' | designcalc pellan
  designcalc quenby --csv sweep.jsonl
  designcalc taliset --all-records --data ~/.local/share/taliset --csv
  echo '{"Text8": "21"}' | designcalc mirrow --form --text

Exit status: 0 every case computed, 1 some case failed (its result line is
an error object), 2 wrong options or an input line that is not JSON.
See designcalc(1).)";

// CLI11's help, without the list of options each option excludes: the
// descriptions say what goes together.
class Formatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_type_size() == 0 || option->get_type_name().empty()) return {};
    return " " + option->get_type_name();
  }
};

CLI::App* AddProgram(CLI::App& app, const Calculation& calculation, Options& o) {
  CLI::App* sub = app.add_subcommand(std::string(calculation.Name()), std::string(calculation.Summary()));
  sub->group("Programs");
  sub->add_flag("--form", o.form, "cases are forms: control names and what is typed into them");
  sub->add_flag("--describe", o.describe, "list the keys, units, defaults and ranges, then end");
  sub->add_option("--locale", o.locale, "decimal sign of this locale (e.g. de_DE.UTF-8); default: full stop")
      ->type_name("NAME");
  CLI::Option* csv = sub->add_flag("--csv", o.csv, "write a CSV table instead of JSON Lines");
  if (!calculation.DocumentName().empty()) {
    const std::string what = std::string(calculation.DocumentName());
    CLI::Option* text = sub->add_flag("--text", o.text, "write " + what + " instead of JSON, in UTF-8");
    CLI::Option* gbk = sub->add_flag("--gbk", o.gbk, "the same, byte for byte as the window writes it (GBK)");
    text->excludes(gbk)->excludes(csv);
    gbk->excludes(csv);
  }
  sub->add_option("FILE", o.file, "the cases; standard input when absent or -")->type_name("");
  return sub;
}

void AddRecordOptions(CLI::App& sub, Options& o) {
  CLI::Option* record = sub.add_option("--record", o.record, "compute the shaft system stored under NUMBER")
                             ->type_name("NUMBER");
  CLI::Option* all = sub.add_flag("--all-records", o.allRecords, "compute every shaft system stored in gear.sav");
  record->excludes(all);
  sub.add_option("--data", o.data, "folder of gear.sav and bearing.sav; default: ~/.local/share/taliset")
      ->type_name("DIR");
  sub.add_flag("--detailed", o.detailed, "with --text or --gbk: the detailed export, not the result report");
  sub.add_option("--date", o.date, "with --text or --gbk: the report's date; default: today (LC_TIME)")
      ->type_name("DATE");
}

int Usage(const std::string& message) {
  std::cerr << "designcalc: " << message << "\nRun with --help for more information.\n";
  return designcalc::kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<const Calculation*> calculations = {
      &taliset::LifeCalculation(), &corvane::ChainCalculation(), &mirrow::GearCalculation(),
      &quenby::ShaftCalculation(), &pellan::CuttingCalculation(),
  };

  // A mistyped program name is named as such, not as a missing subcommand.
  if (argc > 1 && argv[1][0] != '-') {
    bool known = false;
    for (const Calculation* c : calculations) known |= c->Name() == argv[1];
    if (!known)
      return Usage(std::string("unknown program \"") + argv[1] + "\": one of taliset, corvane, mirrow, quenby, pellan");
  }

  CLI::App app{"designcalc: the calculations of the five design calculators from the command line.\n"
               "JSON cases in; JSON results, a CSV table or the windows' report files out.",
               "designcalc"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "designcalc " DESIGNCALC_VERSION);
  app.footer(kFooter);
  auto formatter = std::make_shared<Formatter>();
  formatter->label("SUBCOMMAND", "PROGRAM");
  app.formatter(formatter);
  Options o;
  std::vector<CLI::App*> subs;
  for (const Calculation* c : calculations) subs.push_back(AddProgram(app, *c, o));
  AddRecordOptions(*subs[0], o);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? designcalc::kAllComputed : designcalc::kUsage;
  }

  std::size_t chosen = 0;
  while (!subs[chosen]->parsed()) ++chosen;
  const Calculation& calculation = *calculations[chosen];

  if (o.describe) {
    std::cout << designcalc::DescribeText(calculation);
    return designcalc::kAllComputed;
  }

  designcalc::Settings settings;
  settings.mode = o.form ? designcalc::Mode::Form : designcalc::Mode::Quantities;
  if (!o.locale.empty()) {
    const auto numbers = designcalc::LocaleNumbers(o.locale);
    if (!numbers) return Usage("the locale \"" + o.locale + "\" is not installed (see locale -a)");
    settings.locale = *numbers;
  }
  settings.document = o.gbk ? designcalc::Document::Gbk : o.text ? designcalc::Document::Text
                                                                 : designcalc::Document::None;
  settings.detailed = o.detailed;
  if ((o.detailed || !o.date.empty()) && settings.document == designcalc::Document::None)
    return Usage("--detailed and --date need --text or --gbk");
  settings.date = o.date.empty() ? designcalc::ShortDateToday() : o.date;

  const designcalc::Output output = settings.document != designcalc::Document::None ? designcalc::Output::Document
                                    : o.csv                                         ? designcalc::Output::Csv
                                                                                    : designcalc::Output::JsonLines;
  std::ios::sync_with_stdio(false);

  const bool records = !o.record.empty() || o.allRecords;
  if (!o.data.empty() && !records) return Usage("--data needs --record or --all-records");
  if (records) {
    if (!o.file.empty()) return Usage("--record and --all-records read no cases");
    settings.dataFolder = o.data.empty() ? taliset::DefaultDataFolder() : std::filesystem::path(o.data);
    designcalc::CaseWriter writer(std::cout, std::cerr, output, settings.document,
                                  taliset::RecordColumns(settings.mode));
    if (o.allRecords) {
      taliset::RunAllRecords(settings, [&](const designcalc::CaseResult& r) { writer.Write(nullptr, r); });
    } else {
      writer.Write(nullptr, taliset::RunRecord(settings, o.record));
    }
    return writer.Status();
  }

  designcalc::CaseWriter writer(std::cout, std::cerr, output, settings.document,
                                calculation.OutputColumns(settings.mode));
  if (o.file.empty() || o.file == "-") return designcalc::RunCases(std::cin, writer, calculation, settings);
  std::ifstream in(o.file, std::ios::binary);
  if (!in) return Usage("cannot read " + o.file);
  return designcalc::RunCases(in, writer, calculation, settings);
}
