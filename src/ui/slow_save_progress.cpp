/*
 * Delays the progress dialog of a save. Step opens it through Dialogs only after ShowAfterMs, and
 * Committing disables its Cancel.
 */
#include "ui/slow_save_progress.h"

#include <utility>

namespace lumo {

SlowSaveProgress::SlowSaveProgress(Dialogs& dialogs, QString title, QString label)
    : dialogs_(dialogs), title_(std::move(title)), label_(std::move(label)) {
  sinceStart_.start();
}

// Returns true to go on. It returns false only once a shown dialog reports Cancel; calls that fall
// between updates return true without touching the dialog.
bool SlowSaveProgress::Step(std::size_t done, std::size_t total) {
  if (!dialog_) {
    if (!sinceStart_.hasExpired(ShowAfterMs)) return true;
    dialog_ = dialogs_.StartProgress(title_, label_);
  } else if (!sinceUpdate_.hasExpired(UpdateEveryMs)) {
    return true;
  }
  dialog_->Step(done, total);
  sinceUpdate_.start();
  return !dialog_->Cancelled();
}

void SlowSaveProgress::Committing() {
  if (dialog_) dialog_->DisableCancel();
}

}  // namespace lumo
