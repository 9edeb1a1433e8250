// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIX_ALMANIXDECLARATIVEPLUGIN_H
#define ALMANIX_ALMANIXDECLARATIVEPLUGIN_H

#include <QQmlExtensionPlugin>

// The QML module "org.vantor.almanix" 1.0.
class AlmanixDeclarativePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid FILE "almanixdeclarativeplugin.json")

public:
    void registerTypes(const char *uri) override;
};

#endif // ALMANIX_ALMANIXDECLARATIVEPLUGIN_H
