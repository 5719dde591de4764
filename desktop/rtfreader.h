// A reader of the RTF that the engine writes, for the RTF preview: groups, the font and colour
// tables, \plain, \f, \fs, \cf, \b, \i, \ul, \strike, \line, \par, \tab, \'hh, \uN and the
// escaped characters. Every other control word is skipped, as is every group opened by \*.
#pragma once

#include <QString>

class QTextDocument;

namespace zant {

/// Replaces the content of `document` by the text of `rtf` with its colours and styles;
/// `fontFamily` and `pointSize` are the font of runs that name none. Never throws: text it cannot
/// read is shown as it stands.
void ReadRtfInto(const QString& rtf, QTextDocument& document, const QString& fontFamily,
                 int pointSize);

}  // namespace zant
