// lumo-cli's graph bitmap is the very file the window's "Zapisz wykres" writes after a load.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

using test::Slurp;

using CliAndWindow = FormTest;

TEST_F(CliAndWindow, WriteTheSameGraphBitmapForTheSameFile) {
  const QString sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";
  QTemporaryDir dir;
  const QString fromWindow = dir.filePath("window.bmp");
  const QString fromCli = dir.filePath("cli.bmp");

  dialogs_->fileAnswers = {sample, fromWindow};
  Click("Button13");
  Click("Button16");
  ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  ASSERT_GT(form_->Lists().Trains.size(), 20u);

  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  cli.setProcessEnvironment(env);
  cli.start(LUMO_BINARY_DIR "/src/cli/lumo-cli", {"bmp", sample, fromCli});
  ASSERT_TRUE(cli.waitForFinished(60'000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

  const std::string windowBytes = Slurp(fromWindow);
  ASSERT_GT(windowBytes.size(), 54u);
  EXPECT_TRUE(windowBytes == Slurp(fromCli)) << "the two bitmaps differ";
}

}  // namespace
}  // namespace lumo
