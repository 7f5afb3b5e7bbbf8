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
// the focus as its window is closed is taken down with it like any other.
TEST(TextField, ShowsItsStartWhenLeftAndGoesWithItsWindowWhileFocused)
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    QLineEdit *name = makeTextEdit(window.get(), "Name");
    QLineEdit *other = makeTextEdit(window.get(), "Other");
    layout->addWidget(name);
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
    window.reset();
}

} // namespace
} // namespace quilora
