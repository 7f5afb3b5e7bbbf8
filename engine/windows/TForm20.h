#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace quilora {

// A reference for the equivalent lengths of fittings, shown while the user enters one in
// the plant thermal-bridge window: bare flange pairs and flanged valves of the standard
// sizes with the sources of their dimensions. It stays on top until closed.
class TForm20 : public QWidget {
    Q_OBJECT

public:
    explicit TForm20(QWidget *parent = nullptr);

    // "Schließen".
    void Button1Click();

    QTableWidget *Table = nullptr;
    QPushButton *Button1 = nullptr;
};

} // namespace quilora
