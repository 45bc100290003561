#pragma once

namespace lumo::bench {

// Each case's name, under which its times are kept; a floor bears the name of what it floors.
namespace names {
inline constexpr const char* PictureTypical = "floor/picture_typical";
inline constexpr const char* RedrawTypical = "redraw/typical";
inline constexpr const char* PictureLarge = "floor/picture_large";
inline constexpr const char* RedrawLarge = "redraw/large";
inline constexpr const char* EditTypical = "edit/typical";
inline constexpr const char* EditLarge = "edit/large";
// The same with "Problemy w rozkładzie" open, which checks the timetable after the redraw.
inline constexpr const char* EditLargeProblems = "edit/large_problems";
inline constexpr const char* ReadWorkingFile = "floor/read_rpr_100k";
inline constexpr const char* Load = "load/100k";
inline constexpr const char* Save = "save/100k";
inline constexpr const char* SaveLines = "save/100k_lines";
inline constexpr const char* ReadSimulatorFile = "floor/read_roz_100k";
inline constexpr const char* Export = "export/100k";
inline constexpr const char* ExportLines = "export/100k_lines";
inline constexpr const char* ReadWorkingFile25k = "floor/read_rpr_25k";
inline constexpr const char* ReadSimulatorFile25k = "floor/read_roz_25k";
inline constexpr const char* Load25k = "load/25k";
inline constexpr const char* Save25k = "save/25k";
inline constexpr const char* Export25k = "export/25k";
inline constexpr const char* WriteBitmapBytes = "floor/write_bmp_large";
inline constexpr const char* Bitmap = "bitmap/large";
inline constexpr const char* DeflateRows = "floor/deflate_rows_large";
inline constexpr const char* Png = "graph_file/png_large";
inline constexpr const char* WriteSvgBytes = "floor/write_svg_large";
inline constexpr const char* Svg = "graph_file/svg_large";
inline constexpr const char* WritePdfBytes = "floor/write_pdf_large";
inline constexpr const char* Pdf = "graph_file/pdf_large";
// Not a time: the PNG's size over the bitmap's, kept among the samples.
inline constexpr const char* PngSizeShare = "size/png_over_bmp_large";
inline constexpr const char* SortMinuteKeys = "floor/sort_minute_keys_100k";
inline constexpr const char* Check = "check/100k";
inline constexpr const char* SortMinuteKeys25k = "floor/sort_minute_keys_25k";
inline constexpr const char* Check25k = "check/25k";
}  // namespace names

void RegisterGraphCases();
void RegisterEditCases();
void RegisterFileCases();
void RegisterCheckCases();

}  // namespace lumo::bench
