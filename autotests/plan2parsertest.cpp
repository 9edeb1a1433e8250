// SPDX-License-Identifier: LGPL-2.1-or-later
#include "holidayparserdriverplan_p.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <sstream>

using namespace Almanix;

namespace {

// Records every call of the grammar's actions instead of evaluating it.
// Value operations answer fixed numbers, so that the values the grammar
// computes from them can be checked.
class RecordingDriver : public HolidayParserDriverPlan
{
public:
    using HolidayParserDriverPlan::HolidayParserDriverPlan;

    // Runs the parser over the file once more, recording.
    QStringList record()
    {
        calls.clear();
        parseMetadata();
        return calls;
    }

    void error(const QString &errorMessage) override { log("error", {errorMessage}); }

protected:
    void setFileCountryCode(const QString &text) override { log("setFileCountryCode", {text}); }
    void setFileLanguageCode(const QString &text) override { log("setFileLanguageCode", {text}); }
    void setFileName(const QString &text) override { log("setFileName", {text}); }
    void setFileDescription(const QString &text) override { log("setFileDescription", {text}); }
    void setEventName(const QString &text) override { log("setEventName", {text}); }
    void setEventCategory(const QString &text) override { log("setEventCategory", {text}); }
    void setEventCalendarType(const QString &text) override { log("setEventCalendarType", {text}); }
    void setEventDate(int year, int month, int day) override
    {
        log("setEventDate", {year, month, day});
    }
    void setEventDate(int jd) override { log("setEventDate", {jd}); }
    void setFromEaster(int offset, int duration) override
    {
        log("setFromEaster", {offset, duration});
    }
    void setFromPascha(int offset, int duration) override
    {
        log("setFromPascha", {offset, duration});
    }
    void setFromDate(int offset, int condition, int duration) override
    {
        log("setFromDate", {offset, condition, duration});
    }
    void setFromWeekdayInMonth(int occurrence, int weekday, int month, int offset,
                               int duration) override
    {
        log("setFromWeekdayInMonth", {occurrence, weekday, month, offset, duration});
    }
    void setFromRelativeWeekday(int occurrence, int weekday, int offset, int duration) override
    {
        log("setFromRelativeWeekday", {occurrence, weekday, offset, duration});
    }
    int julianDayFromEventName(const QString &text) override
    {
        log("julianDayFromEventName", {text});
        return 1000;
    }
    int julianDayFromEaster() override
    {
        log("julianDayFromEaster", {});
        return 2000;
    }
    int julianDayFromPascha() override
    {
        log("julianDayFromPascha", {});
        return 3000;
    }
    int julianDayFromMonthDay(int month, int day) override
    {
        log("julianDayFromMonthDay", {month, day});
        return 4000;
    }
    int julianDayFromRelativeWeekday(int occurrence, int weekday, int jd) override
    {
        log("julianDayFromRelativeWeekday", {occurrence, weekday, jd});
        return 5000;
    }
    int julianDayFromWeekdayInMonth(int occurrence, int weekday, int month) override
    {
        log("julianDayFromWeekdayInMonth", {occurrence, weekday, month});
        return 6000;
    }
    int adjustedMonthNumber(int month) override
    {
        log("adjustedMonthNumber", {month});
        return month;
    }
    int parseYear() override
    {
        log("parseYear", {});
        return 2024;
    }
    bool isLeapYear(int year) override
    {
        log("isLeapYear", {year});
        return year % 4 == 0;
    }

private:
    void log(const char *operation, const QVariantList &arguments)
    {
        QStringList texts;
        for (const QVariant &argument : arguments)
            texts.append(argument.toString());
        calls.append(QLatin1String(operation) + QLatin1Char('(') + texts.join(QLatin1String(", "))
                     + QLatin1Char(')'));
    }

    QStringList calls;
};

// The calls of a file without metadata entries, before its first event.
const QStringList noMetadata = {"setFileCountryCode()", "setFileLanguageCode()", "setFileName()",
                                "setFileDescription()"};

// The calls that start the event "x" of category public in the Gregorian calendar.
QStringList eventCalls(const QStringList &ruleCalls)
{
    return QStringList{"setEventName(x)", "setEventCategory(public)",
                       "setEventCalendarType(gregorian)"}
    + ruleCalls;
}

} // namespace

