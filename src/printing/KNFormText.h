#pragma once

#include <QLabel>

// A label of the conduct-grade form's block texts: whatever text size its
// layout gave it, it shows its text at size 9 once it has opened.
class KNFormText : public QLabel {
    Q_OBJECT
public:
    explicit KNFormText(QWidget *parent = nullptr);

    // The label's opening, run by its window once every control is built.
    void Open();
};
