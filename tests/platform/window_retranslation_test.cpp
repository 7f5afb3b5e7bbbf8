#include "platform/WindowRetranslation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quilora {
namespace {

// Layouts that put the window's German captions into capitals.
class CapitalLayouts : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (QByteArray(context) != "QWidget" || !captions.contains(text))
            return {};
        return text.toUpper();
    }
    bool isEmpty() const override { return false; }

private:
    const QStringList captions = {QStringLiteral("Rohrlänge"), QStringLiteral("Rohr"),
                                  QStringLiteral("Innen horizontal"),
                                  QStringLiteral("Innen vertikal")};
};

class WindowRetranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        caption = new QLabel(QStringLiteral("Rohrlänge"), &window);
        notice = new QLabel(QStringLiteral("Rohr"), &window);
        list = new QComboBox(&window);
        list->addItems({QStringLiteral("Innen horizontal"), QStringLiteral("Innen vertikal")});
        layout->addWidget(caption);
        layout->addWidget(notice);
        layout->addWidget(list);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&layouts); }

    void install()
    {
        QCoreApplication::installTranslator(&layouts);
        retranslateWindow(&window);
    }

    CapitalLayouts layouts;
    QWidget window;
    QLabel *caption = nullptr;
    QLabel *notice = nullptr;
    QComboBox *list = nullptr;
};

TEST_F(WindowRetranslationTest, CaptionsFollowTheLayoutsAndKeepTheirGermanSource)
{
    install();
    EXPECT_EQ(caption->text(), QStringLiteral("ROHRLÄNGE"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("INNEN VERTIKAL"));
    EXPECT_EQ(sourceCaption(caption), QStringLiteral("Rohrlänge"));
    EXPECT_EQ(sourceEntry(list, 0), QStringLiteral("Innen horizontal"));

    // Back to German layouts: the remembered sources return.
    QCoreApplication::removeTranslator(&layouts);
    retranslateWindow(&window);
    EXPECT_EQ(caption->text(), QStringLiteral("Rohrlänge"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Innen vertikal"));
}

TEST_F(WindowRetranslationTest, ATextTheProgramSetSinceIsKept)
{
    install();
    EXPECT_EQ(notice->text(), QStringLiteral("ROHR"));
    // A message-table text replaces the caption: a later change of layouts keeps it, and it
    // is what the report copies.
    notice->setText(QStringLiteral("Pipe length missing"));
    retranslateWindow(&window);
    EXPECT_EQ(notice->text(), QStringLiteral("Pipe length missing"));
    EXPECT_EQ(sourceCaption(notice), QStringLiteral("Pipe length missing"));
}

} // namespace
} // namespace quilora
