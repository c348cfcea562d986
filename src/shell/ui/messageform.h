#pragma once

#include "shell/ui/modalresult.h"
#include "shell/ui/pictures.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TPictureBox;

// The common frame of the question, error and information dialogs: a dive computer showing
// the dialog's symbol at the left, the word-wrapped message, and the buttons at the bottom
// right. The message keeps the design size as its minimum; a longer text makes the dialog
// taller, and a long unbreakable word (a folder path) makes it wider, so nothing is clipped.
class TMessageForm : public QDialog {
    Q_OBJECT

public:
    // lblInfo := text (plain text, never interpreted as markup).
    void SetInfo(const QString& text);

    TPictureBox* Image1;
    QLabel* lblInfo;
    QPushButton* btnOk;

protected:
    // formSize and infoSize are the design sizes at 96 DPI.
    TMessageForm(TScreenSymbol symbol, const QString& caption, const QString& info, QSize formSize,
                 QSize infoSize, QWidget* parent);

    // A button at the right end of the button row, closing the dialog with result.
    QPushButton* AddButton(const QString& objectName, const QString& text, TModalResult result);

    // Scales the form from 96 DPI and fits it to its text; the last step of each FormCreate.
    void ScaleAndFit();

private:
    void FitToText();

    QHBoxLayout* m_buttons;
    QSize m_formMinimum;
    QSize m_infoMinimum;
};
