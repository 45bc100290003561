#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

#include "ui/dialogs.h"

namespace lumo {

// Dialogs that answer from a script and remember what they were asked and shown.
class ScriptedDialogs final : public Dialogs {
 public:
  // File names to give, in order; nothing stands for a cancel.
  std::deque<std::optional<QString>> fileAnswers;
  // The filter entries chosen in save dialogs, in order; the first entry, which a dialog
  // preselects, when none is left.
  std::deque<int> filterAnswers;
  // Colours to pick, in order; nothing stands for a cancel.
  std::deque<std::optional<TColor>> colourAnswers;

  QStringList openFilters;
  QStringList saveFilters;
  QList<TColor> colourPresets;
  QStringList messages;

  std::optional<QString> OpenFileName(const QString& filter) override {
    openFilters << filter;
    return NextFile();
  }
  std::optional<QString> SaveFileName(const QString& filter) override {
    saveFilters << filter;
    return NextFile();
  }
  std::optional<SaveAnswer> SaveFileAnswer(const QString& filter) override {
    int entry = 0;
    if (!filterAnswers.empty()) {
      entry = filterAnswers.front();
      filterAnswers.pop_front();
    }
    const std::optional<QString> path = SaveFileName(filter);
    if (!path) return std::nullopt;
    return SaveAnswer{*path, entry};
  }
  TColor PickColor(TColor initial) override {
    colourPresets << initial;
    if (colourAnswers.empty()) {
      ADD_FAILURE() << "colour dialog opened without a scripted answer";
      return initial;
    }
    const std::optional<TColor> answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer.value_or(initial);
  }
  void ShowError(const QString& message) override { messages << message; }

 private:
  std::optional<QString> NextFile() {
    if (fileAnswers.empty()) {
      ADD_FAILURE() << "file dialog opened without a scripted answer";
      return std::nullopt;
    }
    const bool cancel = !fileAnswers.front().has_value();
    const QString name = fileAnswers.front().value_or(QString());
    fileAnswers.pop_front();
    if (cancel) return std::nullopt;
    return name;
  }
};

}  // namespace lumo
