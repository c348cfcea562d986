#pragma once

#include "devicelink/linkfailure.h"
#include "devicelink/portentry.h"

#include <QList>
#include <QString>

// The plain words shown before the log of a transfer that failed on the line itself.
//
// PortProblem: the sentence of PortOpenProblem (a missing port, the dialout group, a port in
// use). NoAnswer: the likely causes in order, one a line — the dive computer not in PC mode or
// not connected, another port being the cable (naming the USB serial adapters present besides
// `port`), another program using the port. None: empty. May open the port once (PortProblem).
QString LinkFailureText(const QString& port, LinkFailure failure, const QList<TPortEntry>& present);
// The same with the ports present now.
QString LinkFailureText(const QString& port, LinkFailure failure);

// The NoAnswer sentence alone.
QString NoAnswerText(const QString& port, const QList<TPortEntry>& present);
