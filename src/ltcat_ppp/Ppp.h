#pragma once
// The PPP's composed fields and the employee's items (the periods of each
// sector and function) from the occupational records. Plain data; the PPP
// work tables and the report are built over them.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace Ppp {

// "99.99-9-99" from the seven digits stored; shorter codes keep what they have.
QString cnae(const QString& armazenado);
// "<CTPS>/<série>-<UF>", each trimmed.
QString ctps(const QString& numero, const QString& serie, const QString& uf);
// The shift regime; "N/A" when none is stored.
QString revezamento(const QString& armazenado);
// "dd/mm/yyyy a dd/mm/yyyy"; a missing date is left empty.
QString periodo(const QDate& inicio, const QDate& fim);

// The employee's row of the PPP (the columns of `mdPPP`): the company data
// of ID_CLIENTE_PPP when set, else of the employee's own client; sector and
// function of the employee's client. Nothing when the employee is not found.
QVariantMap empregado(zk::data::Connection& c, int idCliente, int idEmpregado, const QDate& emissao);

// One occupational record (exam types "0" admission to "4" dismissal).
struct Ficha {
    QString tipoExame;
    QDate data;
    int idSetor = 0;
    int idFuncao = 0;
};
struct Item {
    int numero = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QDate inicio;
    QDate fim; // invalid: still open
    bool operator==(const Item&) const = default;
};
// The items of an employee admitted on `admissao`, from the records by
// date: consecutive records of one sector and function make one item, ended
// by its last record; the employee's last record ends it only when it is
// the dismissal exam. An admission exam before the registered admission
// moves the first start back. Records of other exam types are ignored.
QList<Item> itens(const QDate& admissao, const QList<Ficha>& fichas);

struct Exposicao {
    QString tipoRisco; // "F", "Q", "B"
    int idAgente = 0;
    QString descAgente;
    QString tecnica; // "Qualitativa"
    QString intensidade; // "Contínuo", "Intermitente", "Eventual" or as stored
    QString ca;
    QString epcEficaz; // "Sim", "Não"; empty without a recognition row
    QString epiEficaz;
};
// The physical, chemical and biological exposures of a sector and function
// of `idCliente` (the employee's own client): the agents of its group in
// that client's own latest PCMSO, completed by the recognition of the
// client's latest PPRA; without a group, the recognition's agents. Reads
// only; nothing shared is written.
QList<Exposicao> exposicoes(zk::data::Connection& c, int idEmpresa, int idCliente, int idSetor, int idFuncao);

// One item of the employee's PPP with what its sections print: the
// lotação (sector, function and CBO), the activities and the exposures.
struct ItemPpp {
    Item item;
    QString periodo;
    QString setor;
    QString funcao; // also the lotação's "Cargo"
    QString cbo;
    QString atividades;
    QList<Exposicao> exposicoes;
};
// The items of the employee from its occupational records (types "0" to
// "4") and its admission date.
QList<ItemPpp> itensDoEmpregado(zk::data::Connection& c, int idEmpresa, int idCliente, int idEmpregado);

// The employee's work-accident communications by date: the S-2210 events the
// employee form records (dated by their receipt, the accident while unsent)
// and the rows of the older CAT table.
struct Cat {
    QDate data;
    QString numero;
};
QList<Cat> cats(zk::data::Connection& c, int idCliente, int idEmpregado);

struct Responsavel {
    QString periodo;
    QString nit;
    QString registro; // the professional's council registration
    QString nome;
};
struct Responsaveis {
    QList<Responsavel> biologico; // none or one
    QList<Responsavel> ambiental;
};
// The professionals of the biological monitoring (the coordinator of the
// employee's latest record, else the client's own engineer-coordinator,
// else `idMedicoCoordenador` of the parameters) and of the environmental
// records (`idEngenheiro`), active only, over the employee's period up to
// the last record.
Responsaveis responsaveis(
    zk::data::Connection& c, int idEmpresa, int idCliente, int idEmpregado, int idMedicoCoordenador, int idEngenheiro);

} // namespace Ppp
