// Report files live in the program's folder, whatever the current folder is.
#pragma once

#include <QString>

namespace talvek {

/// The folder that holds the program file.
QString programFolder();

/// First free "Simulacao<i>.temp" (i = 1, 2, ...) in folder.
QString firstFreeReportName(const QString& folder);

/// Deletes every "*.temp" file of folder; failures are ignored.
void deleteTempFiles(const QString& folder);

} // namespace talvek
