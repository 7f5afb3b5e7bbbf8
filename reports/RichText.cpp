#include "RichText.h"

#include "platform/Codepage1252Text.h"

#include <QList>

#include <cctype>

namespace quilora {

namespace {

constexpr char header[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20 ";

// Groups whose content is no text of the document.
bool isTableOrInfo(const QByteArray &word)
{
    static const QList<QByteArray> destinations{
        "fonttbl",   "colortbl",  "stylesheet",        "info",      "pict",
        "header",    "footer",    "headerl",           "headerr",   "footerl",
        "footerr",   "listtable", "listoverridetable", "generator", "xmlnstbl",
        "themedata", "datastore"};
    return destinations.contains(word);
}

class RtfReader {
public:
    explicit RtfReader(const QByteArray &rtf) : in(rtf) {}

    QString read()
    {
        while (pos < in.size()) {
            const char c = in[pos++];
            if (c == '{') {
                stack.append(state);
            } else if (c == '}') {
                if (!stack.isEmpty())
                    state = stack.takeLast();
            } else if (c == '\\') {
                controlSymbol();
            } else if (c != '\r' && c != '\n') {
                character(QByteArray(1, c));
            }
        }
        return out;
    }

private:
    struct State {
        bool skip = false;
        int uc = 1;
    };

    void put(const QString &text)
    {
        if (!state.skip)
            out += text;
    }
    void character(const QByteArray &byte) { put(fromCodepage1252(byte)); }

    void controlSymbol()
    {
        if (pos >= in.size())
            return;
        const char c = in[pos];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            controlWord();
            return;
        }
        ++pos;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QByteArray(1, c));
            break;
        case '\'':
            character(QByteArray(1, static_cast<char>(in.mid(pos, 2).toInt(nullptr, 16))));
            pos += 2;
            break;
        case '*':
            state.skip = true;
            break;
        case '~':
            put(QString(QChar(0x00A0)));
            break;
        case '_':
            put(QStringLiteral("-"));
            break;
        case '\r':
        case '\n':
            put(QStringLiteral("\n"));
            break;
        default:
            break;
        }
    }

    void controlWord()
    {
        const qsizetype start = pos;
        while (pos < in.size() && std::isalpha(static_cast<unsigned char>(in[pos])))
            ++pos;
        const QByteArray word = in.mid(start, pos - start);
        const qsizetype numberStart = pos;
        if (pos < in.size() && in[pos] == '-')
            ++pos;
        while (pos < in.size() && std::isdigit(static_cast<unsigned char>(in[pos])))
            ++pos;
        const bool hasNumber = pos > numberStart;
        const int number = hasNumber ? in.mid(numberStart, pos - numberStart).toInt() : 0;
        if (pos < in.size() && in[pos] == ' ')
            ++pos;

        if (word == "par" || word == "line")
            put(QStringLiteral("\n"));
        else if (word == "tab")
            put(QStringLiteral("\t"));
        else if (word == "uc" && hasNumber)
            state.uc = number;
        else if (word == "u" && hasNumber) {
            put(QString(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number))));
            skipFallback();
        } else if (isTableOrInfo(word))
            state.skip = true;
    }

    // The characters after a Unicode escape stand in for it in older readers.
    void skipFallback()
    {
        for (int i = 0; i < state.uc && pos < in.size(); ++i) {
            const char c = in[pos];
            if (c == '{' || c == '}')
                return;
            if (c == '\\' && pos + 1 < in.size() && in[pos + 1] == '\'')
                pos += 4;
            else
                ++pos;
        }
    }

    const QByteArray &in;
    qsizetype pos = 0;
    State state;
    QList<State> stack;
    QString out;
};

} // namespace

QByteArray toRtf(const QString &text)
{
    QByteArray rtf(header);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(unit);
        } else if (unit == u'\n') {
            rtf += "\\par\r\n";
        } else if (unit == u'\t') {
            rtf += "\\tab ";
        } else if (unit < 0x80) {
            rtf += static_cast<char>(unit);
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + '?';
        }
    }
    rtf += '}';
    return rtf;
}

QString fromRtf(const QByteArray &rtf)
{
    return RtfReader(rtf).read();
}

bool isRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

} // namespace quilora
