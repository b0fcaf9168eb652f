#!/usr/bin/python3
"""Makes the web pages' cell font, ZODOOR 437: the 256 characters of code page 437 as 8 by 16
pixel squares, drawn from the bold 16-pixel Terminus Font of Debian's xfonts-terminus-dos, as
WOFF2, written into zodoor/web/cell_font.cc. A page shows it at 16 pixels, so every pixel of a
glyph is one pixel of the screen and a box line runs from cell edge to cell edge, as on a PC.

The font is a Modified Version of Terminus Font under the SIL Open Font License 1.1
(zodoor/web/cell_font-OFL.txt); the licence forbids it the Reserved Font Name, hence its own.

Needs: xfonts-terminus-dos, pcf2bdf, python3-fonttools, python3-brotli (run by hand after a
change of the font; the build uses the .cc it writes). Usage: scripts/mkfont437.py"""
import base64
import gzip
import io
import os
import subprocess
import tempfile

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

SOURCE = "/usr/share/fonts/X11/misc/ter-u16b_ibm437.pcf.gz"
HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "zodoor", "web", "cell_font.cc")
LICENCE = os.path.join(HERE, "..", "zodoor", "web", "cell_font-OFL.txt")
FAMILY = "ZODOOR 437"
PIXEL = 64  # font units
WIDTH, ASCENT, DESCENT = 8, 12, 4  # pixels

# The control range shows these glyphs on a PC screen (byte 0 and 255 are blanks).
LOW = (" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼")


def unicode_of(byte):
    if byte < 0x20:
        return ord(LOW[byte])
    if byte == 0x7F:
        return ord("⌂")
    if byte == 0xFF:
        return 0xA0
    return ord(bytes([byte]).decode("cp437"))


def bitmaps():
    """Byte to its 16 rows of 8 bits, from the BDF that pcf2bdf makes of the PCF."""
    with tempfile.TemporaryDirectory() as work:
        pcf = os.path.join(work, "font.pcf")
        with open(pcf, "wb") as f:
            f.write(gzip.open(SOURCE).read())
        bdf = subprocess.run(["pcf2bdf", pcf], check=True, capture_output=True).stdout
    glyphs, code, rows, properties = {}, None, None, {}
    for line in bdf.decode("latin-1").splitlines():
        word, _, rest = line.partition(" ")
        if word in ("COPYRIGHT", "NOTICE"):
            properties[word] = rest.strip('"')
        elif word == "ENCODING":
            code = int(rest)
        elif word == "BBX":
            assert rest.split() == ["8", "16", "0", "-4"], line
        elif word == "BITMAP":
            rows = []
        elif word == "ENDCHAR":
            glyphs[code], rows = rows, None
        elif rows is not None:
            rows.append(int(word, 16))
    return glyphs, properties


def rectangles(rows):
    """The set pixels as rectangles (column, row, width, height): runs of a row, joined with
    the same run of the rows below."""
    open_runs, done = {}, []
    for r, bits in enumerate(rows + [0]):
        runs, c = set(), 0
        while c < WIDTH:
            if bits & (0x80 >> c):
                start = c
                while c < WIDTH and bits & (0x80 >> c):
                    c += 1
                runs.add((start, c))
            else:
                c += 1
        for run in list(open_runs):
            if run not in runs:
                top = open_runs.pop(run)
                done.append((run[0], top, run[1] - run[0], r - top))
        for run in runs:
            open_runs.setdefault(run, r)
    return done


def glyph(rows):
    pen = TTGlyphPen(None)
    for column, row, width, height in rectangles(rows):
        x0, x1 = column * PIXEL, (column + width) * PIXEL
        y1 = (ASCENT - row) * PIXEL
        y0 = y1 - height * PIXEL
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    return pen.glyph()


def build():
    glyphs, properties = bitmaps()
    names, cmap, outlines = [".notdef"], {}, {".notdef": glyph([0] * 16)}
    for byte in range(1, 256):  # byte 0 shows as a blank, the glyph of byte 32
        name = "uni%04X" % unicode_of(byte)
        if name not in outlines:
            names.append(name)
            outlines[name] = glyph(glyphs.get(byte, [0] * 16))
        cmap[unicode_of(byte)] = name
    fb = FontBuilder(WIDTH * 2 * PIXEL, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics({n: (WIDTH * PIXEL, 0) for n in names})
    fb.setupHorizontalHeader(ascent=ASCENT * PIXEL, descent=-DESCENT * PIXEL, lineGap=0)
    fb.setupOS2(sTypoAscender=ASCENT * PIXEL, sTypoDescender=-DESCENT * PIXEL, sTypoLineGap=0,
                usWinAscent=ASCENT * PIXEL, usWinDescent=DESCENT * PIXEL, fsSelection=0x40 | 0x80,
                version=4)
    fb.setupNameTable({
        "familyName": FAMILY, "styleName": "Regular",
        "copyright": properties["COPYRIGHT"] + " (Terminus Font)",
        "uniqueFontIdentifier": FAMILY, "fullName": FAMILY, "psName": "ZODOOR437",
        "version": "Version 1.0",
        "description": "The 8x16 cells of code page 437, a Modified Version of Terminus Font",
        "licenseDescription": open(LICENCE, encoding="utf-8").read(),
    })
    fb.setupPost(isFixedPitch=1)
    fb.font.flavor = "woff2"
    out = io.BytesIO()
    fb.save(out)
    return out.getvalue()


def main():
    woff2 = base64.b64encode(build()).decode("ascii")
    lines = [woff2[i:i + 88] for i in range(0, len(woff2), 88)]
    with open(TARGET, "w", newline="\n") as f:
        f.write("// The web pages' cell font, ZODOOR 437, as base64 WOFF2: made by scripts/mkfont437.py"
                " from\n// Terminus Font (SIL Open Font License 1.1, see cell_font-OFL.txt); do"
                " not edit.\n")
        f.write('#include "zodoor/web/cell_font.h"\n\nnamespace web {\n\n')
        f.write("std::string_view cellFontWoff2Base64() {\n  static constexpr char kFont[] =\n")
        for line in lines:
            f.write('      "%s"\n' % line)
        f.write("      ;\n  return {kFont, sizeof kFont - 1};\n}\n\n}  // namespace web\n")
    print("%s: %d bytes of base64" % (TARGET, len(woff2)))


if __name__ == "__main__":
    main()
