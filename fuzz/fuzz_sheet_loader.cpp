// Arbitrary bytes as a sheet file: the decoder must either refuse them or
// return a fully defined RGB32 image, and LoadMap must report a refused
// file without recording a slot as holding it.
#include "core/state.h"
#include "view/map_canvas.h"
#include "view/sheet_decode.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QTemporaryDir* tempDir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    tempDir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = DecodeSheetImage(bytes);
    if (!image.isNull()) {
        if (image.format() != QImage::Format_RGB32)
            std::abort();
        // Touch every pixel so that the sanitizers see uninitialised or
        // out-of-bounds memory.
        quint32 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                sum += line[x];
        }
        if (sum == 0x12345678u && image.width() == 0)
            std::abort();
    }

    // Through LoadMap: the first-run view needs sheet 1 only.
    State s;
    SetLayoutConstants(s);
    InitDefaults(s);
    InitMapTable(s);
    s.MapDir = tempDir->path() + "/";
    QFile file(SheetFileName(s, 1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    static MapCanvas canvas;
    const Report report = LoadMap(s, canvas, 9644400, 165600, 9931680, 153630);
    const bool held = s.SlotSheet[0] == 1;
    if (held == image.isNull() || held == (report.messages.size() == 1))
        std::abort();
    return 0;
}
