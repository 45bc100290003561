#pragma once

#include <QWidget>

#include "ui/dialogs.h"

namespace lumo {

// The platform's standard file, colour, message and progress dialogs, owned by one window.
class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}

  std::optional<QString> OpenFileName(const QString& filter) override;
  std::optional<QString> SaveFileName(const QString& filter) override;
  std::optional<SaveAnswer> SaveFileAnswer(const QString& filter) override;
  TColor PickColor(TColor initial) override;
  void ShowError(const QString& message) override;
  std::unique_ptr<ProgressDialog> StartProgress(const QString& title,
                                                const QString& label) override;

 private:
  QWidget* owner_;
};

}  // namespace lumo
