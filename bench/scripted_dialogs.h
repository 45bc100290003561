#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "ui/dialogs.h"

namespace lumo::bench {

// Answers every open dialog with a prepared name, cancels every save dialog and keeps the text
// of the last error box.
class ScriptedDialogs final : public Dialogs {
 public:
  ScriptedDialogs(QString& lastError, std::optional<QString> openName)
      : lastError_(lastError), openName_(std::move(openName)) {}

  std::optional<QString> OpenFileName(const QString&) override { return openName_; }
  std::optional<QString> SaveFileName(const QString&) override { return std::nullopt; }
  TColor PickColor(TColor initial) override { return initial; }
  void ShowError(const QString& message) override { lastError_ = message; }
  // Never asked: no save runs.
  std::unique_ptr<ProgressDialog> StartProgress(const QString&, const QString&) override {
    return std::make_unique<NoProgress>();
  }

 private:
  class NoProgress final : public ProgressDialog {
   public:
    void Step(std::size_t, std::size_t) override {}
    bool Cancelled() const override { return false; }
    void DisableCancel() override {}
  };

  QString& lastError_;
  std::optional<QString> openName_;
};

}  // namespace lumo::bench