class Plan2ParserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exampleFile();
    void metadata_data();
    void metadata();
    void events_data();
    void events();
    void expressions_data();
    void expressions();
    void syntaxErrors_data();
    void syntaxErrors();

private:
    QStringList record(const QByteArray &text);
    QTemporaryDir m_dir;
    QString m_path;
};

void Plan2ParserTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("rules"));
}

QStringList Plan2ParserTest::record(const QByteArray &text)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {QStringLiteral("cannot write %1").arg(m_path)};
    file.close();
    // Lexical errors go to standard error; they are the scanner test's concern.
    std::ostringstream errors;
    std::streambuf *const standardError = std::cerr.rdbuf(errors.rdbuf());
    RecordingDriver driver(m_path);
    const QStringList calls = driver.record();
    std::cerr.rdbuf(standardError);
    return calls;
}

void Plan2ParserTest::exampleFile()
{
    const QString path = QStringLiteral(ALMANIX_TEST_DATA "/plan2/example");
    RecordingDriver driver(path);
    const QStringList expected = {
            "setFileCountryCode(xx)",
            "setFileLanguageCode(en)",
            "setFileName(Example)",
            "setFileDescription(Public holidays of the example region)",
            // "New Year" public on january 1 shift to monday if saturday || sunday
            "setEventName(New Year)",
            "setEventCategory(public)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(1)",
            "setEventDate(-99999, 1, 1)",
            "setFromDate(0, 704, 1)",
            // "Good Friday" public religious on easter minus 2
            "setEventName(Good Friday)",
            "setEventCategory(public)",
            "setEventCategory(religious)",
            "setEventCalendarType(gregorian)",
            "setFromEaster(-2, 1)",
            // "Mothers Day" cultural on second sunday in may
            "setEventName(Mothers Day)",
            "setEventCategory(cultural)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(5)",
            "setFromWeekdayInMonth(2, 7, 5, 0, 1)",
            // "Memorial" civil on last monday in may
            "setEventName(Memorial)",
            "setEventCategory(civil)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(5)",
            "setFromWeekdayInMonth(99999, 1, 5, 0, 1)",
            // "Midsummer" civil on saturday after june 19
            "setEventName(Midsummer)",
            "setEventCategory(civil)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(6)",
            "setEventDate(-99999, 6, 19)",
            "setFromRelativeWeekday(1, 6, 0, 1)",
            // "Christmas" public on 25.12. length 2 days
            "setEventName(Christmas)",
            "setEventCategory(public)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(12)",
            "setEventDate(-99999, 12, 25)",
            "setFromDate(0, 0, 2)",
            // "Festival" religious hijri on ramadan 1 length 3
            "setEventName(Festival)",
            "setEventCategory(religious)",
            "setEventCalendarType(hijri)",
            "adjustedMonthNumber(9)",
            "setEventDate(-99999, 9, 1)",
            "setFromDate(0, 0, 3)",
            // "Founding" historical on 1.6.2020
            "setEventName(Founding)",
            "setEventCategory(historical)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(6)",
            "setEventDate(2020, 6, 1)",
            "setFromDate(0, 0, 1)",
            // "Holiday Monday" public on (["Christmas"] + 1)
            "setEventName(Holiday Monday)",
            "setEventCategory(public)",
            "setEventCalendarType(gregorian)",
            "julianDayFromEventName(Christmas)",
            "setEventDate(1001)",
            "setFromDate(0, 0, 1)",
            // "Leap Day Bonus" public on 1.3. plus (leapyear year ? 1 : 0)
            "setEventName(Leap Day Bonus)",
            "setEventCategory(public)",
            "setEventCalendarType(gregorian)",
            "adjustedMonthNumber(3)",
            "setEventDate(-99999, 3, 1)",
            "parseYear()",
            "isLeapYear(2024)",
            "setFromDate(1, 0, 1)",
    };
    QCOMPARE(driver.record(), expected);
}

