// SPDX-License-Identifier: LGPL-2.1-or-later
// Prints the equinoxes and solstices of a year (the current one by default).
#include <Almanix/AstroSeasons>

#include <QCoreApplication>
#include <QTextStream>

using Almanix::AstroSeasons;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = true;
    const int year = arguments.size() > 1 ? arguments.at(1).toInt(&ok) : QDate::currentDate().year();
    QTextStream out(stdout);
    if (!ok) {
        QTextStream(stderr) << "not a year: " << arguments.at(1) << '\n';
        return 2;
    }
    for (const auto season : {AstroSeasons::MarchEquinox, AstroSeasons::JuneSolstice,
                 AstroSeasons::SeptemberEquinox, AstroSeasons::DecemberSolstice}) {
        out << AstroSeasons::seasonDate(season, year).toString(Qt::ISODate) << "  "
            << AstroSeasons::seasonName(season) << '\n';
    }
    return 0;
}
