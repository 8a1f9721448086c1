// Qt's own texts in Japanese whatever the system locale: file dialogs,
// message-box buttons, the text boxes' context menus.
#include "app/qt_japanese.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

class TestQtJapanese : public QObject {
    Q_OBJECT
private slots:
    void qtSpeaksJapaneseInAnEnglishLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(InstallQtJapanese(*qApp), "Qt's Japanese translation is missing (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("開く"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("コピー(&C)"));
    }
};

QTEST_MAIN(TestQtJapanese)
#include "tst_qt_japanese.moc"
