// taliset's calculation for designcalc: the bearing life of a shaft system
// from named quantities, from a form typed into the main window, or from the
// shaft systems stored in gear.sav; and the result report and detailed
// export the window writes.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "designcalc/case.h"

namespace taliset {

const designcalc::Calculation& LifeCalculation();

// The folder where an installed taliset keeps gear.sav and bearing.sav for
// this user (files::UserDataFolder): $XDG_DATA_HOME/taliset, or
// ~/.local/share/taliset.
std::filesystem::path DefaultDataFolder();

// The columns of a CSV table of stored shaft systems.
designcalc::Columns RecordColumns(designcalc::Mode mode);

// The shaft system stored under `number` in settings.dataFolder, found as
// the window's number look-up finds it (the number in capitals), with its
// bearings from the catalogue, computed.
designcalc::CaseResult RunRecord(const designcalc::Settings& settings, std::string_view number);

// Every shaft system stored in gear.sav, in file order, each computed and
// handed to `each` as soon as it is done.
void RunAllRecords(const designcalc::Settings& settings,
                   const std::function<void(const designcalc::CaseResult&)>& each);

}  // namespace taliset
