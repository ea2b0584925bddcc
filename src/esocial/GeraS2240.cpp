/*
 * Builds S-2240 events for a client's employees: an event row plus child rows for agents,
 * protective equipment and responsible professionals. LancaEventosS2240 drives a run: it imports
 * associated risks into the PCMSO groups, builds the initial events, then those of the latest
 * sequence. Gera_Evento_S2240 chooses the employees and processa builds one event, finding or
 * creating its row before lancaAgentes fills the children. Leituras caches what the builds of one
 * run share, and Lote holds the initial rows and reserved keys. Failures gather in ResultadoS2240,
 * so one employee's error does not stop the others.
 */
#include "esocial/GeraS2240.h"

#include "core/ClienteSelecionado.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "core/Progresso.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "pcmso/AnosBase.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <vector>

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// Used where the table name is passed as an argument; the SELECT and DELETE texts below spell the
// same name out, so a change has to reach both.
const QString kEventos = QStringLiteral("ES1_EVENTOS_S_2240");
// Code of the row that states the absence of risk. importaRiscosAssociados looks for it in a group
// and turns that row into an agent row instead of adding another beside it.
const QString kAusencia = QStringLiteral("09.01.001");
// The employee's latest occupational record with an exam date, over
// FICHA_MEDICA X (its start-of-conditions date).
const QString kUltimoExameOcupacional = QStringLiteral(
    "X.TIPO_EXAME IN ('0', '1', '2', '3', '4') AND X.DATA_EXAME IS NOT NULL ORDER BY X.DATA_EXAME DESC, "
    "X.ID_FICHA DESC");

// Makes an empty text a null that still has the string type, so the column receives NULL and not
// an empty string.
QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// One employee as processa needs him. ultimoExame has three states: unset means the exam was not
// read, a null inside means it was read and there is none, and a value is the exam date.
// referenciaDoTipo depends on the first two staying distinct.
struct Empregado {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    QString cpf;
    QString matricula;
    QString categoria;
    int setor = 0;
    int funcao = 0;
    QDate admissao;
    // The exam date of the latest occupational record, when the selection
    // read it (an initial run without the panel's date).
    std::optional<QVariant> ultimoExame;
};

// Serves both the single look-up and the bulk selection of an initial run, so both queries must
// deliver these column names. ultimoExame stays unset here; the bulk selection fills it
// afterwards.
Empregado empregadoDe(const QSqlRecord& r)
{
    Empregado e;
    e.idCliente = inteiroDe(r, "ID_CLIENTE");
    e.codigo = inteiroDe(r, "CODIGO");
    e.nome = textoDe(r, "NOME");
    e.cpf = textoDe(r, "CPF");
    e.matricula = textoDe(r, "MATRICULA_NO_EMPREGADOR");
    e.categoria = textoDe(r, "CATEGORIA_TRABALHADOR");
    e.setor = inteiroDe(r, "CODIGO_SETOR");
    e.funcao = inteiroDe(r, "CODIGO_FUNCAO");
    e.admissao = dataDe(r, "DATA_ADMISSAO");
    return e;
}

// Gives nullopt when the client has no such employee, which the callers turn into a failure or an
// exception.
std::optional<Empregado> leEmpregado(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    const auto r = empregadoESocial(c, idCliente, idEmpregado);
    if (!r)
        return std::nullopt;
    return empregadoDe(*r);
}

// "S"/"N" of the scope when the protection is used (a value other than
// "0" and "1"), else "N"; null is "N" too.
QString seUsa(bool usa, const QString& valor)
{
    return usa && !valor.isEmpty() ? valor : QStringLiteral("N");
}

// Null, "0" and "1" mean not used; any other text means used, so "2" gives true. The trim makes "
// 1 " count as "1".
bool usaProtecao(const QVariant& utiliza)
{
    if (utiliza.isNull())
        return false;
    const QString u = utiliza.toString().trimmed();
    return u != u"0" && u != u"1";
}

// True for an event that an initial run must leave as it is. Either test is enough: a situation in
// the list, which includes the rejected one, or an authorised status whatever the situation says.
// The comparison is exact, so a differently written situation would let the event be overwritten.
bool emAndamento(const QString& situacao, const QString& status)
{
    // Built on the first call and kept, since an initial run asks this for each employee who
    // already has a row.
    static const QStringList enviados { QStringLiteral("EM PROCESSAMENTO"), QStringLiteral("XML ENVIADO"),
        QStringLiteral("RETIFICAR"), QStringLiteral("FINALIZADO"), QStringLiteral("A ENVIAR"), kRejeitado };
    return enviados.contains(situacao) || status == kAutorizado;
}

// What the builds of a run read about the client's sectors, functions,
// formatting groups and professionals, read once per key. A run's builds
// share its transaction, a snapshot, so a key reads the same for every
// employee, and a build writes none of these tables. One client and one
// base year.
struct Leituras {
    // An agent prepared once per group and copied into each event that uses the group. The event
    // key is left out because it is the part that differs between those events.
    struct Agente {
        QVariantMap valores; // the event's agent row, its ID_EVENTO aside
        QString codigo;
        std::vector<QVariantMap> epis; // its equipment rows, their ID_EVENTO aside
    };
    // A nullopt entry records that the sector was looked for and does not exist, so the query is
    // not repeated for the next employee of that sector.
    std::map<int, std::optional<QSqlRecord>> setores;
    // By function code; an invalid value stands for a function without a row, and valoresDoEvento
    // turns it into a null text.
    std::map<int, QVariant> atividades;
    // Keyed by sector and function only. The base year is not in the key, so a cache used with two
    // years would return the first year's group for both.
    std::map<std::pair<int, int>, std::optional<int>> grupos;
    // Keyed by group, so sectors and functions that lead to the same group share one list.
    std::map<int, std::vector<Agente>> agentes;
    // The client's professionals, once each in the order read, as their rows
    // are written but for the key, the event and the agent code.
    std::optional<std::vector<QVariantMap>> responsaveis;
};

// The reference points into the map. std::map does not move its elements on insertion, so it stays
// usable while other sectors are added.
const std::optional<QSqlRecord>& setorDe(zk::data::Connection& c, Leituras& l, int idCliente, int setor)
{
    auto it = l.setores.find(setor);
    if (it == l.setores.end()) {
        const auto rs = rows(c,
            QStringLiteral("SELECT LOCALAMB, DESCRICAO, TPINSC, NRINSC FROM CLIENTE_SETOR WHERE ID_CLIENTE = :CLI AND "
                           "CODIGO = :S"),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("S"), setor } });
        // Stores the miss as well as the hit; emplace returns the iterator and a flag, and only
        // the iterator is needed.
        it = l.setores.emplace(setor, rs.empty() ? std::nullopt : std::optional<QSqlRecord>(rs.front())).first;
    }
    return it->second;
}

// Same scheme as setorDe, keyed by the function: query on the first request, then return a
// reference to the stored value.
const QVariant& atividadesDe(zk::data::Connection& c, Leituras& l, int idCliente, int funcao)
{
    auto it = l.atividades.find(funcao);
    if (it == l.atividades.end())
        it = l.atividades
                 .emplace(funcao,
                     value(c,
                         QStringLiteral("SELECT ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :CLI "
                                        "AND CODIGO = :F"),
                         { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("F"), funcao } }))
                 .first;
    return it->second;
}

