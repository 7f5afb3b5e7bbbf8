#pragma once

#include "SourceDialogLink.h"

#include <QWidget>

#include <initializer_list>

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace quilora {

// What the climate, medium and cladding dialogs share: a window that stays on top and is
// not modal, the link to the main window, the database button and the direct take-over.
class SourceDialog : public QWidget {
    Q_OBJECT

public:
    SourceDialog(SourceDialogLink link, const char *name, const QString &caption);

    SourceDialogLink link;

protected:
    // The database button; it is enabled only while a database window is connected.
    QPushButton *makeDatabaseButton(QWidget *parent);
    QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption);
    QLineEdit *addField(QFormLayout *form, const char *name, const QString &caption,
                        const QString &text = {});

    // The layout of the climate and the cladding dialog: their fields, one a row, above the
    // database button and "Direkt".
    struct Field {
        const char *name;
        QString caption;
        QLineEdit **edit;
    };
    void buildDirectLayout(std::initializer_list<Field> fields, QPushButton *&database,
                           QPushButton *&direct);

    // The database button's step: the main-window fields that the transfer will fill are
    // disabled, the database window takes over in selection mode and the dialog hides.
    void chooseFromDatabase(int category, std::initializer_list<QLineEdit *> filled,
                            const QString &current = {});

    // A value typed in the dialog and the main-window field it goes to.
    struct Copy {
        const QLineEdit *from;
        QLineEdit *to;
    };
    // The direct take-over of climate and cladding: the window-coloured target fields are
    // enabled again, an empty designation becomes "direct input", each value reaches its
    // field only while that field is active, then the input check runs and the dialog hides.
    void takeDirect(QLineEdit &designation, QLineEdit &mainDesignation,
                    std::initializer_list<Copy> numbers);

    void runGuidance() const;
    void runInputCheck() const;

    void showEvent(QShowEvent *event) override;

private:
    QPushButton *databaseButton = nullptr;
};

// The message shown for an empty designation of a direct input.
inline constexpr int directInputMessage = 312;

} // namespace quilora
