#include "QtPrinters.h"
#include "platform/RecordingShell.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

TEST(ShellUrl, TellsUrlsFromFiles)
{
    const struct {
        const char *target;
        const char *url;
    } cases[] = {
        {"/home/u/Calc Untitled.pdf", "file:///home/u/Calc%20Untitled.pdf"},
        {"/opt/quilora/QLHelpGER.chm", "file:///opt/quilora/QLHelpGER.chm"},
        {"mailto: support@example.org", "mailto:support@example.org"},
        {"MAILTO:support@example.org", "mailto:support@example.org"},
        {"https://example.org/qlupdate.txt", "https://example.org/qlupdate.txt"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(shellUrl(QString::fromUtf8(c.target)).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.url))
            << c.target;
    }
}

TEST(ShellUrl, ARelativeNameStaysALocalFile)
{
    const QUrl url = shellUrl(QStringLiteral("Quilora_1027"));
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("Quilora_1027"));
}

TEST(RecordingShell, KeepsTheCallsInOrderWhileInstalled)
{
    Shell *const before = &shell();
    RecordingShell recording;
    {
        ScopedShell guard(recording);
        EXPECT_TRUE(shell().openDocument(QStringLiteral("/tmp/a.pdf")));
        recording.setSucceeds(false);
        EXPECT_FALSE(shell().startProgram(QStringLiteral("/opt/quilora/Quilora_1027")));
    }
    EXPECT_EQ(&shell(), before);
    const std::vector<RecordingShell::Call> expected = {
        {RecordingShell::Kind::OpenDocument, QStringLiteral("/tmp/a.pdf")},
        {RecordingShell::Kind::StartProgram, QStringLiteral("/opt/quilora/Quilora_1027")},
    };
    EXPECT_EQ(recording.calls(), expected);
}

} // namespace
} // namespace quilora
