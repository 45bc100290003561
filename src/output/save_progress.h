#pragma once

#include <cstddef>
#include <exception>

namespace lumo {

// Told how far a long save has come, and asked whether to go on. The saves take one optionally:
// given none (as lumo-cli gives), they report nothing.
class SaveProgress {
 public:
  virtual ~SaveProgress() = default;

  // The save has done `done` of the `total` units of its work; false stops it. A save keeps its
  // total from its first step to its last, which has done == total.
  virtual bool Step(std::size_t done, std::size_t total) = 0;
  // Everything is written and the file is about to replace the old one: from here on the save
  // goes to its end, and is asked nothing more.
  virtual void Committing() {}
};

// A save stopped through its progress before the file was touched: the old file stays and no
// temporary file is left. A stop the user asked for, no failure.
class SaveCancelled final : public std::exception {
 public:
  const char* what() const noexcept override { return "Zapis przerwany."; }
};

// Tells the progress, if there is one, and throws SaveCancelled when it says to stop.
inline void ReportProgress(SaveProgress* progress, std::size_t done, std::size_t total) {
  if (progress != nullptr && !progress->Step(done, total)) throw SaveCancelled();
}

// Tells the progress, if there is one, that the file is about to be replaced.
inline void ReportCommitting(SaveProgress* progress) {
  if (progress != nullptr) progress->Committing();
}

}  // namespace lumo
