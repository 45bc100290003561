// "Wczytaj rozkład" of a name that leads to no regular file: a FIFO no one writes to, a device
// without end, a socket. Each is refused at once with its reason; the window goes on working and
// the timetable stays as it was.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "form_fixture.h"
#include "support/fifo_and_socket.h"
#include "support/file_bytes.h"
#include "support/watchdog.h"

namespace lumo {
namespace {

class LoadRefusalTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  // Loads the working file's bytes through the button, as the planner would.
  void Load(const char* name, const std::string& bytes) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    test::Spit(path, bytes);
    dialogs_->messages.clear();
    dialogs_->fileAnswers = {path};
    Click("Button13");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  }

  QTemporaryDir folder_;
};

TEST_F(LoadRefusalTest, AFifoADeviceOrASocketIsRefusedWithinASecond) {
  Load("first.rpr", "cat Os none 100 10 60 4 255\r\ndir A 1 5 none 1 10 S\r\n");
  const Timetable before = form_->Lists();
  ASSERT_EQ(before.Directions.size(), 1u);
  const QImage picture = form_->GraphCanvas().Image().copy();

  const QString fifo = folder_.filePath("fifo");
  const QString socketPath = folder_.filePath("socket");
  const test::FifoAndSocket special(fifo, socketPath);

  for (const QString& path : {fifo, QStringLiteral("/dev/zero"), socketPath}) {
    SCOPED_TRACE(path.toStdString());
    dialogs_->messages.clear();
    dialogs_->fileAnswers = {path};
    const auto start = std::chrono::steady_clock::now();
    {
      // A load that blocks never returns to be asserted on.
      const test::Watchdog watchdog(std::chrono::seconds(10),
                                    "\"Wczytaj rozkład\" of " + path.toStdString());
      Click("Button13");
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1);
    EXPECT_EQ(dialogs_->messages,
              QStringList{"Cannot open file \"" + path + "\". Not a regular file"});
    EXPECT_EQ(form_->Lists(), before);
    ExpectListBoxesInStep();
    EXPECT_EQ(form_->GraphCanvas().Image(), picture);
  }

  // The window still loads the next file.
  Load("second.rpr", "cat Os none 100 10 60 4 255\r\ncat Pw none 100 10 60 2 0\r\n");
  EXPECT_EQ(form_->Lists().Categories.size(), 2u);
  ExpectListBoxesInStep();
}

}  // namespace
}  // namespace lumo
