// The interface language: chosen from the setting or the desktop's UI
// languages, and the setting kept in a section of its own.
#include "core/settings.h"
#include "core/state.h"
#include "core/ui_language.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Checks how the interface language is picked and how the choice is stored. Each resolve row sends
// a setting text and a list of desktop languages through LanguageChoiceFromText and then
// ResolveUiLanguage, and says whether English must come out. The storage test writes real
// settings, so initTestCase, which Qt Test runs before the other slots, first points the
// configuration directory at a temporary folder.
class TestUiLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resolve_data();
    void resolve();
    void storedInItsOwnSection();

private:
    QTemporaryDir config_;
};

void TestUiLanguage::initTestCase()
{
    // Safe when run by hand: the settings go to a directory of the test's own.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void TestUiLanguage::resolve_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    const QStringList en{"en-US", "en"}, ja{"ja-JP", "ja"};
    QTest::newRow("auto, English desktop") << "auto" << en << true;
    QTest::newRow("auto, British English") << "auto" << QStringList{"en-GB"} << true;
    QTest::newRow("auto, bare en") << "" << QStringList{"en"} << true;
    QTest::newRow("auto, Japanese desktop") << "auto" << ja << false;
    // English in second place is not enough: German comes first, and that already decides against
    // an English interface.
    QTest::newRow("auto, German first, English second") << "auto" << QStringList{"de-DE", "en-US"} << false;
    QTest::newRow("auto, C locale") << "auto" << QStringList{"C"} << false;
    QTest::newRow("auto, nothing known") << "auto" << QStringList{} << false;
    // Guards against a bare prefix test: "eng" begins with "en" but is a different code, while
    // "en-GB" counts as English.
    QTest::newRow("auto, 'eng' is not English") << "auto" << QStringList{"eng"} << false;
    QTest::newRow("ja on an English desktop") << "ja" << en << false;
    QTest::newRow("en on a Japanese desktop") << "en" << ja << true;
    QTest::newRow("unknown setting is auto") << "fr" << en << true;
}

void TestUiLanguage::resolve()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    QCOMPARE(ResolveUiLanguage(LanguageChoiceFromText(setting), uiLanguages) == UiLanguage::English, english);
}

void TestUiLanguage::storedInItsOwnSection()
{
    // Must stay ahead of the first save, since it holds only while the temporary folder has no
    // stored choice.
    QCOMPARE(LoadLanguageChoice(), LanguageChoice::Auto);  // nothing stored yet
    QVERIFY(SaveLanguageChoice(LanguageChoice::English).messages.empty());
    QCOMPARE(LoadLanguageChoice(), LanguageChoice::English);

    // Saving the other settings keeps the choice, and the choice adds no
    // key to the sections the program always had.
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    InitDefaults(*s);
    LoadSettings(*s);
    QVERIFY(SaveSettings(*s).messages.empty());
    QCOMPARE(LoadLanguageChoice(), LanguageChoice::English);
    // Reads the ini file directly instead of through LoadLanguageChoice, which pins down the
    // section, the key and the stored text as well.
    QSettings store(SettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Language/UiLanguage")).toString(), QStringLiteral("en"));
    for (const QString& section : {QStringLiteral("Kumoro"), QStringLiteral("Window"), QStringLiteral("Disp")}) {
        store.beginGroup(section);
        QVERIFY(!store.childKeys().contains(QStringLiteral("UiLanguage")));
        // Without this the next beginGroup would nest, and the loop would look in "Kumoro/Window"
        // instead of "Window".
        store.endGroup();
    }

    QVERIFY(SaveLanguageChoice(LanguageChoice::Japanese).messages.empty());
    QCOMPARE(LoadLanguageChoice(), LanguageChoice::Japanese);
    QVERIFY(SaveLanguageChoice(LanguageChoice::Auto).messages.empty());
    QCOMPARE(LoadLanguageChoice(), LanguageChoice::Auto);
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_ui_language.moc"
