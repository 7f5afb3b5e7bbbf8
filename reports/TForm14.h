#pragma once

#include <QLabel>
#include <QWidget>

namespace quilora {

// A label of the PDF report: its caption, and whether the report prints it.
class TPRLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    bool Printable = false;
};

// The PDF report window. The calculation run fills its five result labels.
class TForm14 : public QWidget {
    Q_OBJECT

public:
    explicit TForm14(QWidget *parent = nullptr);

    // Result label 154..158; nullptr for any other number.
    TPRLabel *resultLabel(int number) const;

    TPRLabel *PRLabel154 = nullptr;
    TPRLabel *PRLabel155 = nullptr;
    TPRLabel *PRLabel156 = nullptr;
    TPRLabel *PRLabel157 = nullptr;
    TPRLabel *PRLabel158 = nullptr;
};

} // namespace quilora
