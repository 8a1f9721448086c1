// The English translation compiled at build time: it is laid beside the
// program, and with it installed the texts read in English while the
// Japanese source texts stay what they are without it.
#include "app/ui_translation.h"
#include "core/ui_language.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {
const QString kBinDir = QStringLiteral(KUMORO_BIN_DIR "/");
}  // namespace

class TestUiTranslation : public QObject {
    Q_OBJECT
private slots:
    void sourceTextsWithoutTranslation()
    {
        QCOMPARE(QCoreApplication::translate("frmMain", "ﾌｧｲﾙ(&F)"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    }

    void englishBesideTheProgram()
    {
        QVERIFY(QFile::exists(kBinDir + EnglishTranslationFileName()));
        QVERIFY(InstallUiTranslation(*qApp, UiLanguage::English, kBinDir));
        QCOMPARE(QCoreApplication::translate("frmMain", "ﾌｧｲﾙ(&F)"), QStringLiteral("&File"));
        QCOMPARE(QCoreApplication::translate("frmMain", "表示(&V)"), QStringLiteral("&View"));
        QCOMPARE(QCoreApplication::translate("frmMain", "設定(&O)"), QStringLiteral("&Settings"));
        QCOMPARE(QCoreApplication::translate("frmMain", "ﾍﾙﾌﾟ(&H)"), QStringLiteral("&Help"));
        // Line breaks of the message boxes survive the compilation.
        QCOMPARE(
            QCoreApplication::translate("mountain_reader", "データ件数は２０００件までです\r\nプログラムを終了します"),
            QStringLiteral("A database holds at most 2000 records.\r\nThe program ends."));
        // Qt's own texts stay English.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void missingTranslationLeavesTheSource()
    {
        QVERIFY(!InstallUiTranslation(*qApp, UiLanguage::English, QStringLiteral("/nonexistent/")));
    }
};

QTEST_MAIN(TestUiTranslation)
#include "tst_ui_translation.moc"
