#pragma once
// The clinic's digital certificates (CERTIFICADO_DIGITAL): the registry's
// rows with the PFX bytes, what a certificate holds as the registry shows it,
// and its password. The password is sealed (core/SeloSenha.h) under the
// installation setting "ChaveSenhaCertificado", which has no default: without
// it nothing is stored and the password is asked once per program run and
// kept in memory only. A value stored by older versions with the reversible
// cipher is read once and replaced by the sealed one (or by nothing when the
// installation has no key).
//
// The certificate screen and the event panel call these; they throw
// zk::DbError on a database failure and zk::ValidationError with a clear
// text when a file or a password does not open (never with the password).

#include "esocial/engine/Certificado.h"
#include "esocial/engine/MotorESocial.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

// The installation's key of the certificate passwords (empty by default).
QString chaveSenhaCertificado();

struct CertificadoDigital {
    int id = 0;
    QString descricao;
    QDateTime dtCadastro;
    QByteArray certificado; // the PFX file's bytes
    QString senha; // as stored: sealed, an older cipher's text, or empty
    QString caminho;
    QDateTime vencimento;
};

std::vector<CertificadoDigital> listaCertificados(zk::data::Connection& c); // ordered by DESCRICAO
std::optional<CertificadoDigital> leCertificado(zk::data::Connection& c, int id);

// What a certificate holds; zk::ValidationError with the reader's text (a
// wrong password, a file that is no A1 certificate) when it does not open.
zk::esocial::InfoCertificado leInfoCertificado(const QByteArray& pfx, const QString& senha);
// The registry's data list: serial, holder, CNPJ, expiry, type.
QStringList dadosCertificado(const zk::esocial::InfoCertificado& info);

// The stored form of a password read with its file: sealed under the
// installation's key, or empty when there is none (the password is then
// remembered for this run). The password is remembered in both cases.
QString senhaParaGravar(const QByteArray& pfx, const QString& senha);

// The password of the certificate named `descricao`, asked of the user
// (masked); empty optional when cancelled.
using PerguntaSenha = std::function<std::optional<QString>(const QString& descricao)>;

// The password of a registered certificate: the sealed value opened; an
// older cipher's value deciphered and the row rewritten sealed (or emptied
// without a key); else the one remembered in this run; else asked once
// (checked against the file and remembered). Empty optional when none is
// available (cancelled, or the stored one does not open and none was given).
std::optional<QString> senhaCertificado(
    zk::data::Connection& c, const CertificadoDigital& cert, const PerguntaSenha& pergunta);

// Passwords remembered in this run, by the PFX's content.
void lembraSenha(const QByteArray& pfx, const QString& senha);
std::optional<QString> senhaLembrada(const QByteArray& pfx);
void esqueceSenhasLembradas();

// Insert (id 0: a new key from CODIGO_CERTIFICADO) or update of the row, in
// one transaction; the id.
int gravaCertificado(zk::data::Connection& c, const CertificadoDigital& cert);
void eliminaCertificado(zk::data::Connection& c, int id);

// The registry for the engine: every row whose password is available, named
// by its DESCRICAO.
QList<zk::esocial::CertificadoRegistrado> certificadosDoRegistro(
    zk::data::Connection& c, const PerguntaSenha& pergunta);

} // namespace eSocial
