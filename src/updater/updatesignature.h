#pragma once

#include <QByteArray>
#include <QString>

// The update description is signed by whoever publishes updates: a detached Ed25519 signature
// of its exact bytes, kelptools.xml.sig beside it on the server. Only a description whose
// signature the programs' built-in public key accepts may install programs.

// The signature file's name on the update server.
QString UpdateSignatureFile();

// The public key built into the programs (PEM, "BEGIN PUBLIC KEY"), chosen when they are built.
QByteArray BuiltInUpdatePublicKey();

// Empty when signatureFile holds a signature of description made with the private key of
// publicKeyPem; otherwise why not, in one line. The file holds the 64 bytes of the signature,
// or the same in base64 text (surrounding blanks and line ends do not count).
QString UpdateSignatureProblem(const QByteArray& description, const QByteArray& signatureFile,
                               const QByteArray& publicKeyPem);

// The signature file for description, made with the Ed25519 private key privateKeyPem (PEM,
// "BEGIN PRIVATE KEY", unencrypted), in base64 with a line end; empty with failure set when the
// key cannot be used.
QByteArray SignUpdateDescription(const QByteArray& description, const QByteArray& privateKeyPem,
                                 QString* failure = nullptr);
