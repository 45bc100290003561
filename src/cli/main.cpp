// lumo-cli: makes the files the window makes, from a working file, without a display.

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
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
#include "io/file_identity.h"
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
    "  tory  zajętość torów stacji: PDF do druku (A4 poziomo, doba w pasach po cztery\n"
    "        godziny), a przy WYJŚCIU .svg albo .png cała doba na jednym obrazie\n"
    "  rpr   roboczy plik rozkładu w zwykłej zapisanej postaci, jak \"Zapisz rozkład\"\n"
    "\n"
    "WEJŚCIE \"-\" oznacza standardowe wejście, WYJŚCIE \"-\" standardowe wyjście. WEJŚCIE może\n"
    "być też potokiem albo urządzeniem: lumo-cli czyta je do końca.\n"
    "WYJŚCIE nie może być plikiem WEJŚCIA, także pod inną ścieżką ani przez dowiązanie (to złe\n"
    "wywołanie); wyjątkiem jest rpr, które wczytuje plik i zapisuje go na nowo.\n"
    "\n"
    "check sprawdza rozkład i wypisuje każdy problem w osobnym wierszu, w kolejności wierszy\n"
    "pliku: \"WEJŚCIE:WIERSZ: opis\" (ze standardowego wejścia: \"-:WIERSZ: opis\"). Szuka\n"
    "skrótów, które niczego nie wskazują, skrótów powtórzonych, braków w listach czasów\n"
    "przejazdu, dwóch pociągów na jednym torze naraz, pociągów bliżej siebie niż czas przejazdu\n"
    "do najbliższego odstępu, i wszystkiego, na czym zatrzymałby się eksport do symulatora (te\n"
    "problemy mają dopisek \"(zatrzymuje eksport)\").\n"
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

// "-" as the input or the output: standard input or standard output.
bool IsStandardStream(const QString& name) {
  return name == QLatin1String("-");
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
  if (IsStandardStream(output)) {
    WriteToStandardOutput(bytes);
  } else {
    lumo::WriteFileAtomically(output, bytes);
  }
}

// As "Eksport do sym." writes it: section by section, without the whole file in one buffer.
void WriteSimulatorTimetable(const QString& output, const lumo::Timetable& timetable) {
  if (!IsStandardStream(output)) {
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
  if (IsStandardStream(output)) {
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

// Loads the input as given (see ReadCommandInput). Throws LumoError.
void LoadInput(const QString& input, lumo::Timetable& timetable) {
  lumo::LoadTimetable(std::make_shared<const lumo::LargeBuffer>(lumo::ReadCommandInput(input)),
                      timetable);
}

// Whether writing the output would replace the input, under whatever name. Standard output is
// the stream the shell opened, replaced by nothing.
bool WritesOverInput(const QString& input, const QString& output) {
  if (IsStandardStream(output)) return false;
  return IsStandardStream(input) ? lumo::StandardInputIsFile(output)
                                 : lumo::SameFile(input, output);
}

// "lumo-cli check INPUT": one line per finding, in the order of the file's lines, each named by
// INPUT as given ("-" for standard input).
int CheckFile(const char* inputArgument) {
  const lumo::CheckedFile file = lumo::CheckTimetableFile(QString::fromLocal8Bit(inputArgument));
  for (const lumo::Finding& finding : file.findings) {
    std::cout << inputArgument << ':' << lumo::FindingLine(finding, file.lines) << ": "
              << lumo::FromWin1250(finding.Message).toStdString() << '\n';
  }
  std::cout.flush();
  if (!std::cout) throw lumo::LumoError({.Kind = lumo::FailureKind::StreamWrite});
  if (!file.findings.empty()) return ExitFailure;
  std::cerr << "Nie znaleziono problemów.\n";
  return 0;
}

// The message of a failure on standard error; making names what the command was making, for
// running out of memory.
int ReportFailure(const std::exception& e, std::string_view making) {
  lumo::Failure failure;
  if (const auto* lumoError = dynamic_cast<const lumo::LumoError*>(&e)) {
    failure = lumoError->failure();
  } else if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
    failure = {.Kind = lumo::FailureKind::NotEnoughMemory,
               .Value = lumo::ToWin1250(
                   QString::fromUtf8(making.data(), static_cast<qsizetype>(making.size())))};
  } else {
    std::cerr << e.what() << "\n";
    return ExitFailure;
  }
  std::cerr << lumo::FromWin1250(lumo::FailureMessage(failure)).toStdString() << "\n";
  return ExitFailure;
}

// What a command makes, named when memory runs short.
std::string_view WhatCommandMakes(std::string_view command) {
  static constexpr std::pair<std::string_view, std::string_view> Made[] = {
      {"roz", "rozkład jazdy dla symulatora"}, {"rpr", "plik rozkładu"},
      {"bmp", "wykres ruchu (BMP)"},           {"png", "wykres ruchu (PNG)"},
      {"svg", "wykres ruchu (SVG)"},           {"pdf", "wykres ruchu (PDF)"},
      {"check", "lista problemów rozkładu"},
  };
  for (const auto& [name, made] : Made) {
    if (command == name) return made;
  }
  return "wynik polecenia";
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
      return ReportFailure(e, WhatCommandMakes("check"));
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
  // A picture or a simulator timetable written over the working file would destroy it; rpr onto
  // its own input is a load and a save of it.
  if (command != "rpr" && WritesOverInput(input, output)) {
    return UsageError("WYJŚCIE to ten sam plik co WEJŚCIE: " + std::string(argv[3]));
  }

  lumo::Timetable& timetable = LoadedTimetable();
  try {
    LoadInput(input, timetable);
  } catch (const std::exception& e) {
    return ReportFailure(e, "wczytywany rozkład");
  }
  try {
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
    return ReportFailure(e, WhatCommandMakes(command));
  }
  return 0;
}
