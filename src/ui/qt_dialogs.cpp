#include "ui/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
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

}  // namespace lumo
