// The four file buttons: load, save, simulator export and graph picture.
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

#include "app/commands.h"
#include "io/file_io.h"
#include "model/error.h"
#include "output/graph_file.h"
#include "output/save_progress.h"
#include "ui/form1.h"
#include "ui/handler_guard.h"
#include "ui/slow_save_progress.h"

namespace lumo {
namespace {

const QString WorkingFileFilter =
    QStringLiteral("Roboczy plik rozkładu (*.rpr)|*.rpr|Wszystkie|*.*");
const QString SimulatorFileFilter = QStringLiteral("Rozkład jazdy (*.roz)|*.roz|Wszystkie|*.*");
const QString GraphFilter = QStringLiteral(
    "Bitmapa (*.bmp)|*.bmp|Obraz PNG (*.png)|*.png|Grafika SVG (*.svg)|*.svg|"
    "Dokument PDF (*.pdf)|*.pdf|Zajętość torów (*.pdf)|*.pdf|Wszystkie|*.*");
// The entry of GraphFilter that writes the track occupancy, a PDF whatever the name typed.
constexpr int TrackOccupancyEntry = 4;

}  // namespace

void TForm1::Button13Click() {
  const std::optional<QString> path = dialogs_->OpenFileName(WorkingFileFilter);
  if (!path) {
    Redraw();
    return;
  }
  // A file that cannot be read throws here and leaves the timetable as it was.
  std::optional<QString> loadFailure;
  if (const auto failure = LoadTimetableFileKeepingWhatLoaded(*path, timetable_)) {
    loadFailure = ErrorMessage(*failure, {});
  }
  RefillListBoxes();
  // A new timetable is shown from the start of the day.
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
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
  const std::optional<SaveAnswer> answer = dialogs_->SaveFileAnswer(GraphFilter);
  if (!answer) return;
  const bool occupancy = answer->filterEntry == TrackOccupancyEntry;
  if (!occupancy && !canvas_.HasPicture()) return;
  SlowSaveProgress progress(*dialogs_, QStringLiteral("Zapisz wykres"),
                            occupancy ? QStringLiteral("Zapisywanie zajętości torów…")
                                      : QStringLiteral("Zapisywanie wykresu…"));
  try {
    // The window keeps no file name: its pages are headed without one.
    if (occupancy) {
      SaveTrackOccupancyFile(answer->path, GraphFormat::Pdf, timetable_, {}, &progress);
    } else {
      SaveGraphFile(answer->path, GraphFormatForName(answer->path), canvas_.Image(), timetable_,
                    canvas_.ControlSize(), {}, &progress);
    }
  } catch (const SaveCancelled&) {
    // Stopped before the file was replaced: the old one stays, and there is nothing to report.
  }
}

}  // namespace lumo
