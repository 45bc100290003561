/*
 * Builds the benchmarks' shared inputs on first use and caches each one in a map keyed by the
 * shape's train count, so two shapes with the same count share one entry. Station generates the
 * timetable. Canvas, WorkingFile, SimulatorFile, PictureBytes and Form all start from it: the
 * files go into the temporary folder, and the window loads the working file through its own load
 * button. Get returns the one instance the constructor registered.
 */
#include "fixtures.h"
#include "export/simulator_timetable.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <stdexcept>

#include "app/commands.h"
#include "files/working_file.h"
#include "graph/redraw_graph.h"
#include "io/file_io.h"
#include "model/error.h"
#include "scripted_dialogs.h"
#include "ui/form1.h"

namespace lumo::bench {

namespace {

Fixtures* current = nullptr;

}  // namespace

// QFile::encodeName gives the name in the local 8-bit encoding, which is the byte form that POSIX
// open() and stat() take.
std::string FloorPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::vector<unsigned char>& Fixtures::PictureBytes(const StationShape& shape) {
  auto& bytes = pictureBytes_[shape.trains];
  if (bytes.empty()) {
    // The buffer is filled with 1 rather than only reserved, so its pages are already mapped when
    // the floor's memset runs. Its size is GraphWidth of the directions times GraphHeight pixels,
    // at one QRgb each.
    bytes.assign(static_cast<std::size_t>(GraphWidth(Station(shape).Directions)) * GraphHeight *
                     sizeof(QRgb),
                 1);
  }
  return bytes;
}

Fixtures::Fixtures() {
  if (!folder_.isValid()) throw std::runtime_error("no temporary folder for the benchmark files");
  current = this;
}

Fixtures::~Fixtures() {
  // The windows are destroyed first, while lastError_ (which their dialogs write into) and the
  // folder holding their files still exist.
  forms_.clear();
  current = nullptr;
}

Fixtures& Fixtures::Get() {
  return *current;
}

const Timetable& Fixtures::Station(const StationShape& shape) {
  auto found = stations_.find(shape.trains);
  if (found == stations_.end())
    found = stations_.emplace(shape.trains, GenerateStation(shape)).first;
  return found->second;
}

QImageCanvas& Fixtures::Canvas(const StationShape& shape) {
  auto& canvas = canvases_[shape.trains];
  if (!canvas) {
    canvas = std::make_unique<QImageCanvas>();
    RedrawGraph(Station(shape), *canvas);
  }
  return *canvas;
}

QString Fixtures::PathFor(const QString& name) const {
  return folder_.filePath(name);
}

QString Fixtures::WorkingFile(const StationShape& shape) {
  QString& path = workingFiles_[shape.trains];
  if (path.isEmpty()) {
    path = PathFor(QStringLiteral("station-%1.rpr").arg(shape.trains));
    WriteFileAtomically(path, WorkingFileBytes(Station(shape)));
  }
  return path;
}

QString Fixtures::SimulatorFile(const StationShape& shape) {
  QString& path = simulatorFiles_[shape.trains];
  if (path.isEmpty()) {
    path = PathFor(QStringLiteral("station-%1.roz").arg(shape.trains));
    WriteFileAtomically(path, SimulatorTimetableBytes(Station(shape)));
  }
  return path;
}

// The first processEvents runs what the click queued, and the loop then keeps handling events
// while the canvas still has rows pending.
void WaitUntilIdle(const TForm1& form) {
  QCoreApplication::processEvents();
  while (form.GraphCanvas().Pending()) QCoreApplication::processEvents();
}

TForm1& Fixtures::Form(const StationShape& shape) {
  auto& form = forms_[shape.trains];
  if (!form) {
    form =
        std::make_unique<TForm1>(std::make_unique<ScriptedDialogs>(lastError_, WorkingFile(shape)));
    form->show();
    QCoreApplication::processEvents();
    // The scripted dialogs answer the open dialog with the working file, so this click loads that
    // station.
    form->findChild<QPushButton*>(QStringLiteral("Button13"))->click();
    WaitUntilIdle(*form);
    if (!lastError_.isEmpty()) {
      throw LumoError({.Kind = FailureKind::Platform, .Value = lastError_.toStdString()});
    }
    if (form->Lists().Trains.size() != static_cast<std::size_t>(shape.trains)) {
      CheckContract(false, "the window loads the generated station");
    }
  }
  return *form;
}

}  // namespace lumo::bench
