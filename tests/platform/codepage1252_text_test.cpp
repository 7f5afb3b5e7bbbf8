#include "QtPrinters.h"
#include "platform/Codepage1252Text.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

TEST(Codepage1252Text, ConvertsBetweenQStringAndTheCodePage)
{
    const QString text = QStringLiteral("Wärme 12 € – Maß");
    const QByteArray bytes("W\xE4rme 12 \x80 \x96 Ma\xDF");
    EXPECT_EQ(toCodepage1252(text), bytes);
    EXPECT_EQ(fromCodepage1252(bytes), text);
}

TEST(Codepage1252Text, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCodepage1252(QStringLiteral("λ=0,04 ≤ 1")), QByteArray("?=0,04 ? 1"));
    EXPECT_EQ(toCodepage1252(QString()), QByteArray());
}

} // namespace
} // namespace quilora
