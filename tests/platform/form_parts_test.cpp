#include "platform/FormParts.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace quilora {
namespace {

// A text longer than its field shows its start once the field is left, and a field that holds
// the focus as its panel is taken down goes with it like any other: it loses the focus while
// it is being destroyed.
TEST(TextField, ShowsItsStartWhenLeftAndGoesWithItsPanelWhileFocused)
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *panel = new QWidget(window.get());
    auto *fields = new QVBoxLayout(panel);
    QLineEdit *name = makeTextEdit(panel, "Name");
    QLineEdit *other = makeTextEdit(window.get(), "Other");
    fields->addWidget(name);
    layout->addWidget(panel);
    layout->addWidget(other);
    window->resize(120, 80);
    window->show();
    window->activateWindow();
    QApplication::processEvents();

    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->setText(QStringLiteral("Aluminiumblech, blank gewalzt, mit Schutzfolie an jeder Naht"));
    ASSERT_NE(name->cursorPosition(), 0);
    other->setFocus();
    EXPECT_EQ(name->cursorPosition(), 0);

    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    delete panel;
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("Name")), nullptr);
}

} // namespace
} // namespace quilora
