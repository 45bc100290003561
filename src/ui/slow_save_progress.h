#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "output/save_progress.h"
#include "ui/dialogs.h"

namespace lumo {

// The progress of a save from the window. A quick save shows nothing; one still running half a
// second after it began shows a progress dialog, which is brought up to date at most every
// 50 ms (each time the window repaints and Cancel is heard). Cancel stops the save until the
// file is being put in place; from then on it is disabled.
class SlowSaveProgress final : public SaveProgress {
 public:
  static constexpr qint64 ShowAfterMs = 500;
  static constexpr qint64 UpdateEveryMs = 50;

  // The save begins now. title and label are the dialog's.
  SlowSaveProgress(Dialogs& dialogs, QString title, QString label);

  bool Step(std::size_t done, std::size_t total) override;
  void Committing() override;

 private:
  Dialogs& dialogs_;
  QString title_;
  QString label_;
  QElapsedTimer sinceStart_;
  QElapsedTimer sinceUpdate_;
  std::unique_ptr<ProgressDialog> dialog_;  // none until shown
};

}  // namespace lumo
