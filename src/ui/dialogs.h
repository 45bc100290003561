#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>

#include "model/records.h"

namespace lumo {

// What a save dialog gave: the file name exactly as given, and the filter entry chosen (from 0),
// where the dialog tells it.
struct SaveAnswer {
  QString path;
  std::optional<int> filterEntry;
};

// A progress dialog over the window while a long command runs, from its start to its
// destruction. The window takes no input meanwhile.
class ProgressDialog {
 public:
  virtual ~ProgressDialog() = default;

  // Shows that done of total is done, and lets the program handle what waits: the window
  // repaints, a press of Cancel is taken.
  virtual void Step(std::size_t done, std::size_t total) = 0;
  // Whether Cancel has been pressed (while it could be).
  virtual bool Cancelled() const = 0;
  // From now on Cancel cannot be pressed: the command goes to its end.
  virtual void DisableCancel() = 0;
};

// The standard dialogs the window uses, behind one interface so that tests can script them.
// File filters are given as "Caption|pattern|Caption|pattern".
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen file name exactly as given, or nothing on cancel. The file need not exist.
  virtual std::optional<QString> OpenFileName(const QString& filter) = 0;
  // The chosen file name exactly as given (no extension added, no question about replacing an
  // existing file), or nothing on cancel.
  virtual std::optional<QString> SaveFileName(const QString& filter) = 0;
  // The same, with the filter entry chosen where a command depends on it. Dialogs that cannot tell
  // it answer with the name alone.
  virtual std::optional<SaveAnswer> SaveFileAnswer(const QString& filter) {
    const std::optional<QString> path = SaveFileName(filter);
    if (!path) return std::nullopt;
    return SaveAnswer{*path, std::nullopt};
  }
  // The colour picked, or the initial colour when the dialog is cancelled.
  virtual TColor PickColor(TColor initial) = 0;
  // An error message box with one OK button.
  virtual void ShowError(const QString& message) = 0;
  // Shows a progress dialog with the title, the label and a Cancel button ("Anuluj").
  virtual std::unique_ptr<ProgressDialog> StartProgress(const QString& title,
                                                        const QString& label) = 0;
};

}  // namespace lumo
