// SPDX-License-Identifier: LGPL-2.1-or-later
#include "astroseasons.h"
#include "holidayregion.h"
#include "lunarphase.h"
#include "translationloader_p.h"
#include "zodiac.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <cstdio>

using namespace Almanix;

// The loader runs while the application object is constructed, with the system locale
// and data directories of the process. So each case runs this program again as a child
// with the environment it needs; the child carries out a list of steps and prints one
// line for each step that reports something.
namespace Child {

QString installedCatalogues()
{
    // Translators are created and installed in one go, so children order is install order.
    // Each one names its catalogue's directory: .../locale/<name>/LC_MESSAGES/<file>.
    QStringList names;
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(
            QString(), Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators)
        names << translator->filePath().section(QLatin1Char('/'), -3, -3);
    return names.join(QLatin1Char(' '));
}

QString watcherCount()
{
    return QString::number(
            QCoreApplication::instance()
                    ->findChildren<LanguageChangeWatcher *>(QString(), Qt::FindDirectChildrenOnly)
                    .size());
}

QStringList texts()
{
    QStringList texts{AstroSeasons::seasonName(AstroSeasons::MarchEquinox),
                      LunarPhase::phaseName(LunarPhase::FullMoon),
                      Zodiac::signName(Zodiac::Scorpio), Zodiac::signSymbol(Zodiac::Aquarius)};
    for (const char *code :
         {"de-be_de", "au-nsw_en-gb", "de_de_public", "xx_de_christian", "de-zz_de"})
        texts << HolidayRegion::name(QLatin1String(code));
    return texts;
}

int run(const QStringList &steps)
{
    QStringList output;
    for (const QString &step : steps) {
        if (step == QLatin1String("catalogues")) {
            output << installedCatalogues();
        } else if (step == QLatin1String("watchers")) {
            output << watcherCount();
        } else if (step == QLatin1String("season")) {
            output << AstroSeasons::seasonName(AstroSeasons::MarchEquinox);
        } else if (step == QLatin1String("texts")) {
            output << texts();
        } else if (step.startsWith(QLatin1String("locale="))) {
            overrideSystemLocale(QLocale(step.mid(7)));
        } else if (step == QLatin1String("languagechange")) {
            QEvent event(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        } else if (step == QLatin1String("thread")) {
            // As when the library is loaded late, by a thread other than the application's.
            QScopedPointer<QThread> thread(QThread::create(loadOnMainThread));
            thread->start();
            thread->wait();
        } else if (step == QLatin1String("deliver")) {
            QCoreApplication::sendPostedEvents();
        } else {
            return 2;
        }
    }
    for (const QString &line : qAsConst(output))
        std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    return 0;
}

} // namespace Child

namespace {

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

class TranslationLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startup_data();
    void startup();
    void languageChange_data();
    void languageChange();
    void otherThread();
    void installedCatalogues_data();
    void installedCatalogues();
    void germanTexts();

private:
    // Data directory with one catalogue per name, each translating "March Equinox" into its
    // own directory name; the names in broken get a file that is no catalogue.
    static bool writeCatalogues(const QString &dataDir, const QStringList &names,
                                const QStringList &broken = {});
    QStringList runChild(const QString &lang, const QString &dataDirs,
                         const QStringList &steps) const;

    QTemporaryDir m_dir;
};

bool TranslationLoaderTest::writeCatalogues(const QString &dataDir, const QStringList &names,
                                            const QStringList &broken)
{
    auto catalogueFile = [&](const QString &name) {
        const QString dir
                = dataDir + QLatin1String("/locale/") + name + QLatin1String("/LC_MESSAGES");
        return QDir().mkpath(dir) ? dir + QLatin1String("/libalmanix5_qt.qm") : QString();
    };
    if (!QDir().mkpath(dataDir))
        return false;
    for (const QString &name : names) {
        const QString source = dataDir + QLatin1Char('/') + name + QLatin1String(".ts");
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">"
                   "<context><name>AstroSeasons</name><message><source>March Equinox</source>"
                   "<translation>"
                   + name.toUtf8() + "</translation></message></context></TS>\n");
        file.close();
        const QString target = catalogueFile(name);
        if (target.isEmpty()
            || QProcess::execute(QStringLiteral(ALMANIX_LRELEASE),
                                 {QStringLiteral("-silent"), source, QStringLiteral("-qm"), target})
                    != 0)
            return false;
    }
    for (const QString &name : broken) {
        QFile file(catalogueFile(name));
        if (!file.open(QIODevice::WriteOnly) || file.write("no catalogue\n") < 0)
            return false;
    }
    return true;
}

