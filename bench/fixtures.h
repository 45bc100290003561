#pragma once

#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generated_station.h"
#include "model/records.h"
#include "render/qimage_canvas.h"

namespace lumo {
class TForm1;
}

namespace lumo::bench {

// The name in the form the floors take (floors.h).
std::string FloorPath(const QString& path);

// Handles the window's events until it has nothing left to do: the rows of its picture out of
// view are drawn too.
void WaitUntilIdle(const TForm1& form);

// What the cases share, made once on first use and kept until the end of the run: the generated
// stations, their files in a temporary folder, a canvas holding each station's picture, and the
// real window with a station loaded. One instance lives in main, inside the application object.
class Fixtures {
 public:
  Fixtures();
  ~Fixtures();
  Fixtures(const Fixtures&) = delete;
  Fixtures& operator=(const Fixtures&) = delete;

  static Fixtures& Get();

  const Timetable& Station(const StationShape& shape);
  // A canvas kept for the station, its picture drawn once.
  QImageCanvas& Canvas(const StationShape& shape);
  // The station as a working file (.rpr), and as the simulator timetable (.roz) it exports to.
  QString WorkingFile(const StationShape& shape);
  QString SimulatorFile(const StationShape& shape);
  QString PathFor(const QString& name) const;
  // A buffer of the station's picture size, already touched, for the floor of its redraw.
  std::vector<unsigned char>& PictureBytes(const StationShape& shape);
  // The main window, shown offscreen, with the station loaded through "Wczytaj rozkład".
  TForm1& Form(const StationShape& shape);
  // The message of the last error box the window showed, empty when none.
  const QString& LastError() const { return lastError_; }

 private:
  QTemporaryDir folder_;
  QString lastError_;
  std::map<int, Timetable> stations_;
  std::map<int, std::unique_ptr<QImageCanvas>> canvases_;
  std::map<int, QString> workingFiles_;
  std::map<int, QString> simulatorFiles_;
  std::map<int, std::unique_ptr<TForm1>> forms_;
  std::map<int, std::vector<unsigned char>> pictureBytes_;
};

}  // namespace lumo::bench
