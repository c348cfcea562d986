/*
 * Turns a LinkFailure into the text shown before the log of a failed transfer. A port problem is
 * taken from PortOpenProblem and made into a sentence, and a missing answer lists the other USB
 * serial adapters present. The two-argument LinkFailureText fetches the port list itself, and only
 * when the NoAnswer text needs it.
 */
#include "devicelink/transferhelp.h"

#include "devicelink/portlist.h"
#include "devicelink/texts.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// "the serial port X does not exist; ..." becomes a sentence of its own.
QString AsSentence(QString text) {
    // The empty check guards text[0], which an empty string does not have.
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

bool SameDevice(const TPortEntry& entry, const QString& port) {
    if (entry.name == port || entry.systemName == port)
        return true;
    // Resolving both paths lets an alias such as a symbolic link match the adapter it points to;
    // canonicalFilePath is empty for a path that does not exist, so two missing paths never count
    // as the same device.
    const QString device = QFileInfo(port).canonicalFilePath();
    return !device.isEmpty() && QFileInfo(entry.name).canonicalFilePath() == device;
}

} // namespace

QString NoAnswerText(const QString& port, const QList<TPortEntry>& present) {
    QStringList adapters;
    for (const TPortEntry& entry : present) {
        // The port in use is left out, so the list names only the other candidates for the cable.
        if (entry.usbAdapter && !SameDevice(entry, port))
            adapters.append(entry.name);
    }
    const QString others = adapters.isEmpty()
                               ? rsdevnootheradapter()
                               : rsdevotheradapters().arg(adapters.join(QStringLiteral(", ")));
    return rsdevnoanswer().arg(port, others);
}

QString LinkFailureText(const QString& port, LinkFailure failure,
                        const QList<TPortEntry>& present) {
    switch (failure) {
    case LinkFailure::None:
        break;
    case LinkFailure::PortProblem: {
        const QString problem = PortOpenProblem(port);
        // The port may have come back meanwhile; the log still shows what happened.
        return problem.isEmpty() ? rsdevportnotopened().arg(port) : AsSentence(problem);
    }
    case LinkFailure::NoAnswer:
        return NoAnswerText(port, present);
    }
    return {};
}

QString LinkFailureText(const QString& port, LinkFailure failure) {
    return LinkFailureText(
        port, failure, failure == LinkFailure::NoAnswer ? AvailablePorts() : QList<TPortEntry>());
}
