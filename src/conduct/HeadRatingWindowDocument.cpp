// The student of a conduct-grade window: preparing it when the window opens,
// and saving and reading its student document.
#include "conduct/HeadRatingWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/ExtendedEditField.h"
#include "app/FileTypes.h"
#include "app/UiServices.h"
#include "conduct/ConductTexts.h"
#include "conduct/Schueler.h"
#include "conduct/StudentDocumentReader.h"
#include "conduct/StudentDocumentWriter.h"
#include "sentence_window/SentenceWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

void HeadRatingWindow::Event_Open()
{
    init();
    AccessibleNames::showText(m_staticText4, QString());
    // A new student starts without the notice of an earlier hand-over.
    if (SentenceWindow *sentences = SentenceWindow::existing())
        AccessibleNames::showText(sentences->TargetProcNameField(), QString());
}

bool HeadRatingWindow::saveDocument()
{
    if (f.isEmpty() || !s)
        return false;
    if (!writeStudentDocument(*s, f)) {
        App().ui().msgBox(ConductTexts::DocumentNotSaved);
        return false;
    }
    dirty = false;
    return true;
}

bool HeadRatingWindow::doSaveDocument()
{
    if (!f.isEmpty())
        return saveDocument();
    return saveDocumentAs(suggestedDocumentName(*s));
}

bool HeadRatingWindow::doSaveAsDocument()
{
    return saveDocumentAs(suggestedCopyName(f, *s));
}

bool HeadRatingWindow::saveDocumentAs(const QString &suggestedName)
{
    if (!s)
        return false;
    FileDialogRequest request;
    request.typeName = FileTypes::ZotraSchueler2XML().Name;
    request.suggestedName = suggestedName;
    if (!f.isEmpty())
        request.initialFolder = QFileInfo(f).absolutePath();
    const QString chosen = App().ui().chooseSaveFile(request);
    if (chosen.isEmpty())
        return false;
    const QString previous = f;
    f = chosen;
    if (saveDocument())
        return true;
    // A file that could not be written does not become the document's: the
    // next "sichern" asks again instead of failing into the same place.
    f = previous;
    return false;
}

void HeadRatingWindow::openDocument(const QString &file)
{
    using Outcome = StudentDocumentReading::Outcome;
    init();
    const StudentDocumentReading reading = readStudentDocument(file);
    switch (reading.outcome) {
    case Outcome::Read:
        break;
    case Outcome::ParseError:
        App().ui().msgBox(ConductTexts::XmlErrorPrefix + reading.parseError);
        break;
    case Outcome::NotStudentDocument:
        App().ShowOKDialog(ConductTexts::InvalidFormatHeader, ConductTexts::InvalidFormatText,
                           ConductTexts::InvalidFormatCaption);
        break;
    case Outcome::Unreadable:
        App().ui().msgBox(ConductTexts::DocumentNotOpened);
        break;
    }
    // A file that held no complete student document is not the window's:
    // saving asks for a file instead of writing over it.
    if (reading.outcome != Outcome::Read)
        f.clear();
    showDocumentFields(reading.fields);
    dirty = false;
    initListBox();
}

void HeadRatingWindow::showDocumentFields(const StudentDocumentFields &fields)
{
    if (!s)
        return;
    // The fields first: their change handlers store the values in the record
    // too, and the record's own setters follow.
    if (fields.vorname)
        m_prenameEditField->setText(*fields.vorname);
    if (fields.name)
        m_nameEditField->setText(*fields.name);
    if (fields.geschlecht)
        m_sexPopupMenu->setCurrentIndex(static_cast<int>(*fields.geschlecht));
    fields.applyTo(*s);
}

bool HeadRatingWindow::_kFileMenuSchuelersichern_Action()
{
    doSaveDocument();
    return true;
}

bool HeadRatingWindow::_kFileMenuSchuelersichernunter_Action()
{
    doSaveAsDocument();
    return true;
}
