#pragma once
// The employee's photo: JPEG bytes kept per CPF in FOTO_EMPREGADOS, so two
// registrations of one person (two clients, a readmission) share it, and
// the older picture column EMPREGADO.FOTO, which only the zoom screen reads.
// The employee screen reads and writes through here: a capture while
// browsing is written at once (grava), one while editing waits for the
// employee's save, which writes it in its own transaction (Empregados::salva).
//
// Without a CPF there is no photo row of his own: grava refuses with
// kSemCPF (zk::ValidationError) and writes nothing. Database failures throw
// zk::DbError with nothing written.

#include <QByteArray>
#include <QString>

namespace zk::data {
class Connection;
}

namespace FotoEmpregado {

extern const QString kSemCPF;

// The digits of the CPF; throws zk::ValidationError(kSemCPF) when none.
QString cpfDaFoto(const QString& cpf);
// The stored photo of the CPF; empty when none (or no CPF).
QByteArray le(zk::data::Connection& c, const QString& cpf);
// Stores the photo of the CPF (empty bytes clear it), in a savepoint of the
// caller's transaction or in a transaction of its own.
void grava(zk::data::Connection& c, const QString& cpf, const QByteArray& jpeg);
// The older picture of one employee (EMPREGADO.FOTO); empty when none.
QByteArray fotoAntiga(zk::data::Connection& c, int codigoEmpregado);

} // namespace FotoEmpregado
