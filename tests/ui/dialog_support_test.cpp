/*
 * These tests cover QtFileFilter, which turns pipe-separated filter lists into Qt's form. They
 * also cover RunHandler, which runs a handler and reports any failure it throws through the
 * dialogs it is given.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "model/error.h"
#include "scripted_dialogs.h"
#include "ui/dialog_filter.h"
#include "ui/handler_guard.h"

namespace lumo {
namespace {

struct FilterCase {
  QString filter;
  QString qtFilter;
};

// Names each case in the test output by its source filter.
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << c.filter.toStdString();
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, BecomesQtsFormWithAllFilesListed) {
  EXPECT_EQ(QtFileFilter(GetParam().filter), GetParam().qtFilter);
}

// In the cases, "*.*" becomes "*" and patterns joined by ";" are listed with blanks. A label that
// already shows its single pattern is kept as it is, while "Tekst (*.txt)" with two patterns gets
// "(*.txt *.log)" added.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    ::testing::Values(FilterCase{"Roboczy plik rozkładu (*.rpr)|*.rpr|Wszystkie|*.*",
                                 "Roboczy plik rozkładu (*.rpr);;Wszystkie (*)"},
                      FilterCase{"Rozkład jazdy (*.roz)|*.roz|Wszystkie|*.*",
                                 "Rozkład jazdy (*.roz);;Wszystkie (*)"},
                      FilterCase{"Bitmapa (*.bmp)|*.bmp|Wszystkie|*.*",
                                 "Bitmapa (*.bmp);;Wszystkie (*)"},
                      FilterCase{"Obrazy|*.bmp;*.png", "Obrazy (*.bmp *.png)"},
                      FilterCase{"Tekst (*.txt)|*.txt;*.log", "Tekst (*.txt) (*.txt *.log)"}));

TEST(HandlerGuard, ShowsTheMessageOfAFailureAndRunsToTheEndOtherwise) {
  ScriptedDialogs dialogs;
  int steps = 0;
  RunHandler(dialogs, QStringLiteral("wykres ruchu"), [&] {
    ++steps;
    throw LumoError({.Kind = FailureKind::InvalidTime,
                     .Value = "\xB3\xF3"
                              "d\x9F"});
  });
  RunHandler(dialogs, QStringLiteral("wykres ruchu"), [&] { throw std::bad_alloc(); });
  RunHandler(dialogs, QStringLiteral("wykres ruchu"), [&] { throw std::out_of_range("vector"); });
  RunHandler(dialogs, QStringLiteral("wykres ruchu"), [&] { ++steps; });
  // Steps is 2 because the first handler counts before its throw and the last one runs to the end.
  // The messages come in call order, and the out-of-memory one names the handler.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(dialogs.messages,
            (QStringList{"'łódź' is not a valid time", "Za mało pamięci: wykres ruchu", "vector"}));
}

}  // namespace
}  // namespace lumo
