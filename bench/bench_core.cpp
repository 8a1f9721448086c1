// The data spine: reading a full mountain database and extracting from it.
#include "core/extraction.h"
#include "core/mountain_reader.h"
#include "core/state.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <memory>
#include <vector>

namespace {

// Accepts every request silently.
QByteArray ToCp932(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    // CP932 takes one or two bytes a character and never more than UTF-8 does, so this buffer
    // holds the whole result and one call to iconv is enough.
    std::vector<char> out(size_t(utf8.size()) * 2 + 16);
    iconv_t cd = iconv_open("CP932", "UTF-8");
    char* in = utf8.data();
    size_t inLeft = size_t(utf8.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv moved outPtr past the last byte it wrote, so the distance from the start is the
    // converted length.
    return QByteArray(out.data(), outPtr - out.data());
}

// 2000 summits in the usual layout: quoted texts, bare numbers, CR LF.
QByteArray Database2000()
{
    QString text;
    for (int i = 0; i < 2000; ++i) {
        // Each field follows from i, so every run builds the same text. For i = 1 the numbers are
        // 537, 1, 11, 32.0107 and 131.1113; the zero padding keeps the four decimals in place,
        // each pair from 00 to 59.
        text += QStringLiteral(
                    "\"山%1\",\"やま%1\",\"別名%1\",\"べつめい%1\",%2,\"長野県\",\"岐阜県\",\"*\",%3,%4,"
                    "\"上高地\",\"上高地\",\"高山\",%5.%6%7,%8.%9%10,\"北アルプスの岩峰。稜線の縦走路が通る。\"\r\n")
                    .arg(i + 1)
                    .arg(500 + (i * 37) % 3300)
                    .arg(i % 5)
                    .arg(QList<int>{10, 11, 2, 3, 4, 0}[i % 6])
                    .arg(31 + i % 14)
                    .arg(i % 60, 2, 10, QChar(u'0'))
                    .arg((i * 7) % 60, 2, 10, QChar(u'0'))
                    .arg(130 + i % 16)
                    .arg((i * 11) % 60, 2, 10, QChar(u'0'))
                    .arg((i * 13) % 60, 2, 10, QChar(u'0'));
    }
    return ToCp932(text);
}

void BM_ReadMtData2000(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Yamdat.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Database2000());
    file.close();

    auto s = std::make_unique<State>();
    s->MtDataFile = path;
    for (auto _ : st) {
        ReadMtData(*s);
        benchmark::DoNotOptimize(s->MtCount);
    }
    // Tested after the loop to stay out of the timing; a load that gave up early would otherwise
    // pass for a fast one.
    if (s->MtCount != 2000)
        st.SkipWithError("the database did not load");
}
BENCHMARK(BM_ReadMtData2000)->Unit(benchmark::kMillisecond);

void BM_ExtractData2000(benchmark::State& st)
{
    auto s = std::make_unique<State>();
    ReadMtDataFromBytes(*s, Database2000());
    s->ExMeizan = kTrue;
    s->MeizanLevel = 3;
    s->ExSankaku = kTrue;
    s->SanFlag = {kTrue, kTrue, kTrue, kFalse, kFalse, kTrue};
    s->ExHyoko = kTrue;
    // The elevations run from 500 to below 3800, so some records fall outside either bound: i = 0
    // gives 500 and i = 89 gives 3793.
    s->HyokoL = 1000;
    s->HyokoH = 3000;
    for (auto _ : st) {
        ExtractData(*s);
        benchmark::DoNotOptimize(s->ExtCount);
    }
}
BENCHMARK(BM_ExtractData2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
