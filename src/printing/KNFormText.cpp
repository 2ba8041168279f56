/*
 * Sets the label's font to pixel size 9 when Open runs, keeping its face.
 */
#include "printing/KNFormText.h"

namespace {
constexpr int OpenTextSize = 9;
}

KNFormText::KNFormText(QWidget *parent) : QLabel(parent) {}

void KNFormText::Open()
{
    QFont font = this->font();
    font.setPixelSize(OpenTextSize);
    setFont(font);
}
