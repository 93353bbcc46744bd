#pragma once
// Making a quote database hist.mdb and the folders around it: the installer's
// job, and the way tests and benchmarks get a database of their own. Nothing
// in the programs creates one.

#include <QString>

namespace db {
class Connection;
}

namespace makedb {

// Creates a new database file at path with the two quote tables and their
// index. Refuses a path where a file exists already (error 58); a file that
// cannot be created fails with error 75. A half-made file is removed.
void createQuoteDatabase(const QString &path);

// Adds symbol (stored upper-case, Exchange "N/A") and every price line of the
// quote file at csvPath ("Date,Open,High,Low,Close,Volume,..." with a header
// line; dates as yyyy-mm-dd or d-Mmm-yy). The whole file is read and checked
// before anything is stored, and it is stored all or nothing: a missing file
// fails with 53, a line that cannot be read with 13 naming the file and line.
void loadQuoteFile(db::Connection &conn, const QString &csvPath, const QString &symbol,
                   const QString &companyName);

// Creates a database at path holding the bundled sample quotes of dataFolder:
// GOOG (goog-2004-2008.csv) and MSFT (msft-2003.csv), in one transaction. When
// loading fails the new file is removed again.
void createSampleDatabase(const QString &path, const QString &dataFolder);

// The Export subfolder of the installation folder appPath (made absolute):
// the export wizard's preset output folder.
QString exportFolderPath(const QString &appPath);

// Makes exportFolderPath(appPath), and appPath with it, when it is missing;
// returns true when it made it, false when the folder was there. A file (or a
// link to no folder) of that name is left alone and fails with error 75, as
// does a folder that cannot be made.
bool makeExportFolder(const QString &appPath);

} // namespace makedb
