// "Dodaj" of one train in the real window, up to the picture being ready to paint.
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "case_names.h"
#include "fixtures.h"
#include "floors.h"
#include "samples.h"
#include "ui/form1.h"

namespace lumo::bench {

namespace {

template <typename Widget>
Widget& Find(TForm1& form, const char* name) {
  auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return *widget;
}

void Edit(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  Fixtures& fixtures = Fixtures::Get();
  TForm1& form = fixtures.Form(shape);
  // The panel holds the train, as after the planner typed it, before "Dodaj" is pressed.
  form.TrainToPanel(GeneratedTrain(shape, 1));
  QPushButton& add = Find<QPushButton>(form, "Button9");
  QPushButton& remove = Find<QPushButton>(form, "Button12");
  QListWidget& trains = Find<QListWidget>(form, "ListBox3");
  const std::size_t before = form.Lists().Trains.size();
  std::vector<unsigned char>& picture = fixtures.PictureBytes(shape);

  TimeEachRun(
      state, name, [&] { add.click(); },
      [&] {
        if (form.Lists().Trains.size() != before + 1) {
          throw std::runtime_error("Dodaj added no train: " + fixtures.LastError().toStdString());
        }
        // Deleted again, and the window painted, before the next run.
        trains.item(trains.count() - 1)->setSelected(true);
        remove.click();
        QCoreApplication::processEvents();
        if (form.Lists().Trains.size() != before) throw std::runtime_error("the train stayed");
        TimeOnce(floor, [&] { floors::FillPicture(picture); });
      });
}

}  // namespace

void RegisterEditCases() {
  benchmark::RegisterBenchmark(names::EditTypical, Edit, names::EditTypical, names::PictureTypical,
                               TypicalStation)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(names::EditLarge, Edit, names::EditLarge, names::PictureLarge,
                               LargeStation)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace lumo::bench
