// The four file buttons: load, save, simulator export and graph bitmap.
#include <optional>

#include "model/error.h"
#include "platform/bitmap.h"
#include "platform/commands.h"
#include "platform/file_io.h"
#include "ui/form1.h"
#include "ui/handler_guard.h"

namespace lumo {
namespace {

const QString WorkingFileFilter =
    QStringLiteral("Roboczy plik rozkładu (*.rpr)|*.rpr|Wszystkie|*.*");
const QString SimulatorFileFilter = QStringLiteral("Rozkład jazdy (*.roz)|*.roz|Wszystkie|*.*");
const QString BitmapFilter = QStringLiteral("Bitmapa (*.bmp)|*.bmp|Wszystkie|*.*");

}  // namespace

void TForm1::Button13Click() {
  const std::optional<QString> path = dialogs_->OpenFileName(WorkingFileFilter);
  if (!path) {
    Redraw();
    return;
  }
  // Read first: a file that cannot be read leaves the timetable as it was.
  const LargeBuffer bytes = ReadWholeFile(*path);
  std::optional<QString> loadFailure;
  try {
    LoadTimetable(bytes.View(), timetable_);
  } catch (const std::exception& error) {
    loadFailure = ErrorMessage(error);
  }
  RefillListBoxes();
  if (!loadFailure) {
    Redraw();
    return;
  }
  // The lines before the bad one stay loaded and are drawn; then the load's message is shown.
  try {
    Redraw();
  } catch (...) {
    dialogs_->ShowError(*loadFailure);
    throw;
  }
  dialogs_->ShowError(*loadFailure);
}

void TForm1::Button14Click() {
  const std::optional<QString> path = dialogs_->SaveFileName(WorkingFileFilter);
  if (path) SaveTimetableFile(*path, timetable_);
}

void TForm1::Button15Click() {
  const std::optional<QString> path = dialogs_->SaveFileName(SimulatorFileFilter);
  if (path) ExportSimulatorFile(*path, timetable_);
}

void TForm1::Button16Click() {
  const std::optional<QString> path = dialogs_->SaveFileName(BitmapFilter);
  if (path && canvas_.HasPicture()) SaveBitmap(canvas_.Image(), *path);
}

}  // namespace lumo