void Plan2ParserTest::metadata_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("empty file") << QByteArray() << noMetadata;
    QTest::newRow("comments only") << QByteArray("# nothing\n: here\n") << noMetadata;
    QTest::newRow("description alone")
            << QByteArray("description \"Only this\"")
            << QStringList{"setFileCountryCode()", "setFileLanguageCode()", "setFileName()",
                           "setFileDescription(Only this)"};
    QTest::newRow("all entries, UTF-8")
            << QByteArray("country \"at\" language \"de\" name \"\xc3\x96sterreich\" "
                          "description \"Feiertage\"")
            << QStringList{"setFileCountryCode(at)", "setFileLanguageCode(de)",
                           QStringLiteral("setFileName(\u00d6sterreich)"),
                           "setFileDescription(Feiertage)"};
    QTest::newRow("metadata runs before the first event")
            << QByteArray("name \"N\" \"x\" public on 1.1.")
            << QStringList{"setFileCountryCode()", "setFileLanguageCode()", "setFileName(N)",
                           "setFileDescription()"}
                    + eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                                  "setFromDate(0, 0, 1)"});
}

void Plan2ParserTest::metadata()
{
    QFETCH(QByteArray, text);
    QTEST(record(text), "calls");
}

void Plan2ParserTest::events_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QStringList>("calls");

    const QStringList januaryFirst
            = {"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)", "setFromDate(0, 0, 1)"};
    QTest::newRow("1.1.") << QByteArray("1.1.") << eventCalls(januaryFirst);
    QTest::newRow("1.1") << QByteArray("1.1") << eventCalls(januaryFirst);
    QTest::newRow("january 1") << QByteArray("january 1") << eventCalls(januaryFirst);
    QTest::newRow("1 january") << QByteArray("1 january") << eventCalls(januaryFirst);
    QTest::newRow("1/1") << QByteArray("1/1") << eventCalls(januaryFirst);
    QTest::newRow("1.january") << QByteArray("1.january") << eventCalls(januaryFirst);

    const QStringList newYearsEve
            = {"adjustedMonthNumber(12)", "setEventDate(2020, 12, 31)", "setFromDate(0, 0, 1)"};
    QTest::newRow("31.12.2020") << QByteArray("31.12.2020") << eventCalls(newYearsEve);
    QTest::newRow("12/31/2020") << QByteArray("12/31/2020") << eventCalls(newYearsEve);
    QTest::newRow("december 31 2020") << QByteArray("december 31 2020") << eventCalls(newYearsEve);
    QTest::newRow("31 december 2020") << QByteArray("31 december 2020") << eventCalls(newYearsEve);
    // A month token directly followed by a year is taken as scanned.
    QTest::newRow("31.december 2020")
            << QByteArray("31.december 2020")
            << eventCalls({"setEventDate(2020, 12, 31)", "setFromDate(0, 0, 1)"});
    QTest::newRow("julian day") << QByteArray("100")
                                << eventCalls({"setEventDate(100)", "setFromDate(0, 0, 1)"});
    QTest::newRow("last day of any month")
            << QByteArray("last.any.")
            << eventCalls({"adjustedMonthNumber(-99999)", "setEventDate(-99999, -99999, 99999)",
                           "setFromDate(0, 0, 1)"});

    QTest::newRow("monday") << QByteArray("monday")
                            << eventCalls({"setFromWeekdayInMonth(1, 1, 1, 0, 1)"});
    QTest::newRow("2 monday") << QByteArray("2 monday")
                              << eventCalls({"setFromWeekdayInMonth(2, 1, 1, 0, 1)"});
    QTest::newRow("any monday in february plus 1 length 2")
            << QByteArray("any monday in february plus 1 length 2")
            << eventCalls({"adjustedMonthNumber(2)", "setFromWeekdayInMonth(-99999, 1, 2, 1, 2)"});
    QTest::newRow("sunday before 1.5.")
            << QByteArray("sunday before 1.5. minus 1")
            << eventCalls({"adjustedMonthNumber(5)", "setEventDate(-99999, 5, 1)",
                           "setFromRelativeWeekday(-1, 7, -1, 1)"});
    QTest::newRow("pascha plus 1 length 2")
            << QByteArray("pascha plus 1 length 2") << eventCalls({"setFromPascha(1, 2)"});
    QTest::newRow("minus -2") << QByteArray("easter minus -2")
                              << eventCalls({"setFromEaster(2, 1)"});

    QTest::newRow("shift if saturday")
            << QByteArray("1.1. shift if saturday")
            << eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                           "setFromDate(0, 64, 1)"});
    QTest::newRow("shift to monday if")
            << QByteArray("1.1. shift to monday if")
            << eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                           "setFromDate(0, 512, 1)"});
    QTest::newRow("offset, shift and length")
            << QByteArray("1.1. plus 1 shift to friday || monday if saturday || sunday length 3")
            << eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                           "setFromDate(1, 8896, 3)"});

    QTest::newRow("relative dates")
            << QByteArray("([easter] + [pascha] + [2.3] + [3.4.] + [4/5] + [5 june] + [july 6])")
            << eventCalls({"julianDayFromEaster()", "julianDayFromPascha()",
                           "adjustedMonthNumber(3)", "julianDayFromMonthDay(3, 2)",
                           "adjustedMonthNumber(4)", "julianDayFromMonthDay(4, 3)",
                           "adjustedMonthNumber(4)", "julianDayFromMonthDay(4, 5)",
                           "julianDayFromMonthDay(6, 5)", "adjustedMonthNumber(7)",
                           "julianDayFromMonthDay(7, 6)", "setEventDate(25000)",
                           "setFromDate(0, 0, 1)"});
    QTest::newRow("relative weekdays")
            << QByteArray("1.1. plus [monday 2 (10)] - [last friday in march]")
            << eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                           "julianDayFromRelativeWeekday(2, 1, 10)", "adjustedMonthNumber(3)",
                           "julianDayFromWeekdayInMonth(99999, 5, 3)", "setFromDate(-1000, 0, 1)"});
    QTest::newRow("event reference and year")
            << QByteArray("([\"y\"] + year)")
            << eventCalls({"julianDayFromEventName(y)", "parseYear()", "setEventDate(3024)",
                           "setFromDate(0, 0, 1)"});
    // "6th" is a lexical error, which ends the input after the 6.
    QTest::newRow("lexical error ends the input")
            << QByteArray("6th may") << eventCalls({"setEventDate(6)", "setFromDate(0, 0, 1)"});
    QTest::newRow("every operand is evaluated")
            << QByteArray("1.1. plus 0 && leapyear 2023 || 1 ? year : leapyear year")
            << eventCalls({"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)",
                           "isLeapYear(2023)", "parseYear()", "parseYear()", "isLeapYear(2024)",
                           "setFromDate(1, 0, 1)"});

    QTest::newRow("two events") << QByteArray("\"a\" civil on 1.1. \"b\" school julian on 2.2.")
                                << QStringList{"setEventName(a)",
                                               "setEventCategory(civil)",
                                               "setEventCalendarType(gregorian)",
                                               "adjustedMonthNumber(1)",
                                               "setEventDate(-99999, 1, 1)",
                                               "setFromDate(0, 0, 1)",
                                               "setEventName(b)",
                                               "setEventCategory(school)",
                                               "setEventCalendarType(julian)",
                                               "adjustedMonthNumber(2)",
                                               "setEventDate(-99999, 2, 2)",
                                               "setFromDate(0, 0, 1)"};
}

