#pragma once

#include <QByteArray>
#include <QString>

namespace quilora {

// The editor's rich-text files. The editor keeps plain text in a fixed-width font, so its
// RTF carries that font and the characters only: every character outside ASCII as a
// Unicode control word, line ends as paragraphs.
QByteArray toRtf(const QString &text);

// The text of an RTF file: paragraphs and line breaks become "\n", tabs stay, Unicode
// and code-page escapes are decoded, and the font, colour, style and information tables
// and every group marked as ignorable are left out.
QString fromRtf(const QByteArray &rtf);

// Whether the bytes are an RTF file.
bool isRtf(const QByteArray &bytes);

} // namespace quilora
