#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

  // Cancel pressed during the given step of a progress dialog (counted from 1); none: never.
  std::optional<std::size_t> cancelAtStep;
  // Cancel pressed as the dialog disables it, which must change nothing.
  bool cancelWhenDisabled = false;

  // A progress dialog shown: its title and label, the steps it showed (done, total) and whether
  // its Cancel was disabled.
  struct ShownProgress {
    QString title;
    QString label;
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    bool cancelDisabled = false;
  };

  QStringList openFilters;
  QStringList saveFilters;
  QList<TColor> colourPresets;
  QStringList messages;
  std::deque<ShownProgress> progressShown;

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
  std::unique_ptr<ProgressDialog> StartProgress(const QString& title,
                                                const QString& label) override {
    progressShown.push_back({title, label, {}, false});
    return std::make_unique<ScriptedProgress>(progressShown.back(), cancelAtStep,
                                              cancelWhenDisabled);
  }

 private:
  class ScriptedProgress final : public ProgressDialog {
   public:
    ScriptedProgress(ShownProgress& shown, std::optional<std::size_t> cancelAtStep,
                     bool cancelWhenDisabled)
        : shown_(shown), cancelAtStep_(cancelAtStep), cancelWhenDisabled_(cancelWhenDisabled) {}

    void Step(std::size_t done, std::size_t total) override {
      EXPECT_FALSE(shown_.cancelDisabled) << "a step after Cancel was disabled";
      shown_.steps.emplace_back(done, total);
      if (shown_.steps.size() == cancelAtStep_) cancelled_ = true;
    }
    bool Cancelled() const override { return cancelled_; }
    void DisableCancel() override {
      shown_.cancelDisabled = true;
      if (cancelWhenDisabled_) cancelled_ = true;
    }

   private:
    ShownProgress& shown_;
    std::optional<std::size_t> cancelAtStep_;
    bool cancelWhenDisabled_;
    bool cancelled_ = false;
  };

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
