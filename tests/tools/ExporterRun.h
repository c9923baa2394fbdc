// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <sys/resource.h>
#include <sys/types.h>

// Runs the built exporter as a user would, and reads back what it wrote.

struct TRun {
    int ExitCode = -1; // -1: the exporter crashed or hung, as Err then says
    QByteArray OutBytes;
    QString Out;
    QString Err;
    QStringList Lines() const { return Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// How the exporter is started, beyond its arguments.
struct TRunSetup {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    rlim_t AddressSpace = 0;    // bytes of address space allowed; 0 for no limit
    rlim_t FileSize = 0;        // largest file the exporter may write, as on a full disk
    QString StandardOutputFile; // empty: captured
    uid_t User = 0;             // another user to run as (the caller must be root); 0: the caller
};

TRun RunExporter(const QStringList& arguments, const TRunSetup& setup = {});

// Another program's standard output, or an empty text when it cannot run.
QString OutputOf(const QString& program, const QStringList& arguments);

QByteArray Contents(const QString& path);

// The first page's size in points, from its MediaBox (read through qpdf: the exporter packs
// the page objects into a compressed object stream).
QSizeF MediaBox(const QString& pdf);
