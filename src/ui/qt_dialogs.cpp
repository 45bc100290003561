#include "ui/qt_dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "render/colour.h"
#include "ui/dialog_filter.h"

namespace lumo {
namespace {

std::optional<SaveAnswer> RunFileDialog(QWidget* owner, const QString& filter,
                                        QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, QString(), QString(), QtFileFilter(filter));
  dialog.setAcceptMode(mode);
  // AnyFile: an open dialog that accepts names of files that do not exist, so that the command
  // itself reports them.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const qsizetype entry = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  return SaveAnswer{files.first(),
                    entry >= 0 ? std::optional<int>(static_cast<int>(entry)) : std::nullopt};
}

std::optional<QString> PathOf(const std::optional<SaveAnswer>& answer) {
  if (!answer) return std::nullopt;
  return answer->path;
}

// Qt's progress dialog with a bar and a Cancel button of its own, shown at once and changed only
// by Step: the dialog's own timing (it shows itself after a while, and its setValue handles
// events when it likes) would get in the way of the command's. Modal to the whole program, so
// that nothing else is changed while the command runs.
class QtProgressDialog final : public ProgressDialog {
 public:
  QtProgressDialog(QWidget* owner, const QString& title, const QString& label)
      : dialog_(owner),
        bar_(new QProgressBar(&dialog_)),
        cancel_(new QPushButton(QStringLiteral("Anuluj"), &dialog_)) {
    dialog_.setWindowTitle(title);
    dialog_.setLabelText(label);
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    bar_->setRange(0, BarSteps);
    bar_->setValue(0);
    dialog_.setBar(bar_);
    dialog_.setCancelButton(cancel_);
    // The button, the window's close button and Escape all cancel, until Cancel is disabled.
    const auto cancel = [this] {
      if (cancel_->isEnabled()) cancelled_ = true;
    };
    QObject::connect(&dialog_, &QProgressDialog::canceled, cancel);
    QObject::connect(&dialog_, &QDialog::rejected, cancel);
    dialog_.show();
  }

  void Step(std::size_t done, std::size_t total) override {
    const double part =
        total == 0 ? 1.0 : static_cast<double>(std::min(done, total)) / static_cast<double>(total);
    bar_->setValue(static_cast<int>(part * BarSteps));
    QCoreApplication::processEvents();
  }

  bool Cancelled() const override { return cancelled_; }

  void DisableCancel() override {
    cancel_->setEnabled(false);
    // Shown disabled while the file is put in place; a press of Cancel now is not taken.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  static constexpr int BarSteps = 1000;

  QProgressDialog dialog_;
  QProgressBar* bar_;    // owned by the dialog
  QPushButton* cancel_;  // owned by the dialog
  bool cancelled_ = false;
};

}  // namespace

std::optional<QString> QtDialogs::OpenFileName(const QString& filter) {
  return PathOf(RunFileDialog(owner_, filter, QFileDialog::AcceptOpen));
}

std::optional<QString> QtDialogs::SaveFileName(const QString& filter) {
  return PathOf(SaveFileAnswer(filter));
}

std::optional<SaveAnswer> QtDialogs::SaveFileAnswer(const QString& filter) {
  return RunFileDialog(owner_, filter, QFileDialog::AcceptSave);
}

TColor QtDialogs::PickColor(TColor initial) {
  // Custom colours defined in the dialog are not kept for the next time.
  std::array<QColor, 16> customColours;
  const std::size_t customCount =
      std::min(static_cast<std::size_t>(QColorDialog::customCount()), customColours.size());
  for (std::size_t i = 0; i < customCount; ++i) {
    customColours[i] = QColorDialog::customColor(static_cast<int>(i));
  }

  QColorDialog dialog(ToQColor(initial), owner_);
  const bool picked = dialog.exec() == QDialog::Accepted;
  const TColor result = picked ? FromQColor(dialog.selectedColor()) : initial;

  for (std::size_t i = 0; i < customCount; ++i) {
    if (QColorDialog::customColor(static_cast<int>(i)) != customColours[i]) {
      QColorDialog::setCustomColor(static_cast<int>(i), customColours[i]);
    }
  }
  return result;
}

void QtDialogs::ShowError(const QString& message) {
  QMessageBox::critical(owner_, QStringLiteral("Lumo"), message, QMessageBox::Ok);
}

std::unique_ptr<ProgressDialog> QtDialogs::StartProgress(const QString& title,
                                                         const QString& label) {
  return std::make_unique<QtProgressDialog>(owner_, title, label);
}

}  // namespace lumo
