#include "OutputFailureText.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace dimmerlin {

QString OutputFailureText(const OutputFileError& failure) {
    const QString system = QString::fromLocal8Bit(std::strerror(failure.SystemError));
    switch (failure.Reason) {
    case OutputFailureReason::System:
        return system;
    case OutputFailureReason::NoReader:
        return QCoreApplication::translate("dimmerlin::OutputFailureText",
                                           "no program is reading it");
    case OutputFailureReason::NoNewFile:
        //: %1 is the system's reason, %2 a folder. A file is replaced by a new one, written
        //: in the same folder first.
        return QCoreApplication::translate("dimmerlin::OutputFailureText",
                                           "%1 (making the new file in %2 that replaces it)")
            .arg(system, QFile::decodeName(QByteArray::fromStdString(failure.Folder)));
    }
    return system;
}

} // namespace dimmerlin
