/*
 * Builds the exception's what() text from the message and keeps the QString for message().
 */
#include "devicemodel/kelperror.h"

KelpError::KelpError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}
