#include "output/graph_documents.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "model/error.h"
#include "output/counting_canvas.h"
#include "output/graph_pages.h"
#include "output/graph_paper.h"
#include "output/graph_text_widths.h"
#include "output/occupancy_chart.h"
#include "output/paper_labels.h"
#include "output/paper_sheet.h"
#include "output/problem_list.h"
#include "output/sink_device.h"
#include "output/svg_canvas.h"
#include "output/svg_sheet.h"
#include "output/track_occupancy.h"
#include "render/fonts.h"

namespace lumo {

namespace {

// How the texts' bytes are written in an SVG, from the code page's characters.
const SvgTextCharacters& SvgCharacters() {
  static const SvgTextCharacters characters = [] {
    std::array<char32_t, 256> codePage{};
    for (std::size_t byte = 0; byte < codePage.size(); ++byte) {
      const char one = static_cast<char>(byte);
      const QString decoded = FromWin1250(std::string_view(&one, 1));
      codePage[byte] = decoded.size() == 1 ? decoded[0].unicode() : 0xFFFD;
    }
    return SvgTextCharacters(codePage);
  }();
  return characters;
}

// A PDF's progress counts the items painted on the graph's pages. A graph page counts besides for
// what else is on it (the title, the legend, the names), and each page of the track occupancy or
// of the problems for the items that take about as long to paint: measured on stations of 40 to
// 100,000 trains, an item takes about 10 µs, those parts of a graph page about 2 ms, an occupancy
// page 1.5 ms and a page of problems 5 to 20 ms.
constexpr std::size_t GraphPageWork = 200;
constexpr std::size_t OccupancyPageWork = 150;
constexpr std::size_t ProblemPageWork = 1000;

// Paints a part of the picture where toPage puts it, the bands widened by the stretch; `passed`
// as for GraphDrawing::Paint.
void PaintPart(QPainter& painter, const GraphDrawing& drawing, const QRect& part,
               const QTransform& toPage, qreal stretch, std::span<const std::uint32_t> items,
               const std::function<void(std::size_t)>& passed = {}) {
  if (part.isEmpty()) return;
  painter.save();
  // Also when a stopped save ends the painting: the painter then ends the document.
  const auto restore = qScopeGuard([&painter] { painter.restore(); });
  // Painted in pixels widened by the stretch: texts and pens keep their size.
  painter.setTransform(QTransform::fromScale(1 / stretch, 1) * toPage);
  painter.setClipRect(
      QRectF(part.left() * stretch, part.top(), part.width() * stretch, part.height()));
  drawing.Paint(painter, part, items, stretch, passed);
}

QString Clock(std::int32_t minute) {
  return QStringLiteral("%1:%2")
      .arg(minute / 60, 2, 10, QLatin1Char('0'))
      .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// A PDF of A4 pages across, one unit a point, handed to the sink page by page.
class PdfPages {
 public:
  PdfPages(const ByteSink& sink, const QString& title)
      : device_(sink), pdf_(&device_), sheet_(painter_) {
    pdf_.setPageLayout(QPageLayout(QPageSize(graph_paper::Paper), graph_paper::Orientation,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    pdf_.setResolution(72);  // one unit a point
    pdf_.setTitle(title);
    pdf_.setCreator(QStringLiteral("Lumo"));
    if (!painter_.begin(&pdf_)) {
      throw LumoError({.Kind = FailureKind::Platform, .Value = "Cannot draw the graph as PDF"});
    }
  }

  // Begins the next page, after the first; stops at the first page the sink could not take.
  void Next() {
    device_.ThrowFailure();
    if (started_) pdf_.newPage();
    started_ = true;
    sheet_.Forget();
  }

  void Finish() {
    painter_.end();
    device_.Finish();
  }

  // For painting the picture: the page's sheet then forgets what it set on the painter.
  QPainter& Painter() {
    sheet_.Forget();
    return painter_;
  }
  Sheet& PageSheet() { return sheet_; }

 private:
  SinkDevice device_;
  QPdfWriter pdf_;
  QPainter painter_;
  PainterSheet sheet_;
  bool started_ = false;
};

QString DocumentTitle(const QString& what, const QString& name) {
  return name.isEmpty() ? what : what + QStringLiteral(" – ") + name;
}

// A page's title line: the title on the left, "strona N z M" on the right.
void DrawTitleLine(Sheet& sheet, const QString& title, int number, int count) {
  using namespace graph_paper;
  constexpr PaperText font{12};
  const qreal right = PagePoints().width() - MarginPoints;
  sheet.Text({MarginPoints, MarginPoints}, title, font, QColor(Qt::black));
  const QString numberText = PageNumberText(number, count);
  sheet.Text({right - paper_fonts::Width(numberText, font), MarginPoints}, numberText, font,
             QColor(Qt::black));
}

// The graph's font as the SVG names and measures it.
SvgFont SvgFontOf(const GraphTextWidths& widths) {
  return {.family = widths.Font().family().toStdString(),
          .pixelSize = widths.Font().pixelSize(),
          .ascent = widths.Ascent(),
          .height = widths.Height()};
}

}  // namespace

void WriteSvgDrawing(QSize controlSize, const ByteSink& sink,
                     const std::function<void(Canvas&)>& draw) {
  GraphTextWidths widths;
  SvgCanvas canvas(
      sink, SvgFontOf(widths), SvgCharacters(),
      [&widths](std::string_view text) { return widths.Width(text); }, controlSize.width(),
      controlSize.height());
  draw(canvas);
  canvas.Finish();
}

void WriteGraphSvg(const Timetable& timetable, QSize controlSize, const QString& name,
                   const ByteSink& sink, SaveProgress* progress) {
  const std::int64_t width = GraphWidth(timetable.Directions);
  const QSize picture =
      width > 0 && width <= MaxGraphWidth ? QSize(int(width), GraphHeight) : controlSize;
  const GraphPaper paper(timetable, picture, name);
  GraphTextWidths widths;
  const auto measure = [&widths](std::string_view text) { return widths.Width(text); };
  // The drawing makes the same calls on any canvas that measures texts alike.
  std::size_t calls = 0;
  if (progress != nullptr) {
    BlankCanvas blank(measure);
    CountingCanvas counted(blank);
    RedrawGraph(timetable, counted);
    calls = counted.Calls();
  }
  SvgCanvas canvas(sink, SvgFontOf(widths), SvgCharacters(), measure, controlSize.width(),
                   controlSize.height(), paper.SvgFrameOf());
  PaperLabels onPaper(canvas);
  CountingCanvas counted(
      onPaper, [progress, calls](std::size_t passed) { ReportProgress(progress, passed, calls); });
  RedrawGraph(timetable, counted);
  SvgSheet sheet([&canvas](std::string_view markup) { canvas.PutMarkup(markup); });
  paper.DrawSvgParts(sheet);
  sheet.Finish();
  canvas.Finish();
  ReportProgress(progress, calls, calls);
}

void WriteGraphPdf(const GraphDrawing& drawing, const Timetable& timetable, const QString& name,
                   const ByteSink& sink, SaveProgress* progress) {
  using namespace graph_paper;
  const GraphPaper paper(timetable, drawing.PictureSize(), name);
  std::vector<GraphPage> pages = GraphPages(drawing.PictureSize());

  std::vector<OccupancyTrack> tracks = TrackOccupancy(timetable);
  std::optional<OccupancyPaper> occupancy;
  if (!tracks.empty()) occupancy.emplace(std::move(tracks), OccupancyPageStyle());
  const int occupancyPages = occupancy ? occupancy->PageCount() : 0;

  // The list of problems, cut into pages.
  const QSizeF paperSize = PagePoints();
  const QRectF listArea(MarginPoints, MarginPoints + HeaderPoints,
                        paperSize.width() - 2 * MarginPoints,
                        paperSize.height() - 2 * MarginPoints - HeaderPoints);
  std::optional<ProblemList> list;
  std::vector<std::pair<std::size_t, std::size_t>> listPages;
  if (!paper.Problems().problems.empty()) {
    list.emplace(
        paper.Problems(), listArea.width(), PaperText{9}, [&](const PaperProblem& problem) {
          const int page = paper.PageOfProblem(problem, pages);
          return page > 0 ? QStringLiteral("str. %1   %2").arg(page).arg(Clock(problem.minute))
                          : Clock(problem.minute);
        });
    for (std::size_t first = 0; first < list->LineCount();) {
      const std::size_t lines = list->LinesFitting(first, listArea.height());
      listPages.emplace_back(first, first + lines);
      first += lines;
    }
  }
  const int count = static_cast<int>(pages.size()) + occupancyPages + int(listPages.size());
  for (GraphPage& page : pages) page.count = count;

  // The items of each stretch of the day the pages are for: the pages across it look only at
  // those.
  std::vector<std::vector<std::uint32_t>> stretches;
  std::vector<std::size_t> stretchOfPage;
  std::size_t work = 0;
  int stretchRow = -1;
  for (const GraphPage& page : pages) {
    if (page.firstRow != stretchRow) {
      stretchRow = page.firstRow;
      stretches.push_back(drawing.ItemsReaching(
          QRect(0, page.bands.top(), drawing.PictureSize().width(), page.bands.height())));
    }
    stretchOfPage.push_back(stretches.size() - 1);
    work += GraphPageWork + stretches.back().size();
  }
  work += static_cast<std::size_t>(occupancyPages) * OccupancyPageWork +
          listPages.size() * ProblemPageWork;

  PdfPages pdf(sink, DocumentTitle(QStringLiteral("Wykres ruchu"), name));
  std::size_t done = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ReportProgress(progress, done, work);
    const GraphPage& page = pages[i];
    const std::vector<std::uint32_t>& items = stretches[stretchOfPage[i]];
    pdf.Next();
    PaintPart(pdf.Painter(), drawing, page.timeScale, TimeScaleToPage(page), 1, items);
    PaintPart(pdf.Painter(), drawing, page.bands, BandsToPage(page), page.stretch, items,
              [&](std::size_t passed) { ReportProgress(progress, done + passed, work); });
    paper.DrawPageParts(pdf.PageSheet(), page);
    done += GraphPageWork + items.size();
  }
  int number = static_cast<int>(pages.size());
  for (int i = 0; i < occupancyPages; ++i) {
    ReportProgress(progress, done, work);
    pdf.Next();
    occupancy->DrawPage(pdf.PageSheet(), i, name, ++number, count);
    done += OccupancyPageWork;
  }
  for (const auto& [first, last] : listPages) {
    ReportProgress(progress, done, work);
    pdf.Next();
    const QString title =
        name.isEmpty() ? QStringLiteral("PROBLEMY") : name + QStringLiteral("   PROBLEMY");
    DrawTitleLine(pdf.PageSheet(), title, ++number, count);
    list->Draw(pdf.PageSheet(), listArea.topLeft(), first, last);
    done += ProblemPageWork;
  }
  pdf.Finish();
  ReportProgress(progress, work, work);
}

void WriteOccupancyPdf(const Timetable& timetable, const QString& name, const ByteSink& sink,
                       SaveProgress* progress) {
  const OccupancyPaper occupancy(TrackOccupancy(timetable), OccupancyPageStyle());
  const auto count = static_cast<std::size_t>(occupancy.PageCount());
  PdfPages pdf(sink, DocumentTitle(QStringLiteral("Zajętość torów"), name));
  for (int i = 0; i < occupancy.PageCount(); ++i) {
    ReportProgress(progress, static_cast<std::size_t>(i), count);
    pdf.Next();
    occupancy.DrawPage(pdf.PageSheet(), i, name, i + 1, occupancy.PageCount());
  }
  pdf.Finish();
  ReportProgress(progress, count, count);
}

void WriteOccupancySvg(const Timetable& timetable, const QString& name, const ByteSink& sink) {
  const OccupancyPaper occupancy(TrackOccupancy(timetable), OccupancyPictureStyle());
  const QSize size = occupancy.PageSize().toSize();
  sink(SvgDocumentStart(0, 0, size.width(), size.height(), GraphFontFamily().toStdString(), 11,
                        SvgText(DocumentTitle(QStringLiteral("Zajętość torów"), name))));
  SvgSheet sheet(sink);
  sheet.Rect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(Qt::white), QColor(), 0);
  occupancy.DrawPage(sheet, 0, name, 0, 0);
  sheet.Finish();
  sink("</svg>\n");
}

QImage OccupancyImage(const Timetable& timetable, const QString& name) {
  const OccupancyPaper occupancy(TrackOccupancy(timetable), OccupancyPictureStyle());
  QImage image(occupancy.PageSize().toSize(), QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PainterSheet sheet(painter);
  occupancy.DrawPage(sheet, 0, name, 0, 0);
  return image;
}

}  // namespace lumo
