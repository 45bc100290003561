// lumo-cli's graph bitmap and PNG are the very files the window's "Zapisz wykres" writes after a
// load.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

using test::Slurp;

using CliAndWindow = FormTest;

TEST_F(CliAndWindow, WriteTheSameGraphPictureForTheSameFile) {
  const QString sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";
  QTemporaryDir dir;
  dialogs_->fileAnswers = {sample};
  // Button13 opens the sample through the scripted file answer; more than 20 trains shows that it
  // loaded.
  Click("Button13");
  ASSERT_GT(form_->Lists().Trains.size(), 20u);

  for (const QString format : {"bmp", "png"}) {
    SCOPED_TRACE(format.toStdString());
    const QString fromWindow = dir.filePath("window." + format);
    const QString fromCli = dir.filePath("cli." + format);
    dialogs_->fileAnswers = {fromWindow};
    Click("Button16");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The CLI gets the test's environment without QT_QPA_PLATFORM, so the platform set for the
    // test is not passed on.
    env.remove("QT_QPA_PLATFORM");
    cli.setProcessEnvironment(env);
    cli.start(LUMO_BINARY_DIR "/src/cli/lumo-cli", {format, sample, fromCli});
    ASSERT_TRUE(cli.waitForFinished(60'000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    const std::string windowBytes = Slurp(fromWindow);
    // 54 bytes is the size of a BMP's file and info headers, so an empty or header-only file
    // cannot pass as a match.
    ASSERT_GT(windowBytes.size(), 54u);
    // The strings are compared with == so that a failure prints a short note instead of both
    // files.
    EXPECT_TRUE(windowBytes == Slurp(fromCli)) << "the two files differ";
  }
}

}  // namespace
}  // namespace lumo
