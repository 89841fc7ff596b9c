// What a program remembers between runs, through QSettings (the suite's
// organisation and the program's name, set once by PrepareApplication):
// where each window stood, the folder each file dialog last used, and the
// cases opened last.  A settings file that cannot be read or holds nonsense
// is ignored: the program then starts as if nothing were stored.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace suiteui {

// The organisation name every program's settings are kept under.
inline constexpr char kSettingsOrganisation[] = "designcalc";

// Moves `window` to where it stood when KeepPlace last saw it under `key`,
// clamped so that its title bar lies on a screen that exists now.  False,
// and the window left where it is, when nothing usable is stored.
bool RestorePlace(QWidget& window, const QString& key);
// Remembers where `window` stands now, under `key`.
void KeepPlace(const QWidget& window, const QString& key);

// The folder the file dialog `dialog` last chose a file in; empty when none
// is stored or it no longer exists.
QString LastFolder(const QString& dialog);
// Remembers the folder of `path` for the file dialog `dialog`.
void RememberFolder(const QString& dialog, const QString& path);

// The cases opened or saved last, newest first, at most kRecentCount.
inline constexpr int kRecentCount = 8;
QStringList RecentCases();
// Puts `path` first in the list (once), dropping the oldest beyond the count.
void AddRecentCase(const QString& path);
// Takes `path` off the list (a case that could not be opened any more).
void RemoveRecentCase(const QString& path);

}  // namespace suiteui
