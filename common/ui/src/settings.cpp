#include "suiteui/settings.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace suiteui {

namespace {

QString PlaceKey(const QString& key) { return QStringLiteral("windows/%1/position").arg(key); }
QString FolderKey(const QString& dialog) { return QStringLiteral("folders/%1").arg(dialog); }
const QString kRecentKey = QStringLiteral("recent/cases");

// A point read back from the settings, if it is one.
std::optional<QPoint> StoredPoint(const QVariant& value) {
  if (!value.isValid()) return std::nullopt;
  if (value.canConvert<QPoint>() && value.typeId() == QMetaType::QPoint) return value.toPoint();
  return std::nullopt;
}

// `frame` moved the least distance so that its top strip (where the title
// bar is) lies on one of the screens: the screen it overlaps most, or the
// primary one.
QPoint OntoAScreen(const QRect& frame) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return frame.topLeft();
  QScreen* best = QGuiApplication::primaryScreen();
  qint64 bestArea = -1;
  for (QScreen* screen : screens) {
    const QRect overlap = screen->availableGeometry().intersected(frame);
    const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
    if (area > bestArea) {
      bestArea = area;
      best = screen;
    }
  }
  const QRect room = best->availableGeometry();
  const int x = std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1));
  const int y = std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1));
  return {x, y};
}

QStringList StoredList() {
  const QVariant value = QSettings().value(kRecentKey);
  if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString) return {};
  QStringList list;
  for (const QString& path : value.toStringList())
    if (!path.isEmpty() && !list.contains(path)) list << path;
  return list.mid(0, kRecentCount);
}

}  // namespace

bool RestorePlace(QWidget& window, const QString& key) {
  const std::optional<QPoint> stored = StoredPoint(QSettings().value(PlaceKey(key)));
  if (!stored) return false;
  const QSize size = window.frameGeometry().size().isEmpty() ? window.sizeHint() : window.frameGeometry().size();
  window.move(OntoAScreen(QRect(*stored, size)));
  return true;
}

void KeepPlace(const QWidget& window, const QString& key) {
  QSettings().setValue(PlaceKey(key), window.pos());
}

QString LastFolder(const QString& dialog) {
  const QVariant value = QSettings().value(FolderKey(dialog));
  if (value.typeId() != QMetaType::QString) return {};
  const QString folder = value.toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(const QString& dialog, const QString& path) {
  if (path.isEmpty()) return;
  QSettings().setValue(FolderKey(dialog), QFileInfo(path).absolutePath());
}

QStringList RecentCases() { return StoredList(); }

void AddRecentCase(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = StoredList();
  list.removeAll(absolute);
  list.prepend(absolute);
  QSettings().setValue(kRecentKey, list.mid(0, kRecentCount));
}

void RemoveRecentCase(const QString& path) {
  QStringList list = StoredList();
  list.removeAll(QFileInfo(path).absoluteFilePath());
  QSettings().setValue(kRecentKey, list);
}

}  // namespace suiteui
