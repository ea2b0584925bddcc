#pragma once
// The complementary exams due on an ASO printed ahead of the exam, straight
// from the PCMSO scope (no record exists yet): the due test, the group's
// exam query, the text the ASO lists and the exam-grid listing's membership.
// The due test is pure; the rest read the database and throw zk::DbError.
//
// Differences from the record's own up-to-date rule: only the results "N",
// "A" and "E" keep an exam valid, the dismissal window of the client's CNAE
// risk degree applies to every exam, and the reference date is the one typed
// on the selection screen (empty: only the unconditional exams are due).

#include "platform/data/Connection.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace ExamesDevidos {

// Exam kinds by index, as the selection screen lists them.
enum Tipo { Admissional = 0, Periodico = 1, Mudanca = 2, Retorno = 3, Demissional = 4 };

// One exam of a scope group with its exam type.
struct ExameGrupo {
    QString codigo; // TIPO_EXAME.CODIGO
    QString descricao;
    std::array<bool, 5> tipos {}; // the kind flags "S", in kind order
    int mesesAposAdmissao = 0; // null reads 0
    int mesesPeriodicidade = 0; // null reads 0
    int periodicidadeObrigatorio = 0; // TIPO_EXAME.PERIODICIDADE_OBRIGATORIO
};

// Everything the due test looks at for one exam of one employee.
struct Entrada {
    int tipo = Periodico;
    QDate dataAso; // invalid when the field is empty
    ExameGrupo exame;
    bool temFicha = false; // the employee has a record with the client
    QString ultimoResultado; // of the latest record holding the exam; empty when none
    QDate ultimaData;
    int grauRiscoCnae = 0; // 0 when the client's CNAE row is missing
    bool ignorarGlobal = false; // PARAMETROS_GERAIS.PERIODICIDADE_IGNORAR > 0
    bool ignorarNaTela = false; // the screen's "ignore periodicity" box
};

// Months an earlier valid result keeps the exam off the ASO.
int mesesDeValidade(const Entrada& e);
// The exam is due on this ASO.
bool PeriodicidadeIncluirExame(const Entrada& e);

// The screen's choices a run shares.
struct Opcoes {
    int tipo = Periodico;
    QDate dataAso;
    QDate dataComplementar; // printed beside each exam; invalid when empty
    bool ignorarPeriodicidade = false;
    bool ignorarTipo = false; // the group query drops its kind condition
};

// The PARAMETROS_GERAIS values the list reads.
struct Parametros {
    bool ignorarPeriodicidade = false; // PERIODICIDADE_IGNORAR > 0
    bool mostrarResultado = false; // MOSTRAR_RESULTADO_EXAMES_ASO >= 1
    bool mostrarData = false; // MOSTRAR_DATA_EXAMES_NO_ASO > 0
    int mensagemSemExames = 0; // MOSTRA_MENS_ASO_EXAM_CRITE_MED
};
Parametros parametros(zk::data::Connection& c);

// The group's exams, ordered by description; those flagged for the kind
// unless `ignorarTipo`. Group 0 (none) has no exams.
QVector<ExameGrupo> examesDoGrupo(zk::data::Connection& c, int idEscopo, int tipo, bool ignorarTipo);

// What the due test reads of a run's employees, read at once: which
// employee has a record with which client, the latest result of each exam of
// each employee (of any client), and the CNAE risk degree of their clients.
// An employee or client left out reads as having none.
struct Historico {
    struct Ultimo {
        QDate data;
        QString resultado;
    };
    QSet<QPair<int, int>> fichas; // (employee, client)
    QHash<QPair<int, QString>, Ultimo> ultimos; // (employee, exam code)
    QHash<int, int> grauRisco; // client: CNAE risk degree
};
// The history of the employees, each with the client it is printed for; the
// risk degrees only for the dismissal kind `tipo`, the one that reads them.
Historico historico(zk::data::Connection& c, const QVector<QPair<int, int>>& empregadosClientes, int tipo);

// The due test's inputs for one exam of an employee, from their history.
Entrada entrada(
    const Historico& h, const ExameGrupo& exame, const Opcoes& o, const Parametros& p, int idEmpregado, int idCliente);

// One piece of the list: " - " DESC with its date, date blank or result blank.
QString pecaDaLista(const QString& descricao, const Parametros& p, const QDate& dataComplementar);
// The text printed when no exam is due (empty unless the setting is 5 or 6).
QString textoSemExames(int mensagem);

struct Lista {
    QStringList codigos; // the due exams, in list order
    QString texto; // the pieces joined, or textoSemExames
};
// The due exams of the group for the employee of the client.
Lista listaDevida(
    zk::data::Connection& c, int idEscopo, const Opcoes& o, const Parametros& p, int idEmpregado, int idCliente);
// The same over the group's exams (examesDoGrupo for the kind) and a history
// holding the employee.
Lista listaDevida(const QVector<ExameGrupo>& exames, const Historico& h, const Opcoes& o, const Parametros& p,
    int idEmpregado, int idCliente);

// The exam-grid listing's mark: the exam is among the due exams of the
// employee, in the group of the client's sector and function (the client's
// own last base year). Decided by exam code, so an exam whose description is
// part of a longer listed one is not marked.
bool FazerExame(zk::data::Connection& c, const Opcoes& o, const Parametros& p, int idCliente, int idSetor, int idFuncao,
    int idEmpregado, const QString& codigoExame);

} // namespace ExamesDevidos
