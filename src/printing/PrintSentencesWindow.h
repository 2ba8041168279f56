#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

namespace PrintSentencesTexts {
inline const QString Title = QStringLiteral("Satzlistendruck");
} // namespace PrintSentencesTexts

// The window that prints the stored sentence lists. There is at most one:
// the accessor builds it, visible, when there is none; closing it ends it, so
// the next request builds a new one. While it is open the other windows take
// no input.
//
// So far it carries what the sentence window's command "Satzliste drucken..."
// needs of it.
class PrintSentencesWindow : public QDialog {
    Q_OBJECT
public:
    // The print window, built and shown when there is none.
    static PrintSentencesWindow *instance();

    // Makes the window visible and brings it to the front; returns at once.
    void Show();

    // Print every category in the Du form (its DuSentences) instead of the
    // normal form; read when printing starts.
    bool pUseDuSentences = false;

private:
    PrintSentencesWindow();
    ~PrintSentencesWindow() override;

    static QPointer<PrintSentencesWindow> s_instance;
};
