#pragma once

#include <QList>
#include <QMargins>
#include <QSize>

class QLabel;
class QWidget;

// The author line and the web and e-mail rows that the about box and the splash screen show
// at the bottom of their picture.
struct TAuthorRows {
    QLabel* author;
    QLabel* webCaption;
    QWidget* web;
    QLabel* mailCaption;
    QWidget* mail;
};

// Lays the header widgets at the top of the picture and the author rows, centred, at its
// bottom; the picture fills the form, which gets `size` or more when the text needs it.
void LayOutPictureCard(QWidget* form, QWidget* picture, const QMargins& margins,
                       const QList<QWidget*>& header, const TAuthorRows& rows, QSize size);