void Plan2ParserTest::events()
{
    QFETCH(QByteArray, rule);
    QFETCH(QStringList, calls);
    const QByteArray text = rule.startsWith('"') ? rule : "\"x\" public on " + rule;
    QCOMPARE(record(text), noMetadata + calls);
}

void Plan2ParserTest::expressions_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<int>("value");

    QTest::newRow("7 / 0") << QByteArray("7 / 0") << 0;
    QTest::newRow("7 % 0") << QByteArray("7 % 0") << 0;
    QTest::newRow("-7 / 2") << QByteArray("-7 / 2") << -3;
    QTest::newRow("-7 % 2") << QByteArray("-7 % 2") << -1;
    QTest::newRow("7 % -2") << QByteArray("7 % -2") << 1;
    QTest::newRow("conditionals group left") << QByteArray("1 ? 2 : 3 ? 4 : 5") << 4;
    QTest::newRow("conditional binds tightest") << QByteArray("1 + 2 ? 3 : 4") << 4;
    QTest::newRow("! binds looser than ?") << QByteArray("! 0 ? 0 : 1") << 0;
    QTest::newRow("* before +") << QByteArray("2 + 3 * 4") << 14;
    QTest::newRow("- groups left") << QByteArray("10 - 3 - 2") << 5;
    QTest::newRow("/ groups left") << QByteArray("100 / 10 / 5") << 2;
    QTest::newRow("&& before ||") << QByteArray("1 || 0 && 0") << 1;
    QTest::newRow("! before +") << QByteArray("! 0 + 1") << 2;
    QTest::newRow("! before *") << QByteArray("! 0 * 5") << 5;
    QTest::newRow("comparisons group right") << QByteArray("2 == 2 == 1") << 0;
    QTest::newRow("< groups right") << QByteArray("3 < 2 == 0") << 0;
    QTest::newRow("+ before comparison") << QByteArray("1 + 1 == 2") << 1;
    QTest::newRow("comparison before &&") << QByteArray("1 < 2 && 2 < 3") << 1;
    QTest::newRow("|| and && give 0 or 1") << QByteArray("(5 || 0) + (5 && 7)") << 2;
    QTest::newRow("all comparisons")
            << QByteArray("(1 == 1) + (1 != 2) * 2 + (2 <= 2) * 4 + (3 >= 2) * 8 + (1 < 2) * 16 "
                          "+ (2 > 1) * 32 + (2 < 1) * 64")
            << 63;
    QTest::newRow("negative literal") << QByteArray("-5 - -5") << 0;
    QTest::newRow("parentheses") << QByteArray("(2 + 3) * 4") << 20;
    QTest::newRow("sum wraps") << QByteArray("2147483647 + 1") << INT_MIN;
    QTest::newRow("difference wraps") << QByteArray("-2147483647 - 2") << INT_MAX;
    QTest::newRow("product wraps") << QByteArray("65536 * 65536") << 0;
    QTest::newRow("INT_MIN / -1") << QByteArray("(-2147483647 - 1) / -1") << INT_MIN;
    QTest::newRow("INT_MIN % -1") << QByteArray("(-2147483647 - 1) % -1") << 0;
    QTest::newRow("offset of INT_MIN") << QByteArray("0 - 2147483647 - 1") << INT_MIN;
}

