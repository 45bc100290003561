// lumo-cli: makes the files the window makes, from a working file, without a display.

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "app/commands.h"
#include "check/timetable_check.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "io/file_io.h"
#include "io/memory_policy.h"
#include "model/error.h"
#include "output/graph_file.h"
#include "render/fonts.h"
#include "render/qimage_canvas.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view Usage =
    "Użycie: lumo-cli POLECENIE WEJŚCIE.rpr WYJŚCIE\n"
    "       lumo-cli check WEJŚCIE.rpr\n"
    "\n"
    "Wczytuje roboczy plik rozkładu tak jak przycisk \"Wczytaj rozkład\" i zapisuje:\n"
    "  roz   rozkład jazdy dla symulatora, jak \"Eksport do sym.\"\n"
    "  bmp   wykres ruchu jako bitmapę, jak \"Zapisz wykres\"\n"
    "  png   wykres ruchu jako obraz PNG (te same piksele co bitmapa)\n"
    "  svg   wykres ruchu jako grafikę wektorową SVG\n"
    "  pdf   wykres ruchu jako dokument PDF do druku (A4 poziomo, dwie godziny na stronę),\n"
    "        a za nim zajętość torów i lista problemów\n"
    "  tory  zajętość torów stacji: PDF do druku (A4 poziomo, cztery godziny na stronę),\n"
    "        a przy WYJŚCIU .svg albo .png cała doba na jednym obrazie\n"
    "  rpr   roboczy plik rozkładu w zwykłej zapisanej postaci, jak \"Zapisz rozkład\"\n"
    "\n"
    "WYJŚCIE \"-\" oznacza standardowe wyjście.\n"
    "\n"
    "check sprawdza rozkład i wypisuje każdy problem w osobnym wierszu, w kolejności wierszy\n"
    "pliku: \"WEJŚCIE:WIERSZ: opis\". Szuka skrótów, które niczego nie wskazują, skrótów\n"
    "powtórzonych, braków w listach czasów przejazdu, dwóch pociągów na jednym torze naraz,\n"
    "pociągów bliżej siebie niż czas przejazdu do najbliższego odstępu, i wszystkiego, na czym\n"
    "zatrzymałby się eksport do symulatora (te problemy mają dopisek \"(zatrzymuje eksport)\").\n"
    "Kod wyjścia: 0 brak problemów, 1 są problemy albo pliku nie da się wczytać, 2 złe wywołanie.\n"
    "\n"
    "Opcje:\n"
    "  --help      pokazuje ten opis\n"
    "  --version   pokazuje wersję\n"
    "\n"
    "Kod wyjścia: 0 sukces, 1 błąd (komunikat na standardowym wyjściu błędów; plik wyjściowy\n"
    "nie powstaje ani się nie zmienia), 2 złe wywołanie.\n";

int UsageError(std::string_view problem) {
  std::cerr << "lumo-cli: " << problem << "\n\n" << Usage;
  return ExitUsage;
}

void WriteToStandardOutput(std::string_view bytes) {
#if defined(_WIN32)
  // Windows would write each LF to standard output as CR LF, breaking a bitmap.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    throw lumo::LumoError({.Kind = lumo::FailureKind::StreamWrite});
  }
}

void WriteOutput(const QString& output, std::string_view bytes) {
  if (output == QLatin1String("-")) {
    WriteToStandardOutput(bytes);
  } else {
    lumo::WriteFileAtomically(output, bytes);
  }
}

// As "Eksport do sym." writes it: section by section, without the whole file in one buffer.
void WriteSimulatorTimetable(const QString& output, const lumo::Timetable& timetable) {
  if (output != QLatin1String("-")) {
    lumo::ExportSimulatorFile(output, timetable);
    return;
  }
  lumo::SimulatorTimetableText(timetable).WriteTo(WriteToStandardOutput);
}

// Qt's notes about the session (runtime folder, platform) mean nothing to a command-line user.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

// The commands that write the graph, and the format each writes.
std::optional<lumo::GraphFormat> GraphCommand(std::string_view command) {
  using lumo::GraphFormat;
  static constexpr std::pair<std::string_view, GraphFormat> Commands[] = {
      {"bmp", GraphFormat::Bitmap},
      {"png", GraphFormat::Png},
      {"svg", GraphFormat::Svg},
      {"pdf", GraphFormat::Pdf},
  };
  for (const auto& [name, format] : Commands) {
    if (command == name) return format;
  }
  return std::nullopt;
}

// The name of the working file, which heads the pages of the graph and of the track occupancy.
QString StationName(const QString& input) {
  return input == QLatin1String("-") ? QString() : QFileInfo(input).fileName();
}

// Drawing text needs a GUI application, never a screen.
void PrepareDrawing() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtNotes);
}

