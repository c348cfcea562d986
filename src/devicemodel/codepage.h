#pragma once

#include <QByteArray>
#include <QString>

// The device and its files store text in one byte per character, in the Windows-1252 code
// page (the code page the family's programs have always written). All conversions between
// that code page and QString live here.

// Text -> Windows-1252 bytes; characters the code page lacks become '?'.
QByteArray toDeviceCodePage(const QString& text);

// Windows-1252 bytes -> text; the five unassigned codes map to U+FFFD.
QString fromDeviceCodePage(const QByteArray& bytes);

// Bytes of unknown encoding -> text: UTF-8 with or without byte-order mark, UCS-2 with a
// byte-order mark in either byte order, otherwise Windows-1252.
QString decodeDetected(const QByteArray& bytes);

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool isValidUtf8(const QByteArray& bytes);

// Raw bytes (an INI value, a file name) as text: UTF-8 when they are valid UTF-8, otherwise
// the single-byte code page the family's older programs wrote (Windows-1252).
QString ToUTF8(const QByteArray& text);
