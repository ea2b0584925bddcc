#pragma once
// The ASO entries of persons who are not registered employees
// (ASO_PREENCHIDO), kept by name and exam date: saving again for the same
// name and date overwrites that row. An empty birth date is stored as null;
// an old day-0 value reads as empty. Writes are one transaction each and
// report their failure (zk::Error with the operator's text).

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace AsoPreenchido {

struct Registro {
    int id = 0; // ID_CODIGO; 0 before the first save
    QString empregado;
    QDate nascimento; // invalid when empty
    QString documento;
    QString funcao;
    QString setor;
    int idCredenciado = 0; // 0: none
    QString riscos;
    QString exames;
    QString telefone;
    QString mensagem;
    QString obs;
    QDate dataExame;
    int estadoCivil = 0; // the choice's index, 0 to 5
};

inline const QString kErroGravacao = QStringLiteral(
    "Ocorreram erros na gravação dos dados.\nTente novamente, persistindo o erro consulte o administrador do sistema.");
inline const QString kErroEliminacao = QStringLiteral("Não foi possível eliminar o registro.");

// The checks of the run, in order (zk::ValidationError).
void valida(const Registro& r);
// Inserts or overwrites the row of (name, exam date); returns its key.
int grava(zk::data::Connection& c, const Registro& r);
void elimina(zk::data::Connection& c, int id);

// The one row the four-copy ASO and its authorisation print for the person:
// the typed fields, the marital status in words, the accredited partner's
// address from the client registry (by the chosen name), the company (the
// "Avulso" text, else the client's) and the next periodic date when asked.
struct Impressao {
    QString credenciado; // the "Credenciado:" text
    QString avulso; // the "Avulso" text
    QString nomeCliente; // the client field's text
    QString tipoExame; // the exam kind's text
    bool proxPeriodico = false;
};
QStringList camposImpressao();
QVariantMap linhaImpressao(zk::data::Connection& c, const Registro& r, const Impressao& i);

enum class Ordem { PorNome, PorData };
// Every row, or those whose name contains `procura` (case and accents ignored).
QVector<Registro> lista(zk::data::Connection& c, Ordem ordem = Ordem::PorNome, const QString& procura = {});

} // namespace AsoPreenchido
