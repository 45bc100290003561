// "Dodaj" of one train in the real window, up to the picture being ready to paint.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "case_names.h"
#include "fixtures.h"
#include "model/conversions.h"
#include "model/fields.h"
#include "platform/codec.h"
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

// Types the train into the train panel, as the planner would before pressing "Dodaj".
void FillTrainPanel(TForm1& form, const TTrain& train) {
  const auto text = [&](const char* edit, const std::string& stored) {
    Find<QLineEdit>(form, edit).setText(FromWin1250(DecodeField(stored)));
  };
  text("Edit12", train.From);
  text("Edit13", train.To);
  text("Edit14", train.Days);
  Find<QLineEdit>(form, "Edit15").setText(FromWin1250(FormatClock(train.Arrival)));
  Find<QLineEdit>(form, "Edit16").setText(FromWin1250(FormatClock(train.Departure)));
  text("Edit17", train.PrevNumber);
  text("Edit18", train.Interval);
  text("Edit19", train.CatAbbrev);
  text("Edit20", train.TrainKind);
  text("Edit21", train.Number);
  text("Edit22", train.Track);
  text("Edit23", train.Relation);
  text("Edit24", train.DepCatAbbrev);
  text("Edit25", train.DepKind);
  text("Edit26", train.DepNumber);
  text("Edit27", train.DepTrack);
  text("Edit28", train.DepRelation);
  text("Edit29", train.Composition);
  Find<QCheckBox>(form, "CheckBox1").setChecked(train.EndsRun);
  Find<QCheckBox>(form, "CheckBox2").setChecked(train.FromSiding);
  Find<QCheckBox>(form, "CheckBox3").setChecked(train.ToSiding);
}

void Edit(benchmark::State& state, const char* name, const char* floor, StationShape shape) {
  Fixtures& fixtures = Fixtures::Get();
  TForm1& form = fixtures.Form(shape);
  FillTrainPanel(form, GeneratedTrain(shape, 1));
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
        TimeOnce(floor, [&] { FillPicture(picture); });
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