// An empty result is cached too. processa asks again after a failed build, at no cost, to tell a
// sector and function without a group from a group without agents.
std::optional<int> grupoDe(zk::data::Connection& c, Leituras& l, int idCliente, int setor, int funcao, int anoBase)
{
    const std::pair<int, int> chave(setor, funcao);
    auto it = l.grupos.find(chave);
    if (it == l.grupos.end())
        it = l.grupos.emplace(chave, grupoFormatacao(c, idCliente, setor, funcao, anoBase)).first;
    return it->second;
}

// The group's agent rows with their equipment, as an event takes them.
const std::vector<Leituras::Agente>& agentesDe(zk::data::Connection& c, Leituras& l, int grupo)
{
    auto it = l.agentes.find(grupo);
    if (it != l.agentes.end())
        return it->second;
    // Filled locally and stored only at the end: if one of the queries throws, the cache keeps no
    // half-read group that a later employee would take as complete.
    std::vector<Leituras::Agente> agentes;
    // The inner select takes the lowest ID_CODIGO among the table 24 rows with the same code, so a
    // repeated code there does not multiply the agent rows. The LEFT JOIN keeps an agent whose
    // code is not in that table, with a null description. The order matters as well: the last
    // agent is the one whose code goes to the responsible rows.
    for (const QSqlRecord& a : rows(c,
             QStringLiteral(
                 "SELECT A.*, T.DESCRICAO AS DESC_TABELA24 FROM ESCOPO_TABELA24_AGE_NOC A LEFT JOIN "
                 "ES1_TABELA24_AGE_NOC_ATIV T ON T.ID_CODIGO = (SELECT FIRST 1 X.ID_CODIGO FROM "
                 "ES1_TABELA24_AGE_NOC_ATIV X WHERE X.COD_ESOCIAL = A.COD_ESOCIALTABELA24 ORDER BY X.ID_CODIGO) "
                 "WHERE A.ID_ESCOPO = :G ORDER BY A.ID_CODIGO"),
             { { QStringLiteral("G"), grupo } })) {
        const int idCodigo = inteiroDe(a, "ID_CODIGO");
        const QString codigo = textoDe(a, "COD_ESOCIALTABELA24");
        const QVariant epc = a.value(QStringLiteral("EPC_UTILIZA"));
        const QVariant epi = a.value(QStringLiteral("EPI_UTILIZA"));
        // Both flags come from the raw column values, before the defaults applied further down, so
        // a null counts as not used whatever code the event row receives for it.
        const bool usaEpc = usaProtecao(epc);
        const bool usaEpi = usaProtecao(epi);
        const QString epiTexto = textoDe(a, "EPI_UTILIZA");
        Leituras::Agente ag;
        ag.codigo = codigo;
        // The effectiveness columns follow the use flags: with EPC_UTILIZA "2" and EPC_EFICAZ "S"
        // the event gets "S", while with EPC_UTILIZA "1" it gets "N" even if the group still holds
        // "S". The concentration and the limit are passed on as read, so their nulls survive.
        ag.valores = {
            { QStringLiteral("ID_CODIGO"), idCodigo },
            { QStringLiteral("AGNOC_CODAGNOC"), codigo },
            { QStringLiteral("AGNOC_DSCAGNOC"), a.value(QStringLiteral("DESC_TABELA24")) },
            { QStringLiteral("AGNOC_TPAVAL"), textoOuNulo(textoDe(a, "TIPO_AVALIACAO")) },
            { QStringLiteral("AGNOC_INTCONC"), a.value(QStringLiteral("INTENSIDADE_CONCENTRACAO")) },
            { QStringLiteral("AGNOC_LIMTOL"), a.value(QStringLiteral("LIMITE_TOLERANCIA")) },
            { QStringLiteral("AGNOC_UNMED"), textoOuNulo(textoDe(a, "UNIDADE_MEDIDA")) },
            { QStringLiteral("AGNOC_TECMEDICAO"), textoOuNulo(textoDe(a, "TECNICA_UTILIZADA")) },
            { QStringLiteral("AGNOC_NRPROCJUD"), textoOuNulo(textoDe(a, "NRPROCJUD")) },
            { QStringLiteral("EPC_UTILIZA"), epc.isNull() ? QStringLiteral("1") : textoDe(a, "EPC_UTILIZA") },
            { QStringLiteral("EPC_EFICAZ"), seUsa(usaEpc, textoDe(a, "EPC_EFICAZ")) },
            { QStringLiteral("EPI_UTILIZA"),
                epiTexto == u"0" ? QStringLiteral("0")
                                 : (epiTexto == u"1" ? QStringLiteral("1") : QStringLiteral("2")) },
            { QStringLiteral("EPI_EFIC"), seUsa(usaEpi, textoDe(a, "EPI_EFICAZ")) },
        };
        // These six columns have the same name in the group and in the event, which lets one loop
        // copy them. Without EPI in use they all become "N", whatever the group holds.
        for (const char* col : { "EPICOMPL_MEDPROTECAO", "EPICOMPL_CONDFUNCTO", "EPICOMPL_USOININT",
                 "EPICOMPL_PRZVALID", "EPICOMPL_PERIODICTROCA", "EPICOMPL_HIGIENIZACAO" })
            ag.valores.insert(QString::fromLatin1(col), seUsa(usaEpi, textoDe(a, col)));
        // Equipment is tied to its agent by group and ID_CODIGO. The LEFT JOIN keeps a piece that
        // has no row in EPI, with a null description. EPI_EFIC is tested for null before the
        // conversion because an int cannot tell null from 0, and the two must reach the event as
        // different values.
        for (const QSqlRecord& e : rows(c,
                 QStringLiteral("SELECT E.ID_CODIGO, E.EPI_ID_EPI, E.EPI_DOCAVAL, E.EPI_EFIC, P.DESCRICAO FROM "
                                "ESCOPO_TABELA24_AGE_NOC_EPI E LEFT JOIN EPI P ON P.ID_EPI = E.EPI_ID_EPI "
                                "WHERE E.ID_ESCOPO = :G AND E.ID_CODIGO = :C ORDER BY E.EPI_ID_EPI"),
                 { { QStringLiteral("G"), grupo }, { QStringLiteral("C"), idCodigo } }))
            ag.epis.push_back({ { QStringLiteral("ID_CODIGO"), inteiroDe(e, "ID_CODIGO") },
                { QStringLiteral("ID_EPI"), inteiroDe(e, "EPI_ID_EPI") }, { QStringLiteral("AGNOC_CODAGNOC"), codigo },
                { QStringLiteral("EPI_DOCAVA"), textoOuNulo(textoDe(e, "EPI_DOCAVAL")) },
                { QStringLiteral("DESCRICAO"), textoOuNulo(textoDe(e, "DESCRICAO")) },
                { QStringLiteral("EPI_EFIC"),
                    e.value(QStringLiteral("EPI_EFIC")).isNull()
                        ? QVariant(QMetaType(QMetaType::QString))
                        : QVariant(QString::number(inteiroDe(e, "EPI_EFIC"))) } });
        agentes.push_back(std::move(ag));
    }
    // grupo was not in the map at the start of the function, so emplace inserts the list and the
    // returned reference is to the stored copy.
    return l.agentes.emplace(grupo, std::move(agentes)).first->second;
}

