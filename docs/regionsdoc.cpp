// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes docs/regions.md, the list of the regions of the embedded data set,
// or checks that the file is current:  regionsdoc --write FILE | --check FILE
#include <Almanix/HolidayRegion>

#include <QFile>
#include <QStringList>
#include <QTextStream>

using Almanix::HolidayRegion;

namespace {

QString cell(QString text)
{
    return text.replace(QLatin1Char('|'), QLatin1String("\\|")).replace(QLatin1Char('\n'),
            QLatin1Char(' '));
}

QByteArray regionsDocument()
{
    QString text;
    QTextStream out(&text);
    out << "# Regions\n\n"
           "The regions of the data set built into the library. This page is generated:\n"
           "run `cmake --build build --target regions-doc` after changing a holiday file;\n"
           "a test fails when it is out of date.\n\n"
           "| Region code | Name | Country | Language | Description |\n"
           "|---|---|---|---|---|\n";
    QStringList codes = HolidayRegion::regionCodes();
    codes.removeDuplicates();
    for (const QString &code : qAsConst(codes)) {
        const HolidayRegion region(code);
        out << "| `" << code << "` | " << cell(region.name()) << " | " << region.countryCode()
            << " | " << region.languageCode() << " | " << cell(region.description()) << " |\n";
    }
    out.flush();
    return text.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    // Only the embedded data set, and no application object: the names stay
    // untranslated whatever the locale of the machine that writes the page.
    qputenv("XDG_DATA_HOME", "/nonexistent");
    qputenv("XDG_DATA_DIRS", "/nonexistent");
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "--write" && mode != "--check") {
        QTextStream(stderr) << "usage: regionsdoc --write FILE | --check FILE\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray document = regionsDocument();
    if (mode == "--write")
        return file.open(QIODevice::WriteOnly) && file.write(document) == document.size() ? 0 : 1;
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != document) {
        QTextStream(stderr) << file.fileName()
                            << " is out of date: run cmake --build <build> --target regions-doc\n";
        return 1;
    }
    return 0;
}