QStringList TranslationLoaderTest::runChild(const QString &lang, const QString &dataDirs,
                                            const QStringList &steps) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList keys = environment.keys();
    for (const QString &key : keys) {
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANGUAGE"))
            environment.remove(key);
    }
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    // A data home without catalogues, so that nothing of the user's gets in.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home")));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child")} + steps);
    if (!child.waitForFinished() || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return {QStringLiteral("child failed")};
    QString output = QString::fromUtf8(child.readAllStandardOutput());
    output.chop(1); // the last line's end
    return output.split(QLatin1Char('\n'));
}

void TranslationLoaderTest::startup_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("season");

    const QString untranslated = QStringLiteral("March Equinox");

    // An English system locale is named en_US, and its BCP 47 name "en" loads English again.
    QTest::newRow("English") << "en_US.UTF-8" << lines({"en", "de"}) << QStringList() << "en en"
                             << "en";
    QTest::newRow("C") << "C" << lines({"en", "de"}) << QStringList() << "en en"
                       << "en";
    QTest::newRow("name") << "de_AT.UTF-8" << lines({"en", "de_AT", "de-AT", "de"}) << QStringList()
                          << "en de_AT"
                          << "de_AT";
    QTest::newRow("BCP 47 name") << "de_AT.UTF-8" << lines({"en", "de-AT", "de"}) << QStringList()
                                 << "en de-AT"
                                 << "de-AT";
    QTest::newRow("language") << "de_AT.UTF-8" << lines({"en", "de"}) << QStringList() << "en de"
                              << "de";
    QTest::newRow("no English catalogue") << "de_AT.UTF-8" << lines({"de"}) << QStringList() << "de"
                                          << "de";
    QTest::newRow("unloadable catalogue skipped")
            << "de_AT.UTF-8" << lines({"en", "de"}) << lines({"de_AT", "de-AT"}) << "en de"
            << "de";
    QTest::newRow("other languages only")
            << "de_AT.UTF-8" << lines({"de_DE", "fr"}) << QStringList() << "" << untranslated;
    QTest::newRow("no catalogue anywhere")
            << "de_AT.UTF-8" << QStringList() << QStringList() << "" << untranslated;
}

void TranslationLoaderTest::startup()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, catalogues);
    QFETCH(QStringList, broken);
    QFETCH(QString, installed);
    QFETCH(QString, season);

    const QString dataDir = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(writeCatalogues(dataDir, catalogues, broken));
    const QStringList output = runChild(
            lang, dataDir,
            {QStringLiteral("catalogues"), QStringLiteral("season"), QStringLiteral("watchers")});
    QCOMPARE(output, QStringList({installed, season, QStringLiteral("1")}));
}

void TranslationLoaderTest::languageChange_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("output");

    // The child starts in German with English, German and French catalogues at hand.
    QTest::newRow("unchanged locale")
            << "languagechange catalogues season watchers" << lines({"en de", "de", "1"});
    QTest::newRow("changed locale") << "locale=fr_FR languagechange catalogues season watchers"
                                    << lines({"en de en fr", "fr", "1"});
    QTest::newRow("changed locale, no event") << "locale=fr_FR catalogues" << lines({"en de"});
    QTest::newRow("changed locale, two events")
            << "locale=fr_FR languagechange languagechange catalogues watchers"
            << lines({"en de en fr", "1"});
    QTest::newRow("changed back")
            << "locale=fr_FR languagechange locale=de_DE languagechange catalogues season"
            << lines({"en de en fr en de", "de"});
}