// The optional separates "not read yet" from "read and empty": a client without professionals is
// queried once, not once per employee. The client is not part of the cache, so one Leituras must
// not serve two clients.
const std::vector<QVariantMap>& responsaveisDe(zk::data::Connection& c, Leituras& l, int idCliente)
{
    if (!l.responsaveis) {
        std::vector<QVariantMap> lidos;
        QSet<int> vistos; // one row per professional, listed more than once or not
        // A professional can be linked to the client more than once and the join would then repeat
        // him. Ordering by name and then ID_MEDICO keeps the rows, and the keys they later get, in
        // a stable order.
        for (const QSqlRecord& m : rows(c,
                 QStringLiteral("SELECT M.ID_MEDICO, M.RESPREG_IDEOC, M.RESPREG_DSCOC, M.RESPREG_UFOC, "
                                "M.RESPREG_CPFRESP, M.RESPREG_NROC FROM PPRA_RESP_REG_AMB R JOIN MEDICO M ON "
                                "M.ID_MEDICO = R.ID_RESP WHERE R.ID_CLIENTE = :CLI ORDER BY M.NOME, M.ID_MEDICO"),
                 { { QStringLiteral("CLI"), idCliente } })) {
            const int id = inteiroDe(m, "ID_MEDICO");
            if (vistos.contains(id))
                continue;
            vistos.insert(id);
            const QString ideoc = textoDe(m, "RESPREG_IDEOC");
            lidos.push_back({ { QStringLiteral("ID_RESP"), id }, { QStringLiteral("RESPREG_IDEOC"), ideoc },
                { QStringLiteral("RESPREG_UFOC"), textoDe(m, "RESPREG_UFOC") },
                { QStringLiteral("RESPREG_CPFRESP"), textoDe(m, "RESPREG_CPFRESP") },
                { QStringLiteral("RESPREG_NROC"), textoDe(m, "RESPREG_NROC") },
                { QStringLiteral("RESPREG_DSCOC"), orgaoClasse(ideoc, textoDe(m, "RESPREG_DSCOC"), false) } });
        }
        l.responsaveis = std::move(lidos);
    }
    return *l.responsaveis;
}

// The first of `n` consecutive values of `gerador`, taken in one step (the
// values `n` calls of nextId would give on their own).
qint64 reservaChaves(zk::data::Connection& c, const QString& gerador, int n)
{
    // The generator name becomes part of the SQL text, since an identifier cannot be a bound
    // parameter; hence the check before it is used.
    zk::data::Sql::requireIdentifier(gerador);
    // GEN_ID advances the generator by N and returns the new value. Generators stand outside
    // transaction control, so a rollback does not give the values back and the keys may have gaps.
    // The CAST gives the parameter a type.
    const QVariant ultima
        = value(c, QStringLiteral("SELECT GEN_ID(%1, CAST(:N AS INTEGER)) FROM RDB$DATABASE").arg(gerador),
            { { QStringLiteral("N"), n } });
    if (!ultima.isValid())
        throw zk::DbError(QStringLiteral("Erro ao gerar o código."), gerador);
    // With the generator at 40 and n = 3, GEN_ID returns 43 and the result is 43 - 3 + 1 = 41, so
    // the caller owns 41, 42 and 43. n must be at least 1: with 0 the result would be a value
    // nobody reserved. Both callers rule out 0 first.
    return ultima.toLongLong() - n + 1;
}