void Plan2ParserTest::expressions()
{
    QFETCH(QByteArray, expression);
    QFETCH(int, value);
    const QStringList calls = record("\"x\" public on 1.1. plus " + expression);
    QCOMPARE(calls.value(calls.size() - 1), QStringLiteral("setFromDate(%1, 0, 1)").arg(value));
    // A negated offset of INT_MIN wraps to itself.
    const QStringList negated = record("\"x\" public on 1.1. minus " + expression);
    QCOMPARE(negated.value(negated.size() - 1),
             QStringLiteral("setFromDate(%1, 0, 1)").arg(int(0u - unsigned(value))));
}

void Plan2ParserTest::syntaxErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("callsBefore");

    const QStringList januaryFirst = eventCalls(
            {"adjustedMonthNumber(1)", "setEventDate(-99999, 1, 1)", "setFromDate(0, 0, 1)"});
    const QStringList nameOnly = {"setEventName(x)"};
    QTest::newRow("country at the end")
            << QByteArray("country")
            << "syntax error, unexpected END, expecting STRING. Filepath : %P" << QStringList();
    QTest::newRow("name before country")
            << QByteArray("name \"n\" country \"xx\"")
            << "syntax error, unexpected COUNTRY, expecting END. Filepath : %P"
            << QStringList{"setFileCountryCode()", "setFileLanguageCode()", "setFileName(n)",
                           "setFileDescription()"};
    QTest::newRow("event name at the end")
            << QByteArray("\"x\"")
            << "syntax error, unexpected END, expecting CATEGORY. Filepath : %P"
            << noMetadata + nameOnly;
    QTest::newRow("event without category")
            << QByteArray("\"x\" on 1.1.")
            << "syntax error, unexpected NUMBER, expecting CATEGORY. Filepath : %P"
            << noMetadata + nameOnly;
    QTest::newRow("two names")
            << QByteArray("\"x\" \"y\" public on 1.1.")
            << "syntax error, unexpected STRING, expecting CATEGORY. Filepath : %P"
            << noMetadata + nameOnly;
    QTest::newRow("-year") << QByteArray("\"x\" public on -year")
                           << "syntax error, unexpected YEAR, expecting NUMBER. Filepath : %P"
                           << noMetadata + eventCalls({});
    QTest::newRow("-(1)") << QByteArray("\"x\" public on -(1)")
                          << "syntax error, unexpected '(', expecting NUMBER. Filepath : %P"
                          << noMetadata + eventCalls({});
    QTest::newRow("on [easter]") << QByteArray("\"x\" public on [easter]")
                                 << "syntax error, unexpected '['" << noMetadata + eventCalls({});
    QTest::newRow("two offsets") << QByteArray("\"x\" public on 1.1. plus 2 minus 1")
                                 << "syntax error, unexpected MINUS, expecting END. Filepath : %P"
                                 << noMetadata + januaryFirst.mid(0, januaryFirst.size() - 1)
                    + QStringList{"setFromDate(2, 0, 1)"};
    QTest::newRow("offset after length")
            << QByteArray("\"x\" public on 1.1. length 2 plus 1")
            << "syntax error, unexpected PLUS, expecting END. Filepath : %P"
            << noMetadata + januaryFirst.mid(0, januaryFirst.size() - 1)
                    + QStringList{"setFromDate(0, 0, 2)"};
    QTest::newRow("second event ends in its date")
            << QByteArray("\"x\" public on 1.1. \"y\" civil on january")
            << "syntax error, unexpected END, expecting '/'. Filepath : %P"
            << noMetadata + januaryFirst
                    + QStringList{"setEventName(y)", "setEventCategory(civil)",
                                  "setEventCalendarType(gregorian)", "adjustedMonthNumber(1)"};
    QTest::newRow("lexical error ends the input")
            << QByteArray("\"x\" public on 1.1. \"y\" civil on 1.jan")
            << "syntax error, unexpected END"
            << noMetadata + januaryFirst
                    + QStringList{"setEventName(y)", "setEventCategory(civil)",
                                  "setEventCalendarType(gregorian)"};
    QTest::newRow("shift without if") << QByteArray("\"x\" public on 1.1. shift to monday")
                                      << "syntax error, unexpected END, expecting IF. Filepath : %P"
                                      << noMetadata + januaryFirst.mid(0, 5);
    QTest::newRow("unclosed relative date")
            << QByteArray("\"x\" public on ([easter)")
            << "syntax error, unexpected ')', expecting ']'. Filepath : %P"
            << noMetadata + eventCalls({"julianDayFromEaster()"});
    QTest::newRow("weekday without in")
            << QByteArray("\"x\" public on ([1 monday])")
            << "syntax error, unexpected ']', expecting INOP. Filepath : %P"
            << noMetadata + eventCalls({});
}

void Plan2ParserTest::syntaxErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QFETCH(QStringList, callsBefore);
    const QStringList expected = callsBefore
            + QStringList{QLatin1String("error(")
                          + QString(message).replace(QLatin1String("%P"), m_path)
                          + QLatin1Char(')')};
    QCOMPARE(record(text), expected);
}

QTEST_APPLESS_MAIN(Plan2ParserTest)

#include "plan2parsertest.moc"
