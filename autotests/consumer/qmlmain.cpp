// SPDX-License-Identifier: LGPL-2.1-or-later
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import org.vantor.almanix 1.0\n"
                      "QtObject {\n"
                      "    property HolidayRegionsModel regions: HolidayRegionsModel {}\n"
                      "    property string phase: Lunar.phaseName(LunarPhase.FullMoon)\n"
                      "    property date sunrise: SunRiseSet.utcSunrise(new Date(2012, 0, 1, 12),"
                      " 40.72, -74.02)\n"
                      "}\n",
            QUrl());
    QScopedPointer<QObject> object(component.create());
    if (!object) {
        QTextStream(stderr) << component.errorString();
        return 1;
    }
    const auto *regions = object->property("regions").value<QAbstractItemModel *>();
    const QString phase = object->property("phase").toString();
    const QDateTime sunrise = object->property("sunrise").toDateTime().toUTC();
    QTextStream(stdout) << phase << '\n'
                        << sunrise.toString(Qt::ISODate) << '\n'
                        << (regions ? regions->rowCount() : 0) << " regions\n";
    return !regions || regions->rowCount() == 0 || phase.isEmpty() || !sunrise.isValid() ? 2 : 0;
}
