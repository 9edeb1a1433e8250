// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIX_SOURCEKEYTRANSLATOR_H
#define ALMANIX_SOURCEKEYTRANSLATOR_H

#include <QCoreApplication>
#include <QTranslator>

// A translator that answers every lookup with the key it was asked for,
// "context|source|comment", so that tests can check what a catalogue sees.
class SourceKeyTranslator : public QTranslator
{
public:
    SourceKeyTranslator() { QCoreApplication::installTranslator(this); }
    ~SourceKeyTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        return key(context, sourceText, disambiguation);
    }

    static QString key(const char *context, const char *sourceText,
                       const char *disambiguation = nullptr)
    {
        return QLatin1String(context) + QLatin1Char('|') + QLatin1String(sourceText)
                + QLatin1Char('|') + QLatin1String(disambiguation);
    }
};

#endif // ALMANIX_SOURCEKEYTRANSLATOR_H
