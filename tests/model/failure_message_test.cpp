/*
 * Checks that FailureMessage words each kind listed from the fields of a Failure, and that
 * LumoError::what() gives the same text. Different kinds use different fields: Value is quoted for
 * parse errors, Index fills the list bound, Subject names the train, and Detail follows the file
 * path. GraphTooWide puts the limit in Value and the width in Index, and Platform shows Value
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/error.h"

namespace lumo {
namespace {

// Each kind's message, word for word as the program has always shown it; the texts quoted are
// Windows-1250 bytes.
TEST(FailureMessage, WordsEveryKind) {
  // Pairs a Failure built with designated initializers, which leave unused fields at their
  // defaults, with its exact expected message.
  struct Case {
    Failure failure;
    std::string message;
  };
  const Case cases[] = {
      {{.Kind = FailureKind::InvalidInteger, .Value = "1x"}, "'1x' is not a valid integer value"},
      {{.Kind = FailureKind::InvalidTime, .Value = "25:00"}, "'25:00' is not a valid time"},
      {{.Kind = FailureKind::ListIndex, .Index = -1}, "List index out of bounds (-1)"},
      {{.Kind = FailureKind::ListIndex, .Index = 8}, "List index out of bounds (8)"},
      {{.Kind = FailureKind::MissingDirection, .Value = "Jasie\xF1", .Subject = "3101"},
       "Poci\xB9g 3101: nie ma kierunku 'Jasie\xF1'"},
      {{.Kind = FailureKind::MissingCategory, .Value = "TW", .Subject = "44131"},
       "Poci\xB9g 44131: nie ma kategorii 'TW'"},
      {{.Kind = FailureKind::InvalidFloatOperation}, "Invalid floating point operation"},
      {{.Kind = FailureKind::DivisionByZero}, "Floating point division by zero"},
      {{.Kind = FailureKind::GraphTooWide, .Value = "20000", .Index = 20020},
       "Graph too wide: 20020 pixels (at most 20000). Check the lengths of the directions."},
      {{.Kind = FailureKind::CannotOpenFile, .Value = "/tmp/a.rpr", .Detail = "No such file"},
       "Cannot open file \"/tmp/a.rpr\". No such file"},
      {{.Kind = FailureKind::CannotCreateFile, .Value = "/x/b.roz", .Detail = "Is a directory"},
       "Cannot create file \"/x/b.roz\". Is a directory"},
      {{.Kind = FailureKind::CannotReadInput, .Detail = "Bad file descriptor"},
       "Cannot read standard input. Bad file descriptor"},
      {{.Kind = FailureKind::StreamWrite}, "Stream write error"},
      {{.Kind = FailureKind::NotEnoughMemory, .Value = "obraz wykresu"},
       "Za ma\xB3o pami\xEA"
       "ci: obraz wykresu"},
      {{.Kind = FailureKind::Platform, .Value = "Cannot draw"}, "Cannot draw"},
      {{.Kind = FailureKind::Internal, .Value = "a promise"}, "Internal error: a promise"},
  };
  // Both checks run for each case, so a change of wording must reach the free function and the
  // exception's text alike.
  for (const Case& c : cases) {
    EXPECT_EQ(FailureMessage(c.failure), c.message);
    EXPECT_EQ(LumoError(c.failure).what(), c.message);
  }
}

}  // namespace
}  // namespace lumo
