// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own fallback name: the temporary folder's runtime-USER.
QString FallbackRuntimeFolder() {
    const uid_t user = geteuid();
    const passwd* entry = getpwuid(user);
    const QString name =
        entry != nullptr ? QFile::decodeName(entry->pw_name) : QString::number(user);
    return QDir::tempPath() + QStringLiteral("/runtime-") + name;
}

} // namespace

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(FallbackRuntimeFolder());
    // An existing folder is Qt's to judge (owner, permissions), as it would without this.
    mkdir(folder.constData(), S_IRWXU);
    qputenv("XDG_RUNTIME_DIR", folder);
}