void TranslationLoaderTest::languageChange()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, output);

    const QString dataDir = m_dir.filePath(QStringLiteral("languagechange"));
    QVERIFY(writeCatalogues(dataDir,
                            {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}));
    QCOMPARE(runChild(QStringLiteral("de_DE.UTF-8"), dataDir, steps.split(QLatin1Char(' '))),
             output);
}

void TranslationLoaderTest::otherThread()
{
    const QString dataDir = m_dir.filePath(QStringLiteral("otherthread"));
    QVERIFY(writeCatalogues(dataDir, {QStringLiteral("en"), QStringLiteral("de")}));
    // Nothing is installed from the other thread; the application's thread does it once its
    // events are delivered, and watches from then on as well.
    const QString steps = QStringLiteral("thread catalogues deliver catalogues watchers");
    QCOMPARE(runChild(QStringLiteral("de_DE.UTF-8"), dataDir, steps.split(QLatin1Char(' '))),
             lines({"en de", "en de en de", "2"}));
}

void TranslationLoaderTest::installedCatalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("installed");

    const struct
    {
        const char *lang;
        const char *installed;
    } table[] = {
            {"ar_EG.UTF-8", "en ar"},    {"ar_SA.UTF-8", "en ar"},    {"de_DE.UTF-8", "en de"},
            {"de_CH.UTF-8", "en de"},    {"en_GB.UTF-8", "en en"},    {"es_ES.UTF-8", "en es"},
            {"fr_FR.UTF-8", "en fr"},    {"fr_CA.UTF-8", "en fr"},    {"it_IT.UTF-8", "en it"},
            {"ja_JP.UTF-8", "en ja"},    {"nl_NL.UTF-8", "en nl"},    {"pl_PL.UTF-8", "en pl"},
            {"pt_BR.UTF-8", "en pt_BR"}, {"pt_PT.UTF-8", "en"},       {"ru_RU.UTF-8", "en ru"},
            {"sv_SE.UTF-8", "en sv"},    {"zh_CN.UTF-8", "en zh_CN"}, {"zh_TW.UTF-8", "en"},
    };
    for (const auto &row : table)
        QTest::newRow(row.lang) << QString::fromLatin1(row.lang)
                                << QString::fromLatin1(row.installed);
}

// The catalogues of the build, found under the names a system locale leads to.
void TranslationLoaderTest::installedCatalogues()
{
    QFETCH(QString, lang);
    QFETCH(QString, installed);

    QCOMPARE(runChild(lang, QStringLiteral(ALMANIX_BUILD_DATA_DIR), {QStringLiteral("catalogues")}),
             QStringList{installed});
}

void TranslationLoaderTest::germanTexts()
{
    // Region files without a name of their own, beside the embedded ones for Berlin and
    // New South Wales; their names are composed of translated parts.
    const QString dataDir = m_dir.filePath(QStringLiteral("german"));
    const QString plan2Dir = dataDir + QLatin1String("/vt5/libalmanix/plan2/");
    QVERIFY(QDir().mkpath(plan2Dir));
    const struct
    {
        const char *code;
        const char *content;
    } files[] = {
            {"de_de_public", "country \"DE\"\n"},
            {"xx_de_christian", "country \"XX\"\n"},
            {"de-zz_de", "country \"DE-ZZ\"\n"},
    };
    for (const auto &file : files) {
        QFile plan2(plan2Dir + QLatin1String("holiday_") + QLatin1String(file.code));
        QVERIFY(plan2.open(QIODevice::WriteOnly) && plan2.write(file.content) > 0);
    }

    const QStringList output
            = runChild(QStringLiteral("de_DE.UTF-8"),
                       dataDir + QLatin1Char(':') + QLatin1String(ALMANIX_BUILD_DATA_DIR),
                       {QStringLiteral("texts")});
    QCOMPARE(output,
             lines({"März-Tagundnachtgleiche", "Vollmond", "Skorpion", "Wasserträger",
                    "Deutschland, Berlin", "Neusüdwales", "Germany - Gesetzlich", "Christlich",
                    "Unbekannt"}));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--child"))
        return Child::run(app.arguments().mid(2));
    TranslationLoaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translationloadertest.moc"
