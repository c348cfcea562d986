#include "devicemodel/savefile.h"

#include "devicemodel/kelperror.h"

#include <QSaveFile>

QString SaveFileAtomically(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot create it: %1").arg(file.errorString());
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("only part of its %1 bytes could be written: %2")
            .arg(data.size())
            .arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("cannot replace it: %1").arg(file.errorString());
    return {};
}

void SaveFileOrThrow(const QString& fileName, const QByteArray& data) {
    const QString problem = SaveFileAtomically(fileName, data);
    if (!problem.isEmpty())
        throw FileCreateError(
            QStringLiteral("Cannot write file \"%1\": %2").arg(fileName, problem));
}