// The agents, equipment and responsibles of one event (see
// LancaAgentesNocivos). `apagaAnteriores` false only for an event whose key
// no child row can hold.
bool lancaAgentes(zk::data::Connection& c, Leituras& l, int idCliente, int idEvento, int idSetor, int idFuncao,
    int anoBase, bool apagaAnteriores)
{
    // A refreshed event must not keep children of its earlier build. The deletion comes before the
    // group is looked up, so an event that turns out to have no group or no agents ends without
    // child rows instead of with outdated ones.
    if (apagaAnteriores) {
        const Params ev { { QStringLiteral("EV"), idEvento } };
        exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO = :EV"), ev);
        exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO = :EV"), ev);
        exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO = :EV"), ev);
    }
    // No group for this sector and function in the base year: the build reports false, as it does
    // further down for a group without agents.
    const auto g = grupoDe(c, l, idCliente, idSetor, idFuncao, anoBase);
    if (!g)
        return false;
    const std::vector<Leituras::Agente>& agentes = agentesDe(c, l, *g);
    for (const Leituras::Agente& a : agentes) {
        // Copied because the cached row serves other events too; writing the event key into the
        // original would leak it into the next employee's rows.
        QVariantMap v = a.valores;
        v.insert(QStringLiteral("ID_EVENTO"), idEvento);
        insere(c, QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"), std::move(v));
        for (const QVariantMap& epi : a.epis) {
            QVariantMap e = epi;
            e.insert(QStringLiteral("ID_EVENTO"), idEvento);
            insere(c, QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"), std::move(e));
        }
    }
    // Placed before the responsible rows, so an event without agents gets none of those either. It
    // also guarantees that agentes.back() below has an element.
    if (agentes.empty())
        return false;
    // Every agent rewrites the same responsible rows, so they end with the
    // last agent's code: written once, with that code.
    const std::vector<QVariantMap>& responsaveis = responsaveisDe(c, l, idCliente);
    // The result tells whether agents were written. A client without professionals still gives
    // true, and leaving here keeps a count of 0 away from reservaChaves.
    if (responsaveis.empty())
        return true;
    // One trip to the generator for the whole list instead of one per professional. The loop below
    // uses up exactly the reserved values: three professionals and a first key of 41 give 41, 42
    // and 43.
    qint64 chave = reservaChaves(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2240_RESP"), int(responsaveis.size()));
    for (const QVariantMap& m : responsaveis) {
        QVariantMap v = m;
        v.insert(QStringLiteral("ID_CODIGO"), chave++);
        v.insert(QStringLiteral("ID_EVENTO"), idEvento);
        v.insert(QStringLiteral("AGNOC_CODAGNOC"), agentes.back().codigo);
        insere(c, QStringLiteral("ES1_EVENTOS_S_2240_RESP"), std::move(v));
    }
    return true;
}

// The event's data columns from the employee, his sector and function and
// the client (the state columns as a new build leaves them).
QVariantMap valoresDoEvento(zk::data::Connection& c, Leituras& l, const Empregado& e, const QSqlRecord& cli,
    const QDate& referencia, int ambiente)
{
    // Both references point into Leituras and survive each other's look-up. An employee whose
    // sector or function has no row still gets an event, with null or empty values in those
    // columns.
    const std::optional<QSqlRecord>& setor = setorDe(c, l, e.idCliente, e.setor);
    const QVariant& atividades = atividadesDe(c, l, e.idCliente, e.funcao);
    const QVariant nuloInt(QMetaType(QMetaType::Int));
    // Starts from the employer's columns. Inserting a map into a QMap replaces values under equal
    // keys, so where a column appears in both, the value given below is the one that stays.
    QVariantMap v = camposEmpregador(cli, ambiente);
    // PRAZO and INIEXPRISCO_DTINICONDICAO both come from referencia, so the deadline follows the
    // start of the conditions. SITUACAO goes back to kAValidar on each build, which means a
    // refreshed event has to be validated again; atualizaDadosS2240 therefore passes the map
    // through semColunasDeEstado before it updates.
    v.insert({
        { QStringLiteral("PRAZO"), dataHora(prazo(referencia)) },
        { QStringLiteral("TIPO_EVENTO"), QStringLiteral("S-2240") },
        { QStringLiteral("CNPJ_CPF"), cli.value(QStringLiteral("CNPJ_CPF")) },
        { QStringLiteral("SITUACAO"), kAValidar },
        { QStringLiteral("ID_CLIENTE"), e.idCliente },
        { QStringLiteral("IDEEVENTO_INDRETIF"), QStringLiteral("1") },
        { QStringLiteral("ID_EMPREGADO"), e.codigo },
        { QStringLiteral("NOME_EMPREGADO"), e.nome },
        { QStringLiteral("IDEVINCULO_CPFTRAB"), e.cpf },
        { QStringLiteral("IDEVINCULO_MATRICULA"), e.matricula },
        { QStringLiteral("IDEVINCULO_CODCATEG"), e.categoria },
        { QStringLiteral("INIEXPRISCO_DTINICONDICAO"), dataHora(referencia) },
        { QStringLiteral("INFOAMB_LOCALAMB"), setor ? setor->value(QStringLiteral("LOCALAMB")) : nuloInt },
        { QStringLiteral("INFOAMB_DSCSETOR"), setor ? textoDe(*setor, "DESCRICAO") : QString() },
        { QStringLiteral("INFOAMB_TPINSC"), setor ? setor->value(QStringLiteral("TPINSC")) : nuloInt },
        { QStringLiteral("INFOAMB_NRINSC"), setor ? textoDe(*setor, "NRINSC") : QString() },
        { QStringLiteral("INFOATIV_DSCATIVDES"),
            atividades.isValid() ? atividades : QVariant(QMetaType(QMetaType::QString)) },
    });
    return v;
}

// What an initial run knows before its first employee: each employee's
// initial row as the employee's own look-up would find it (the one without
// sequence with the lowest key; the run adds the rows it writes), the keys
// reserved for the new rows, and whether a new row's key is free of child
// rows.
struct Lote {
    // The key and the two values emAndamento needs to decide whether the row may be rebuilt.
    struct Inicial {
        int idEvento = 0;
        QString situacao;
        QString status;
    };
    // Filled with emplace, which does not replace an existing entry, so the first row offered for
    // an employee is the one that counts.
    std::map<int, Inicial> iniciais; // by employee
    // Next reserved key to hand out. It moves on when a key is taken and does not go back if that
    // employee's build then fails, so a key is not used for two employees.
    qint64 proximaChave = 0;
    // Last reserved key, inclusive. The starting values 0 and -1 describe an empty range: 0 <= -1
    // is false, so processa falls back to nextId.
    qint64 ultimaChave = -1;
    // True only after the check over the whole reserved range. It lets processa skip three deletes
    // per new event.
    bool chavesSemFilhas = false;
};

// Builds or refreshes one employee's event in a Transaction of its own. True means the employee is
// settled, including when his event was left alone or ended without agents; false means an entry
// was added to r.falhas. lote is passed only by the initial run over all employees and replaces
// the queries for the initial row and the new key.
bool processa(zk::data::Connection& c, Leituras& l, const Empregado& e, const QSqlRecord& cli, const QString& tipo,
    int sequenciaCodigo, int sequenciaId, const QDate& referencia, const ContextoS2240& ctx, ResultadoS2240& r,
    Lote* lote = nullptr)
{
    try {
        zk::data::Transaction t(c);
        // Set in each branch below that does not return, so it can be dereferenced from
        // valoresDoEvento on.
        std::optional<int> idEvento;
        // Also the marker for insert or update: empty means the row already exists. A branch that
        // creates a row must therefore put at least ID_EVENTO here.
        QVariantMap novo; // the columns only a new row takes
        bool semFilhas = false;
        const Params chave { { QStringLiteral("CLI"), e.idCliente }, { QStringLiteral("EMP"), e.codigo } };
        if (tipo == kInicial) {
            std::optional<Lote::Inicial> ev;
            if (lote) {
                // The run has already read the initial rows, so absence from the map means the
                // employee has none and no query is needed.
                const auto it = lote->iniciais.find(e.codigo);
                if (it != lote->iniciais.end())
                    ev = it->second;
            } else {
                // The employee's initial row decides: the one without sequence
                // with the lowest key, whatever order the database returns.
                const auto rs = rows(c,
                    QStringLiteral(
                        "SELECT FIRST 1 ID_EVENTO, SITUACAO, MENSAGERIA_STATUS_EVENTO FROM ES1_EVENTOS_S_2240 "
                        "WHERE ID_CLIENTE = :CLI AND ID_EMPREGADO = :EMP AND SEQUENCIA_CODIGO IS NULL "
                        "ORDER BY ID_EVENTO"),
                    chave);
                if (!rs.empty())
                    ev = Lote::Inicial { inteiroDe(rs.front(), "ID_EVENTO"), textoDe(rs.front(), "SITUACAO"),
                        textoDe(rs.front(), "MENSAGERIA_STATUS_EVENTO") };
            }
            if (ev) {
                // Already under way or done: nothing is rewritten, and the employee counts neither
                // as a failure nor as lacking agents.
                if (emAndamento(ev->situacao, ev->status)) {
                    t.commit();
                    return true;
                }
                idEvento = ev->idEvento;
            } else if (lote && lote->proximaChave <= lote->ultimaChave) {
                // Takes the next key of the reserved range. With 101 to 103 reserved, three new
                // employees get 101, 102 and 103, and a further one would go to nextId with the
                // usual deletion of children.
                idEvento = int(lote->proximaChave++);
                semFilhas = lote->chavesSemFilhas;
            } else
                idEvento = int(nextId(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
            // Only the key is added. SEQUENCIA_CODIGO is left out on purpose of the look-ups,
            // which recognise an initial row by that column being null.
            if (!ev)
                novo.insert(QStringLiteral("ID_EVENTO"), *idEvento);
        } else {
            // For a sequence the row is found by its code, and an existing one is refreshed
            // without the emAndamento test. ProcessaAtualizacoes avoids that case by choosing only
            // employees who have no event for the sequence yet.
            const auto ev = rows(c,
                QStringLiteral("SELECT FIRST 1 ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND "
                               "ID_EMPREGADO = :EMP AND SEQUENCIA_CODIGO = :SEQ ORDER BY ID_EVENTO"),
                { { QStringLiteral("CLI"), e.idCliente }, { QStringLiteral("EMP"), e.codigo },
                    { QStringLiteral("SEQ"), sequenciaCodigo } });
            if (!ev.empty())
                idEvento = inteiroDe(ev.front(), "ID_EVENTO");
            else {
                // Description and date are read from the sequence by sequenciaId, while the event
                // row stores sequenciaCodigo. ProcessaAtualizacoes passes the same number for
                // both. If the sequence is not found, the event is still created, with a null
                // description and an empty date.
                const auto seq
                    = rows(c, QStringLiteral("SELECT DESC_SEQUENCIA, DATA FROM SEQUENCIA_2240 WHERE ID_CODIGO = :ID"),
                        { { QStringLiteral("ID"), sequenciaId } });
                idEvento = int(nextId(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
                // Sector and function are recorded with the new row only. A later refresh updates
                // the INFOAMB columns from the employee's current sector but leaves these at what
                // they were when the row was created.
                novo = { { QStringLiteral("ID_EVENTO"), *idEvento },
                    { QStringLiteral("SEQUENCIA_CODIGO"), sequenciaCodigo },
                    { QStringLiteral("SEQUENCIA_DESCRICAO"),
                        seq.empty() ? QVariant(QMetaType(QMetaType::QString))
                                    : QVariant(textoDe(seq.front(), "DESC_SEQUENCIA")) },
                    { QStringLiteral("SEQUENCIA_ID_SETOR"), e.setor },
                    { QStringLiteral("SEQUENCIA_ID_FUNCAO"), e.funcao },
                    { QStringLiteral("SEQUENCIA_DATA"),
                        seq.empty() ? dataHora(QDate()) : dataHora(dataDe(seq.front(), "DATA")) } };
            }
        }
        // A new row is written whole, an existing one refreshed.
        QVariantMap valores = valoresDoEvento(c, l, e, cli, referencia, ctx.ambiente);
        if (novo.isEmpty())
            atualiza(c, kEventos, { { QStringLiteral("ID_EVENTO"), *idEvento } }, std::move(valores));
        else {
            valores.insert(novo);
            insere(c, kEventos, std::move(valores));
        }
        // Without agents the event row is kept and committed all the same; the employee is only
        // reported. For an initial event he also goes into semAgentes, where the cached group
        // decides the reason: a group without agents, or no group at all in the base year.
        if (!lancaAgentes(c, l, e.idCliente, *idEvento, e.setor, e.funcao, ctx.anoBase, !semFilhas)) {
            r.ExistemEmpregadosSemEventos = true;
            if (tipo == kInicial)
                r.semAgentes.push_back({ e.idCliente, e.codigo, e.nome, e.setor,
                    descricaoSetor(c, e.idCliente, e.setor), e.funcao, descricaoFuncao(c, e.idCliente, e.funcao),
                    grupoDe(c, l, e.idCliente, e.setor, e.funcao, ctx.anoBase)
                        ? QStringLiteral("O grupo de formatação do setor/função não tem agente nocivo lançado nem a "
                                         "justificativa de sua inexistência (código 09.01.001).")
                        : QStringLiteral("O setor/função não está formatado no PCMSO do ano base %1.")
                              .arg(ctx.anoBase) });
        }
        // Committed before lote is touched, so the map receives only rows whose build went
        // through. The new entry makes a second pass over the same employee find this event
        // instead of creating another.
        t.commit();
        if (lote && tipo == kInicial && !novo.isEmpty())
            lote->iniciais.emplace(e.codigo, Lote::Inicial { *idEvento, kAValidar, QString() });
        return true;
    } catch (const zk::AbortoSilencioso&) {
        // Comes first because handlers are tried in order: the abort must reach the caller and not
        // end up as one more failed employee.
        throw;
    } catch (const zk::Error& ex) {
        // The exception ends here as an entry in r.falhas, with t left uncommitted, so that the
        // run can go on to the next employee.
        r.falhas.push_back({ e.codigo, e.nome, ex.message(), ex.detail() });
        return false;
    } catch (const std::exception& ex) {
        r.falhas.push_back({ e.codigo, e.nome, QString::fromLocal8Bit(ex.what()), {} });
        return false;
    }
}

// The start of the conditions of an initial run from the exam date of the
// employee's latest occupational record (null or invalid when none).
QDate referenciaDe(const QVariant& ultima, const QDate& admissao, const ContextoS2240& ctx)
{
    // The panel's date wins, then the last exam, then the start of the client's obligations; the
    // result is then raised to the admission date. An exam on 10 March with admission on 2 May
    // gives 2 May, while an exam on 20 June stays. An invalid date is replaced by the admission,
    // and if that is invalid too, the result is invalid.
    QDate d;
    if (ctx.dataPainel)
        d = *ctx.dataPainel;
    else
        d = ultima.isValid() && !ultima.isNull() ? ultima.toDateTime().date() : ctx.inicioObrigacoes;
    if (admissao.isValid() && (!d.isValid() || d < admissao))
        d = admissao;
    return d;
}

QDate referenciaDoTipo(
    zk::data::Connection& c, const Empregado& e, const QString& tipo, const QDate& data, const ContextoS2240& ctx)
{
    // If the exam was already read or the panel fixes the date, no query is needed. A null inside
    // ultimoExame means "read, none found" and goes to referenciaDe as it is; only an unset one
    // leads to the query in referenciaInicial.
    if (tipo == kInicial)
        return e.ultimoExame || ctx.dataPainel ? referenciaDe(e.ultimoExame.value_or(QVariant()), e.admissao, ctx)
                                               : referenciaInicial(c, e.idCliente, e.codigo, e.admissao, ctx);
    // The only type that uses the data argument, so callers with other types can pass an empty
    // QDate.
    if (tipo == kMudancaRiscos)
        return data;
    // Sequences of other types use neither the exam nor the admission date.
    return ctx.dataPainel ? *ctx.dataPainel : ctx.inicioObrigacoes;
}
} // namespace

ContextoS2240 contextoDoCliente(zk::data::Connection& c, int idCliente, int ambiente)
{
    // dataPainel is not set here; a caller that has a date from the panel adds it to the result.
    // Leaving it unset makes initial events take their date from the exams.
    ContextoS2240 ctx;
    ctx.ambiente = ambiente;
    const QVector<AnosBase::AnoBase> anos = AnosBase::anosBase(c, idCliente);
    // 0 stands for a client without any base year; LancaEventosS2240 tests for it to give its
    // notice.
    ctx.anoBase = anos.isEmpty() ? 0 : anos.last().anoBase;
    ctx.inicioObrigacoes = ClienteSelecionado::le(c, idCliente).inicioeSocial;
    return ctx;
}

// Brings into each group of the base year the agents of its risks that have an associated eSocial
// code, so that agentesDe finds them when the events are built. It must therefore run before the
// generation. False means at least one agent failed; those imported before or after it stay.
bool importaRiscosAssociados(zk::data::Connection& c, int idCliente, int anoBase, const zk::Progresso& progresso)
{
    bool ok = true;
    const auto grupos = rows(c,
        QStringLiteral(
            "SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :CLI AND ANO_BASE = :A ORDER BY ID_ESCOPO"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("A"), anoBase } });
    progresso.mostra(QStringLiteral("Importando riscos..."));
    const int total = int(grupos.size());
    for (int i = 0; i < total; ++i) {
        const int escopo = inteiroDe(grupos[size_t(i)], "ID_ESCOPO");
        // Agents without a code, or with one that does not occur in the table 24 rows, are passed
        // over silently. EXISTS is used instead of a join so that a code listed twice does not
        // return the agent twice.
        for (const QSqlRecord& a : rows(c,
                 QStringLiteral(
                     "SELECT A.ID_AGENTE, A.CODIGO_ESOCIAL_NOCIVO_ASSOCIADO FROM ESCOPO_RISCOS_AGENTES R "
                     "JOIN AGENTE A ON A.ID_EMPRESA = 1 AND A.ID_AGENTE = R.ID_AGENTE WHERE R.ID_ESCOPO = :G "
                     "AND TRIM(COALESCE(A.CODIGO_ESOCIAL_NOCIVO_ASSOCIADO, '')) <> '' AND EXISTS (SELECT 1 "
                     "FROM ES1_TABELA24_AGE_NOC_ATIV T WHERE T.COD_ESOCIAL = A.CODIGO_ESOCIAL_NOCIVO_ASSOCIADO) "
                     "ORDER BY A.ID_AGENTE"),
                 { { QStringLiteral("G"), escopo } })) {
            const int agente = inteiroDe(a, "ID_AGENTE");
            const QString codigo = textoDe(a, "CODIGO_ESOCIAL_NOCIVO_ASSOCIADO");
            try {
                // One transaction per agent, so an error undoes that agent alone and the loop
                // continues with the next.
                zk::data::Transaction t(c);
                const Params doGrupo { { QStringLiteral("G"), escopo }, { QStringLiteral("COD"), codigo },
                    { QStringLiteral("AG"), agente } };
                // An agent already present in the group with this code is skipped, which makes the
                // import repeatable: after a partial failure, a new run adds only what is still
                // missing.
                if (!value(c,
                        QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :G AND "
                                       "COD_ESOCIALTABELA24 = :COD AND ID_FATOR_RISCO_TAB_25 = :AG"),
                        doGrupo)
                         .isValid()) {
                    // A group cannot state the absence of risk and have an agent too, so the
                    // absence row is reused. With one such row and two agents to import, the first
                    // agent takes over the row and the second, finding none left, gets a new one.
                    const auto ausencia = rows(c,
                        QStringLiteral("SELECT FIRST 1 ID_CODIGO, EPI_UTILIZA FROM ESCOPO_TABELA24_AGE_NOC WHERE "
                                       "ID_ESCOPO = :G AND COD_ESOCIALTABELA24 = :AUS ORDER BY ID_CODIGO"),
                        { { QStringLiteral("G"), escopo }, { QStringLiteral("AUS"), kAusencia } });
                    // epiUtiliza stays empty for a new row, so EPI_EFICAZ becomes "N" there; only
                    // a taken-over row with EPI_UTILIZA "2" gives "S".
                    int id = 0;
                    QString epiUtiliza;
                    if (!ausencia.empty()) {
                        id = inteiroDe(ausencia.front(), "ID_CODIGO");
                        epiUtiliza = textoDe(ausencia.front(), "EPI_UTILIZA");
                    } else {
                        // Inserts just the key and the group; the update below completes the row,
                        // so both cases share one set of values. The two statements belong
                        // together in t, as a row without code would otherwise remain.
                        id = int(nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
                        insere(c, QStringLiteral("ESCOPO_TABELA24_AGE_NOC"),
                            { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_ESCOPO"), escopo } });
                    }
                    // The row taken over carries the imported agent's code,
                    // not the absence of risk any more.
                    atualiza(c, QStringLiteral("ESCOPO_TABELA24_AGE_NOC"), { { QStringLiteral("ID_CODIGO"), id } },
                        { { QStringLiteral("COD_ESOCIALTABELA24"), codigo },
                            { QStringLiteral("ID_FATOR_RISCO_TAB_25"), agente },
                            { QStringLiteral("EPI_EFICAZ"),
                                epiUtiliza == u"2" ? QStringLiteral("S") : QStringLiteral("N") } });
                }
                t.commit();
            } catch (const zk::Error&) {
                ok = false;
            }
        }
        // Integer percentage: three groups give 33, 66 and 100. total cannot be 0 inside the loop.
        progresso.avanca((i + 1) * 100 / total);
    }
    progresso.termina();
    return ok;
}

// Entry for a single event that already exists. It starts with an empty Leituras, so it reads
// current data, and asks for the deletion of the old children. It opens no transaction, so the
// deletes and inserts run in whatever the caller has open.
bool LancaAgentesNocivos(zk::data::Connection& c, int idCliente, int idEvento, int idSetor, int idFuncao, int anoBase)
{
    Leituras l;
    return lancaAgentes(c, l, idCliente, idEvento, idSetor, idFuncao, anoBase, true);
}

// Rebuilds an existing event from the employee's current data for a rectification. All the errors
// below are thrown before the commit, so the event is either updated together with its children or
// left as it was.
void atualizaDadosS2240(zk::data::Connection& c, int idCliente, int idEvento, int anoBase)
{
    zk::data::Transaction t(c);
    const auto ev = rows(c,
        QStringLiteral("SELECT ID_EMPREGADO, INIEXPRISCO_DTINICONDICAO FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = "
                       ":CLI AND ID_EVENTO = :EV"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EV"), idEvento } });
    if (ev.empty())
        throw zk::Error(QStringLiteral("O evento S-2240 %1 não existe mais.").arg(idEvento));
    const auto e = leEmpregado(c, idCliente, inteiroDe(ev.front(), "ID_EMPREGADO"));
    const auto cli = clienteESocial(c, idCliente);
    if (!e || !cli)
        throw zk::Error(QStringLiteral("O empregado do evento S-2240 %1 não existe mais.").arg(idEvento));
    // The start of the conditions is the event's own: the rectification
    // corrects that event, it does not open another period.
    Leituras l;
    QVariantMap v = valoresDoEvento(c, l, *e, *cli, dataDe(ev.front(), "INIEXPRISCO_DTINICONDICAO"), 2);
    // Must run between building the map and the update, because valoresDoEvento fills the columns
    // as for a new event, SITUACAO included.
    semColunasDeEstado(v);
    atualiza(c, kEventos, { { QStringLiteral("ID_EVENTO"), idEvento } }, v);
    // Stricter than processa, which keeps an event without agents and reports it. Here the old
    // children are already deleted at this point, and the exception prevents that deletion from
    // being committed.
    if (!lancaAgentes(c, l, idCliente, idEvento, e->setor, e->funcao, anoBase, true))
        throw zk::Error(QStringLiteral("O setor/função de %1 não tem agente nocivo lançado no PCMSO do ano base %2: "
                                       "a retificação do S-2240 não pode ser montada.")
                            .arg(e->nome)
                            .arg(anoBase));
    t.commit();
}

// For callers that have an employee but no exam date at hand. With a date from the panel the exam
// would not be used, so the query is skipped; the admission date still applies as the lower limit.
QDate referenciaInicial(
    zk::data::Connection& c, int idCliente, int idEmpregado, const QDate& admissao, const ContextoS2240& ctx)
{
    if (ctx.dataPainel)
        return referenciaDe(QVariant(), admissao, ctx);
    const QVariant ultima = value(c,
        QStringLiteral("SELECT FIRST 1 X.DATA_EXAME FROM FICHA_MEDICA X WHERE X.ID_CLIENTE = :CLI AND "
                       "X.ID_EMPREGADO = :EMP AND ")
            + kUltimoExameOcupacional,
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado } });
    return referenciaDe(ultima, admissao, ctx);
}

// Builds one employee's event outside a run, with its own cache and without Lote. A false result
// does not imply an entry in r.falhas: a missing client or employee, or an error while reading
// them, returns false with nothing recorded.
bool Processa_S2240(zk::data::Connection& c, int idCliente, int idEmpregado, const QString& tipo, int sequenciaCodigo,
    int sequenciaId, const QDate& data, const ContextoS2240& ctx, ResultadoS2240& r)
{
    try {
        const auto cli = clienteESocial(c, idCliente);
        const auto e = leEmpregado(c, idCliente, idEmpregado);
        if (!cli || !e)
            return false;
        Leituras l;
        return processa(
            c, l, *e, *cli, tipo, sequenciaCodigo, sequenciaId, referenciaDoTipo(c, *e, tipo, data, ctx), ctx, r);
    } catch (const zk::Error&) {
        return false;
    }
}

// For the initial type it goes over all employees without dismissal and ignores idEmpregado; for
// any other type it builds the event of that one employee. In the initial case true means the run
// reached its end, not that each employee succeeded: that is told by r.ok and r.falhas.
bool Gera_Evento_S2240(zk::data::Connection& c, int idCliente, const QString& tipo, int sequenciaCodigo,
    int sequenciaId, const QDate& data, const ContextoS2240& ctx, ResultadoS2240& r, int idEmpregado,
    const zk::Progresso& progresso)
{
    // Only this flag is reset. The lists in r keep what the caller already put there.
    r.ExistemEmpregadosSemEventos = false;
    // Runs before t is opened, so a rollback of t does not cover it, and before the initial rows
    // are read, so Lote is filled from the table as this call leaves it.
    if (tipo == kInicial)
        limpaEventosAbertos(c, kEventos, idCliente);
    try {
        zk::data::Transaction t(c);
        const auto cli = clienteESocial(c, idCliente);
        if (!cli)
            throw zk::Error(QStringLiteral("Cliente inexistente."));
        // A single event: a missing employee or a failed build leaves without commit. For a
        // missing employee nothing is added to r.falhas, and ProcessaAtualizacoes supplies an
        // entry of its own in that case.
        if (tipo != kInicial) {
            const auto e = leEmpregado(c, idCliente, idEmpregado);
            Leituras l;
            if (!e
                || !processa(c, l, *e, *cli, tipo, sequenciaCodigo, sequenciaId,
                    referenciaDoTipo(c, *e, tipo, data, ctx), ctx, r))
                return false; // rolled back
            t.commit();
            return true;
        }
        // The employees, with the date of each one's latest occupational
        // record when the start of the conditions comes from it.
        std::vector<Empregado> empregados;
        // Reads each employee's last exam within the main query, which saves one query per
        // employee. It shares its condition and order with referenciaInicial through
        // kUltimoExameOcupacional, so both ways give the same date.
        const QString ultimoExame = ctx.dataPainel
            ? QString()
            : QStringLiteral(", (SELECT FIRST 1 X.DATA_EXAME FROM FICHA_MEDICA X WHERE X.ID_CLIENTE = E.ID_CLIENTE "
                             "AND X.ID_EMPREGADO = E.CODIGO AND ")
                + kUltimoExameOcupacional + QStringLiteral(") AS ULTIMO_EXAME");
        for (const QSqlRecord& x : rows(c,
                 QStringLiteral("SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.CPF, E.MATRICULA_NO_EMPREGADOR, "
                                "E.CATEGORIA_TRABALHADOR, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.DATA_ADMISSAO")
                     + ultimoExame
                     + QStringLiteral(" FROM EMPREGADO E WHERE E.ID_CLIENTE = :CLI AND E.DEMITIDO IS NULL "
                                      "ORDER BY E.NOME, E.CODIGO"),
                 { { QStringLiteral("CLI"), idCliente } })) {
            empregados.push_back(empregadoDe(x));
            // Set even when the column is null: that tells referenciaDoTipo that the exam was
            // looked for and does not need a query.
            if (!ctx.dataPainel)
                empregados.back().ultimoExame = x.value(QStringLiteral("ULTIMO_EXAME"));
        }
        // Each employee's initial row, as his own look-up would find it.
        Lote lote;
        // Ordered by key and stored with emplace, so the lowest key wins: with rows 12 and 30 for
        // one employee, 12 stays. This has to match the SELECT FIRST 1 in processa, or the batch
        // and the single build would refresh different rows.
        for (const QSqlRecord& x : rows(c,
                 QStringLiteral("SELECT ID_EMPREGADO, ID_EVENTO, SITUACAO, MENSAGERIA_STATUS_EVENTO FROM "
                                "ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND SEQUENCIA_CODIGO IS NULL "
                                "ORDER BY ID_EVENTO"),
                 { { QStringLiteral("CLI"), idCliente } }))
            lote.iniciais.emplace(inteiroDe(x, "ID_EMPREGADO"),
                Lote::Inicial {
                    inteiroDe(x, "ID_EVENTO"), textoDe(x, "SITUACAO"), textoDe(x, "MENSAGERIA_STATUS_EVENTO") });
        // The keys of the new rows in one step. The generator hands each
        // value out once and every child row carries the key of an event
        // the generator gave, so no child row can hold one of these: checked
        // all the same (a row written by other means), and when one does,
        // the new rows' children are deleted as a refreshed row's are.
        const int novos = int(std::count_if(empregados.cbegin(), empregados.cend(),
            [&](const Empregado& e) { return !lote.iniciais.count(e.codigo); }));
        // With no new employee the range keeps its empty defaults and the generator is not
        // touched.
        if (novos > 0) {
            lote.proximaChave = reservaChaves(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2240"), novos);
            // Inclusive end: a first key of 101 and three new employees give 103.
            lote.ultimaChave = lote.proximaChave + novos - 1;
            lote.chavesSemFilhas = true;
            // The same three tables that lancaAgentes clears. A further child table has to be
            // added in both places, otherwise its old rows would go unnoticed here.
            for (const char* filha :
                { "ES1_EVENTOS_S_2240_AGE_NOC", "ES1_EVENTOS_S_2240_AGENOCEPI", "ES1_EVENTOS_S_2240_RESP" })
                if (value(c,
                        QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE ID_EVENTO BETWEEN :A AND :B")
                            .arg(QLatin1String(filha)),
                        { { QStringLiteral("A"), lote.proximaChave }, { QStringLiteral("B"), lote.ultimaChave } })
                        .isValid())
                    lote.chavesSemFilhas = false;
        }
        // One cache for the whole loop: employees who share a sector, function or group do not
        // repeat its queries.
        Leituras l;
        progresso.mostra(QStringLiteral("Lançando registros no S-2240..."));
        const int total = int(empregados.size());
        for (int i = 0; i < total; ++i) {
            const Empregado& e = empregados[size_t(i)];
            // A failed employee marks the result and the loop goes on, so the others still get
            // their events at the final commit.
            if (!processa(
                    c, l, e, *cli, tipo, sequenciaCodigo, 0, referenciaDoTipo(c, e, tipo, data, ctx), ctx, r, &lote))
                r.ok = false;
            progresso.avanca((i + 1) * 100 / total);
        }
        progresso.termina();
        t.commit();
        return true;
    } catch (const zk::AbortoSilencioso&) {
        throw;
    } catch (const zk::Error& e) {
        progresso.termina();
        r.causa = e.fullText();
        return false;
    } catch (const std::exception& e) {
        progresso.termina();
        r.causa = QString::fromLocal8Bit(e.what());
        return false;
    }
}

// Builds the events of the client's latest sequence for the employees listed in it and returns
// those that failed. Earlier sequences are not revisited, even if some employee has no event for
// them.
QVector<EmpregadoComFalha> ProcessaAtualizacoes(
    zk::data::Connection& c, int idCliente, const ContextoS2240& ctx, const zk::Progresso& progresso)
{
    QVector<EmpregadoComFalha> falhas;
    // Risk-change sequences are left out. As the order is by date and then key, the last row is
    // the latest sequence, and on equal dates the one with the highest key.
    const auto seqs = rows(c,
        QStringLiteral("SELECT ID_CODIGO, DESC_SEQUENCIA FROM SEQUENCIA_2240 WHERE ID_CLIENTE = :CLI AND "
                       "DESC_SEQUENCIA <> :MUD ORDER BY DATA, ID_CODIGO"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("MUD"), kMudancaRiscos } });
    if (seqs.empty())
        return falhas;
    const int seq = inteiroDe(seqs.back(), "ID_CODIGO");
    const QString descricaoSeq = textoDe(seqs.back(), "DESC_SEQUENCIA");
    progresso.mostra(QStringLiteral("Gerado atualizações..."));
    // An employee qualifies when he is not dismissed, has an authorised initial event, is listed
    // in the sequence and has no event for it yet. The last condition makes a repeated run pass
    // over those already built.
    const auto empregados = rows(c,
        QStringLiteral("SELECT E.CODIGO, E.NOME FROM EMPREGADO E WHERE E.ID_CLIENTE = :CLI AND E.DEMITIDO IS NULL "
                       "AND EXISTS (SELECT 1 FROM ES1_EVENTOS_S_2240 V WHERE V.ID_CLIENTE = E.ID_CLIENTE AND "
                       "V.ID_EMPREGADO = E.CODIGO AND V.MENSAGERIA_STATUS_EVENTO = :AUT AND "
                       "(V.SEQUENCIA_DESCRICAO IS NULL OR V.SEQUENCIA_DESCRICAO = :INI)) "
                       "AND EXISTS (SELECT 1 FROM SEQUENCIA_2240_EMPREGADOS S WHERE S.ID_CODIGO = :SEQ AND "
                       "S.ID_EMPREGADO = E.CODIGO) "
                       "AND NOT EXISTS (SELECT 1 FROM ES1_EVENTOS_S_2240 V WHERE V.ID_CLIENTE = E.ID_CLIENTE AND "
                       "V.ID_EMPREGADO = E.CODIGO AND V.SEQUENCIA_CODIGO = :SEQ) ORDER BY E.NOME, E.CODIGO"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("AUT"), kAutorizado },
            { QStringLiteral("INI"), kInicial }, { QStringLiteral("SEQ"), seq } });
    const int total = int(empregados.size());
    for (int i = 0; i < total; ++i) {
        // A fresh result per employee, so that the test on r.falhas below speaks of this employee
        // only. Each call also commits on its own, which keeps the events already built when a
        // later one fails.
        ResultadoS2240 r;
        const QSqlRecord& e = empregados[size_t(i)];
        // The empty QDate is not read, since the query excluded the one type that uses it. If the
        // call fails without naming a failure, an entry is made here with r.causa as the detail,
        // so the employee does not vanish from the report.
        if (!Gera_Evento_S2240(c, idCliente, descricaoSeq, seq, seq, QDate(), ctx, r, inteiroDe(e, "CODIGO"))
            && r.falhas.isEmpty())
            r.falhas.push_back({ inteiroDe(e, "CODIGO"), textoDe(e, "NOME"),
                QStringLiteral("O evento da atualização %1 não pôde ser gerado.").arg(descricaoSeq), r.causa });
        falhas += r.falhas;
        progresso.avanca((i + 1) * 100 / total);
    }
    progresso.termina();
    return falhas;
}

// Runs the whole generation and turns its outcome into notices. tipo only influences the notices
// here: the generation is called with kInicial, followed by the pending updates.
ResultadoS2240 LancaEventosS2240(zk::data::Connection& c, int idCliente, const QString& tipo, const ContextoS2240& ctx,
    const zk::Progresso& progresso)
{
    ResultadoS2240 r;
    // Stops before any event is built, because events made from half-imported groups would lack
    // agents. What was imported stays, and the next attempt continues from there.
    if (!importaRiscosAssociados(c, idCliente, ctx.anoBase, progresso)) {
        r.avisos.push_back(
            { true, QStringLiteral("Importação dos riscos associados gerou erro. Tente novamente !!!") });
        r.ok = false;
        return r;
    }
    // Only a notice: the generation goes on, and the employees concerned are reported through
    // semAgentes.
    if (ctx.anoBase == 0 && tipo == kInicial)
        r.avisos.push_back({ true, QStringLiteral("Não existe formatação do PCMSO") });
    if (Gera_Evento_S2240(c, idCliente, kInicial, 0, 0, QDate(), ctx, r, 0, progresso)) {
        // Follows the initial run, which has committed by now. Its failures join those of the
        // initial run, and a single one is enough to withhold the success notice.
        r.falhas += ProcessaAtualizacoes(c, idCliente, ctx, progresso);
        if (!r.falhas.isEmpty())
            r.ok = false;
        else
            r.avisos.push_back({ false, QStringLiteral("Geração do evento S-2240 efetuada com sucesso !!!") });
    } else {
        r.ok = false;
        r.avisos.push_back({ true, QStringLiteral("Geração do evento S-2240 gerou erro !!!") });
    }
    // The flag comes from the initial run, which lets an event be created without agents. That
    // does not change r.ok: success and this notice can appear together.
    if (r.ExistemEmpregadosSemEventos && tipo == kInicial) {
        const QChar cr(u'\r');
        r.avisos.push_back({ true,
            QStringLiteral("Existem empregados, cujo evento S-2240 não pôde ser gerado") + cr
                + QStringLiteral("por não haver agente nocivo lançado ou justificativa de sua") + cr
                + QStringLiteral("inexistencia lançada (Código 09.01.001 \"Ausencia de risco\",") + cr
                + QStringLiteral("com base no seu setor e função.") });
        // The list was filled in the order of the database's sorting; it is sorted again with the
        // application's own text comparison for display.
        std::sort(r.semAgentes.begin(), r.semAgentes.end(),
            [](const EmpregadoSemAgente& a, const EmpregadoSemAgente& b) { return Geral::MenorTexto(a.nome, b.nome); });
    } else
        r.semAgentes.clear();
    return r;
}

} // namespace eSocial
