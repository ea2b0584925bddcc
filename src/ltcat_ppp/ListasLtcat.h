#pragma once
// What the LTCAT editor lists: the client's LTCATs, the sectors and
// functions of the latest PCMSO that have rows in the selected LTCAT, a
// function's row, its equipment and instruments, and the work instruments
// of the latest PGR revision. Reads only.

#include "ltcat_ppp/Ltcat.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace ListasLtcat {

struct LinhaLtcat {
    int idLtcat = 0;
    QString razaoSocial;
    int anoBase = 0;
};
// The client's LTCATs by base year.
QList<LinhaLtcat> ltcats(zk::data::Connection& c, int idCliente);
// "LTCAT: 7 - <first 30 of the name> - ANO: 2024".
QString legenda(const LinhaLtcat& l);

struct Setor {
    int idSetor = 0;
    int idEscopo = 0;
    QString codigo;
    QString descricao;
    QString formatacao; // the scope group's description
};
// The groups of the client's latest PCMSO whose sector has function rows in
// the LTCAT, sectors still active, by sector name.
QList<Setor> setores(zk::data::Connection& c, int idCliente, int idLtcat);

struct Funcao {
    int idFuncao = 0;
    QString codigo;
    QString descricao;
};
// The group's functions with a row in the LTCAT under the sector, by name.
QList<Funcao> funcoes(zk::data::Connection& c, int idCliente, int idLtcat, const Setor& setor);

// The function's LTCAT_FUNCOES row (column -> value); empty when none.
QVariantMap linhaFuncao(zk::data::Connection& c, const Ltcat::ChaveFuncao& chave);

struct Item {
    int id = 0;
    QString descricao;
    QString ca; // EPI: the CA stored with the function
    QDate calibracao; // instruments
};
// `busca`: part of the description (or of the catalogue's eSocial CA with
// `porCA`), case- and accent-insensitive; empty lists all.
QList<Item> epis(
    zk::data::Connection& c, const Ltcat::ChaveFuncao& chave, const QString& busca = {}, bool porCA = false);
QList<Item> epcs(zk::data::Connection& c, const Ltcat::ChaveFuncao& chave);
QList<Item> instrumentos(zk::data::Connection& c, const Ltcat::ChaveFuncao& chave);

// The work instruments of the function's exposure groups of the sector in
// the client's latest PGR revision, each once.
QList<Item> instrumentosTrabalhoPGR(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao);

// Whether the client's function rides a motorcycle at work (wording of the
// continuous-exposure question).
bool motociclista(zk::data::Connection& c, int idCliente, int idFuncao);

} // namespace ListasLtcat
