#pragma once

#include "sets/comparemode.h"

#include <QString>
#include <QStringList>

#include <memory>

class TCFList;
class TKELP_2N;

// The settings of the working image and of a set file side by side as the user reads them,
// appended to lines: working value first, file value second. In difference mode a row is
// added only when its values differ (Serial and Total Dives always); the diluent rows follow
// the firmware of either image. cfList supplies the custom function titles. Only reads the
// images; values whose bytes are missing or invalid show a marker and compare by it.
void BuildSettingsComparison(const TCFList& cfList, const TKELP_2N& working, const TKELP_2N& file,
                             CompareMode mode, QStringList& lines);

// The file side of a comparison: a fresh image (256-byte banks, full status-and-profile
// memory, all zero) filled from the set file. A file LoadSetFile refuses (FileOpenError,
// FormatError, UnknownSetVersionError for a version other than 100 or 110) is not compared
// against an all-zero image, which would list every setting as changed: the error propagates
// so that the caller shows it instead of a report.
std::unique_ptr<TKELP_2N> LoadComparisonImage(const QString& fileName);