void WriteGraphFile(const lumo::Timetable& timetable, lumo::GraphFormat format, int argc,
                    char** argv, const QString& output, const QString& name) {
  PrepareDrawing();
  QGuiApplication app(argc, argv);
  lumo::GraphFontFamily();
  if (!lumo::HoldsPixels(format) && output == QLatin1String("-")) {
    // Standard output cannot drop what it took: a train that cannot be drawn stops the command
    // before the first byte.
    lumo::CheckGraphCanBeDrawn(timetable);
    lumo::WriteGraphDocument(format, timetable, lumo::BlankPictureSize, WriteToStandardOutput,
                             name);
    return;
  }
  if (!lumo::HoldsPixels(format)) {
    lumo::SaveGraphFile(output, format, QImage(), timetable, lumo::BlankPictureSize, name);
    return;
  }
  lumo::QImageCanvas canvas;
  lumo::RedrawGraph(timetable, canvas);
  if (output == QLatin1String("-")) {
    WriteOutput(output, lumo::EncodeGraphPicture(format, canvas.Image()));
  } else {
    // As "Zapisz wykres" writes it: a bitmap row by row, without the whole file in memory.
    lumo::SaveGraphFile(output, format, canvas.Image(), timetable, lumo::BlankPictureSize);
  }
}

// "lumo-cli tory INPUT OUTPUT": the track occupancy, in the format of the output's name.
void WriteOccupancyFile(const lumo::Timetable& timetable, int argc, char** argv,
                        const QString& output, const QString& name) {
  PrepareDrawing();
  QGuiApplication app(argc, argv);
  lumo::GraphFontFamily();
  const lumo::GraphFormat format = lumo::OccupancyFormatForName(output);
  if (output == QLatin1String("-")) {
    lumo::WriteOccupancyDocument(format, timetable, WriteToStandardOutput, name);
  } else {
    lumo::SaveTrackOccupancyFile(output, format, timetable, name);
  }
}

// The timetable a command loads. It is never torn down: the system takes its memory back at exit
// at once, where freeing a large timetable's records one by one takes milliseconds.
lumo::Timetable& LoadedTimetable() {
  static auto* const timetable = new lumo::Timetable;
  return *timetable;
}

// "lumo-cli check INPUT": one line per finding, in the order of the file's lines.
int CheckFile(const char* inputArgument) {
  const QString input = QString::fromLocal8Bit(inputArgument);
  lumo::Timetable& timetable = LoadedTimetable();
  lumo::RecordLines lines;
  lumo::LoadTimetableFile(input, timetable, &lines);
  std::vector<lumo::Finding> findings = lumo::CheckTimetable(timetable);
  lumo::SortByLine(findings, lines);
  for (const lumo::Finding& finding : findings) {
    std::cout << inputArgument << ':' << lumo::FindingLine(finding, lines) << ": "
              << lumo::FromWin1250(finding.Message).toStdString() << '\n';
  }
  std::cout.flush();
  if (!std::cout) throw lumo::LumoError({.Kind = lumo::FailureKind::StreamWrite});
  if (!findings.empty()) return ExitFailure;
  std::cerr << "Nie znaleziono problemów.\n";
  return 0;
}

int ReportFailure(const std::exception& e) {
  const auto* lumoError = dynamic_cast<const lumo::LumoError*>(&e);
  std::cerr << (lumoError
                    ? lumo::FromWin1250(lumo::FailureMessage(lumoError->failure())).toStdString()
                    : e.what())
            << "\n";
  return ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << Usage;
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "lumo-cli " LUMO_VERSION "\n";
    return 0;
  }
  lumo::SetUpProgramMemory();
  if (argc >= 2 && std::string_view(argv[1]) == "check") {
    if (argc != 3) return UsageError("check oczekuje jednego pliku wejściowego");
    try {
      return CheckFile(argv[2]);
    } catch (const std::exception& e) {
      return ReportFailure(e);
    }
  }
  if (argc != 4) return UsageError("oczekiwano polecenia, pliku wejściowego i wyjściowego");
  const std::string_view command = argv[1];
  const std::optional<lumo::GraphFormat> graphFormat = GraphCommand(command);
  if (command != "roz" && command != "rpr" && command != "tory" && !graphFormat) {
    return UsageError("nieznane polecenie: " + std::string(command));
  }
  const QString input = QString::fromLocal8Bit(argv[2]);
  const QString output = QString::fromLocal8Bit(argv[3]);

  try {
    lumo::Timetable& timetable = LoadedTimetable();
    lumo::LoadTimetableFile(input, timetable);
    if (command == "roz") {
      WriteSimulatorTimetable(output, timetable);
    } else if (command == "rpr") {
      WriteOutput(output, lumo::WorkingFileBytes(timetable));
    } else if (command == "tory") {
      WriteOccupancyFile(timetable, argc, argv, output, StationName(input));
    } else {
      WriteGraphFile(timetable, *graphFormat, argc, argv, output, StationName(input));
    }
  } catch (const std::exception& e) {
    return ReportFailure(e);
  }
  return 0;
}
