// "Dodaj" of one train in the real window, from a window with nothing left to do up to the
// picture in view being ready to paint (and, with the problems window open, its list of findings
// too).
#include <QCoreApplication>
#include <QPushButton>
#include <stdexcept>

#include "case_names.h"
#include "fixtures.h"
#include "floors.h"
#include "samples.h"
#include "ui/form1.h"
#include "ui/problems_window.h"
#include "ui/record_list.h"

namespace lumo::bench {

namespace {

template <typename Widget>
Widget& Find(TForm1& form, const char* name) {
  auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *widget;
}

void Edit(benchmark::State& state, const char* name, const char* floor, StationShape shape,
          bool withProblems) {
  Fixtures& fixtures = Fixtures::Get();
  TForm1& form = fixtures.Form(shape);
  if (withProblems) {
    Find<QPushButton>(form, "Button18").click();
    WaitUntilIdle(form);
    if (form.Problems == nullptr || form.Problems->Findings().empty()) {
      throw std::runtime_error("the problems window lists nothing");
    }
  }
  // The panel holds the train, as after the planner typed it, before "Dodaj" is pressed.
  form.TrainToPanel(GeneratedTrain(shape, 1));
  QPushButton& add = Find<QPushButton>(form, "Button9");
  QPushButton& remove = Find<QPushButton>(form, "Button12");
  RecordList& trains = Find<RecordList>(form, "ListBox3");
  const std::size_t before = form.Lists().Trains.size();
  std::vector<unsigned char>& picture = fixtures.PictureBytes(shape);

  TimeEachRun(
      state, name, [&] { add.click(); },
      [&] {
        if (form.Lists().Trains.size() != before + 1) {
          throw std::runtime_error("Dodaj added no train: " + fixtures.LastError().toStdString());
        }
        // Deleted again, and the window painted, before the next run.
        trains.selectionModel()->select(trains.EntryIndex(trains.Count() - 1),
                                        QItemSelectionModel::Select);
        remove.click();
        WaitUntilIdle(form);
        if (form.Lists().Trains.size() != before) throw std::runtime_error("the train stayed");
        TimeOnce(floor, [&] { floors::FillPicture(picture); });
      });
  // The other cases share the window.
  if (withProblems) form.Problems->close();
}

}  // namespace

void RegisterEditCases() {
  benchmark::RegisterBenchmark(names::EditTypical, Edit, names::EditTypical, names::PictureTypical,
                               TypicalStation, false)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(names::EditLarge, Edit, names::EditLarge, names::PictureLarge,
                               LargeStation, false)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  // The generated station crowds its day: the check finds about 18,000 conflicts, each listed.
  benchmark::RegisterBenchmark(names::EditLargeProblems, Edit, names::EditLargeProblems,
                               names::PictureLarge, LargeStation, true)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace lumo::bench
