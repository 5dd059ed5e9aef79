// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time helper: decodes the icon's PNG renditions and writes them as C++ arrays of
// premultiplied pixels, the form the window gives Qt without decoding anything at start.
// Usage: datewell_embed_icon OUTPUT.cpp PNG...

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

// Collects the pixel arrays and the table that refers to them in two strings during one pass over
// the PNGs, then writes the arrays first, as the table needs them declared. The output is opened
// only after every image has been decoded, so a bad PNG leaves an existing output untouched.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: datewell_embed_icon OUTPUT.cpp PNG...\n", stderr);
        return 2;
    }
    QString arrays;
    QString table;
    QTextStream out_arrays(&arrays);
    QTextStream out_table(&table);
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        // A failed read gives a null image, which stays null through the conversion, so the one
        // check below covers it.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "datewell_embed_icon: %s: %s\n", argv[i],
                         image.isNull() ? qPrintable(reader.errorString()) : "not square");
            return 1;
        }
        // The size also names the array, as in pixels_64, so no two PNGs may share a size: the
        // generated file would define the name twice.
        const int size = image.width();
        out_arrays << "const std::uint32_t pixels_" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            // Each pixel is written as a 32-bit value, not as bytes, so the compiled array has the
            // target's own byte order.
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out_arrays << "\n   ";
            for (int x = 0; x < size; ++x)
                out_arrays << " 0x" << QString::number(row[x], 16).rightJustified(8, '0') << ',';
        }
        out_arrays << "\n};\n";
        out_table << "    { " << size << ", pixels_" << size << " },\n";
    }

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "datewell_embed_icon: %s: %s\n", argv[1],
                     qPrintable(output.errorString()));
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by datewell_embed_icon from the icon's PNG renditions.\n"
           "#include \"icon_pixels.h\"\n\n"
           "namespace {\n\n"
        << arrays << "\nconst datewell::IconRendition renditions[] = {\n"
        << table
        << "};\n\n"
           "} // namespace\n\n"
           "const std::span<const datewell::IconRendition>\n"
           "    datewell::icon_renditions { renditions };\n";
    // Forces buffered text out before the error is read; otherwise a failed write could surface
    // only after the exit status was chosen.
    out.flush();
    return output.error() == QFileDevice::NoError ? 0 : 1;
}
