#!/usr/bin/env bash
# Makes data/fonts/LumoDejaVuSans.ttf, the graph's font built into both programs, from Debian's
# DejaVu Sans: every glyph and table as they are, only the names changed to "Lumo DejaVu Sans".
# The new name keeps any font of the machine's own from standing in for it (Qt takes a machine's
# font before a built-in one of the same family), and the font's licence asks for a new name when
# a font is changed. The file is kept in the repository, so that every build on every system draws
# with the same bytes; run this only to remake it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh fonts-dejavu-core python3-fonttools

/usr/bin/python3 - /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf data/fonts/LumoDejaVuSans.ttf <<'PY'
import sys
from fontTools.ttLib import TTFont

source, target = sys.argv[1:3]
font = TTFont(source, lazy=True, recalcTimestamp=False)
renamed = {1: "Lumo DejaVu Sans", 3: "Lumo DejaVu Sans", 4: "Lumo DejaVu Sans",
           6: "LumoDejaVuSans", 16: "Lumo DejaVu Sans"}
for record in font["name"].names:
    if record.nameID in renamed:
        record.string = renamed[record.nameID]
font.save(target)
PY
echo "data/fonts/LumoDejaVuSans.ttf: $(sha256sum data/fonts/LumoDejaVuSans.ttf | cut -c1-16)…"
