/*
 * Reads and rewrites the harmful-agent rows of a formatting group and their equipment rows,
 * straight on the connection handed in and with no state kept between calls. linhasDoGrupo gives
 * the normalised rows that both the launched list and the include rules work from. The helpers
 * insere and apaga commit nothing themselves, so each public writer opens a Transaction around
 * them and commits last. incluiNocivo settles the absence code first, then parts into ordinary,
 * picker and association codes. trocaRiscoNocivo goes by its own path, applying one replacement to
 * the groups that gruposDoAno returns.
 */
#include "pcmso/NocivosGrupo.h"

#include "catalogues/AssociacaoNocivos.h"
#include "core/Progresso.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

namespace NocivosGrupo {

namespace Sql = zk::data::Sql;
namespace P = RegistryPesquisa;
using AssociacaoNocivos::kAusencia;

namespace {

// The evaluation of a row, which a replacement carries over.
const QStringList& colunasAvaliacao()
{
    // trocaRiscoNocivo builds its SELECT, its INSERT and its bound values from this one list, so a
    // column added here is carried over everywhere. The names go into the SQL as they stand and
    // also serve as parameter names.
    static const QStringList c = { QStringLiteral("TIPO_AVALIACAO"), QStringLiteral("INTENSIDADE_CONCENTRACAO"),
        QStringLiteral("LIMITE_TOLERANCIA"), QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("TECNICA_UTILIZADA"),
        QStringLiteral("EPC_UTILIZA"), QStringLiteral("EPC_EFICAZ"), QStringLiteral("EPI_UTILIZA"),
        QStringLiteral("EPI_MEDIDAS_PROTECAO_COLETIVA"), QStringLiteral("EPI_OBS_COND_FUNC_USO_INITERRUP"),
        QStringLiteral("EPI_FOI_OBSERVADO_O_PRAZO_VALID"), QStringLiteral("EPI_EPC_FOI_OBS_A_PERIOD_TROCA"),
        QStringLiteral("EPI_EPC_FOI_OBS_A_HIGIENIZA"), QStringLiteral("EPICOMPL_MEDPROTECAO"),
        QStringLiteral("EPICOMPL_CONDFUNCTO"), QStringLiteral("EPICOMPL_USOININT"), QStringLiteral("EPICOMPL_PRZVALID"),
        QStringLiteral("EPICOMPL_PERIODICTROCA"), QStringLiteral("EPICOMPL_HIGIENIZACAO"), QStringLiteral("EPI_EFICAZ"),
        QStringLiteral("NRPROCJUD") };
    return c;
}

// A stored row as the rules compare it: the code trimmed, and a null or non-positive agent turned
// into 0.
struct Linha {
    int idCodigo;
    QString codigo;
    int idAgente; // 0 none
};

// Ordered by ID_CODIGO, so where rows repeat, lancados and incluiNocivo keep the one with the
// lowest id.
std::vector<Linha> linhasDoGrupo(zk::data::Connection& c, int idEscopo)
{
    std::vector<Linha> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, COD_ESOCIALTABELA24, ID_FATOR_RISCO_TAB_25 FROM ESCOPO_TABELA24_AGE_NOC "
                            "WHERE ID_ESCOPO = :E ORDER BY ID_CODIGO"),
             { { QStringLiteral("E"), idEscopo } })) {
        const int a = r.value(2).toInt();
        l.push_back({ r.value(0).toInt(), r.value(1).toString().trimmed(), a > 0 ? a : 0 });
    }
    return l;
}

// Every agent linked to the code, of any own company, in the order read.
QList<int> agentesLigados(zk::data::Connection& c, const QString& codigo)
{
    // Agent ids can repeat across companies and each is kept once, at its first place: rows
    // (company 1, agent 7), (1, 9), (2, 7) give 7, 9. The order matters because incluiNocivo takes
    // the first one for an ordinary code.
    QList<int> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_AGENTE FROM AGENTE WHERE CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = :C "
                            "ORDER BY ID_EMPRESA, ID_AGENTE"),
             { { QStringLiteral("C"), codigo } }))
        if (!l.contains(r.value(0).toInt()))
            l << r.value(0).toInt();
    return l;
}

// Runs inside the caller's transaction. An agent of 0 or less is stored as a typed null, which
// linhasDoGrupo reads back as 0. The row starts without evaluation and without equipment.
void insere(zk::data::Connection& c, int idEscopo, const QString& codigo, int idAgente)
{
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, "
                       "ID_FATOR_RISCO_TAB_25) VALUES (:K, :E, :C, :A)"),
        { { QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")) },
            { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), codigo },
            { QStringLiteral("A"), idAgente > 0 ? QVariant(idAgente) : QVariant(QMetaType(QMetaType::Int)) } });
}

// For the branches of incluiNocivo whose whole change is one new row; where rows are also deleted,
// the caller holds the transaction and uses insere.
void insereSozinho(zk::data::Connection& c, int idEscopo, const QString& codigo, int idAgente)
{
    zk::data::Transaction t(c);
    insere(c, idEscopo, codigo, idAgente);
    t.commit();
}

// Equipment rows go first because they refer to the row by group and ID_CODIGO; the caller's
// transaction keeps the two deletes together.
void apaga(zk::data::Connection& c, int idEscopo, int idCodigo)
{
    const QVariantMap p = { { QStringLiteral("E"), idEscopo }, { QStringLiteral("K"), idCodigo } };
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_ESCOPO = :E AND ID_CODIGO = :K"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :E AND ID_CODIGO = :K"), p);
}

struct Tabela24 {
    QString descricao, ordenada, grupo, subgrupo;
};

// A code absent from the table gives four empty strings, so a launched row with such a code is
// still listed, only without texts.
Tabela24 linhaTabela24(zk::data::Connection& c, const QString& codigo)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO, DESCRICAO_ORDENADA, DESCRICAO_GRUPO, DESCRICAO_SUBGRUPO "
                       "FROM ES1_TABELA24_AGE_NOC_ATIV WHERE COD_ESOCIAL = :C ORDER BY ID_CODIGO"),
        { { QStringLiteral("C"), codigo } });
    if (r.empty())
        return {};
    return { r[0].value(0).toString(), r[0].value(1).toString(), r[0].value(2).toString(), r[0].value(3).toString() };
}

QString textoAlerta(const QString& codigo, const QString& descricao)
{
    QString t = QStringLiteral("O agente nocivo selecionado: \n\n") + codigo + QStringLiteral(" - ") + descricao
        + QStringLiteral("\n\nnão possui agente (fator de risco) associado.\nO risco nocivo pertence a um dos grupos "
                         "abaixo,\nsendo obrigatório fornecer a descrição que é \nreferenciada pela associação de "
                         "algum fator de risco.\n\n");
    QStringList linhas;
    for (const auto& a : AssociacaoNocivos::codigosAssociacao())
        linhas << a.codigo + QStringLiteral(" - ") + a.titulo;
    return t + linhas.join(QLatin1Char('\n'));
}

const QString kJaLancado = QStringLiteral("Agente Nocivo já lançado.");

} // namespace

const std::array<Pagina, 6>& paginas()
{
    // The second text of each page is compared for equality with DESCRICAO_GRUPO in tabela24, so
    // its accents and capitals must match the stored ones. The line breaks belong to the captions
    // only.
    static const std::array<Pagina, 6> p { {
        { QStringLiteral("Físicos"), QStringLiteral("FÍSICOS") },
        { QStringLiteral("Químicos"), QStringLiteral("QUÍMICOS") },
        { QStringLiteral("Biológicos"), QStringLiteral("BIOLÓGICOS") },
        { QStringLiteral("Associação\nde\nRiscos"),
            QStringLiteral("ASSOCIAÇÃO DE AGENTES NOCIVOS FÍSICOS, QUÍMICOS E BIOLÓGICOS") },
        { QStringLiteral("Outros"), QStringLiteral("OUTROS AGENTES NOCIVOS") },
        { QStringLiteral("AUSÊNCIA\nDE\nRISCOS"),
            QStringLiteral("AUSÊNCIA DE AGENTES NOCIVOS OU ATIVIDADES ESPECIAIS") },
    } };
    return p;
}

// Works by exclusion: whatever AssociacaoNocivos counts as an association code, less
// kOutrosAssociados. A code added to that list is therefore taken as chemical here unless it is
// excluded too.
bool codigoAssociacaoQuimico(const QString& codigo)
{
    return AssociacaoNocivos::codigoAssociacao(codigo) && codigo.trimmed() != kOutrosAssociados;
}

// Only builds the query; the caller runs it. An empty text adds no condition and lists the whole
// group. The extra condition has to be appended before ORDER BY, and its pattern is bound through
// the same params as the group.
P::Consulta tabela24(const QString& grupo, Procura procura, const QString& texto)
{
    P::Consulta c;
    c.params = { { QStringLiteral("ZK_GRUPO"), grupo } };
    QString condicao;
    if (!texto.isEmpty())
        condicao = QStringLiteral(" AND ")
            + P::condicaoPadrao(procura == Procura::Descricao
                    ? P::Item { QString(), QStringLiteral("DESCRICAO"), P::Comparacao::Colacao }
                    : P::Item { QString(), QStringLiteral("COD_ESOCIAL"), P::Comparacao::Simples },
                P::padraoLike(texto, true), c.params);
    c.sql = QStringLiteral("SELECT ID_CODIGO, COD_ESOCIAL, DESCRICAO, DESCRICAO_ORDENADA, DESCRICAO_GRUPO, "
                           "DESCRICAO_SUBGRUPO FROM ES1_TABELA24_AGE_NOC_ATIV WHERE DESCRICAO_GRUPO = :ZK_GRUPO")
        + condicao + QStringLiteral(" ORDER BY DESCRICAO_ORDENADA, ID_CODIGO");
    return c;
}

// Rows without agent are told apart by code, rows with agent by the agent alone, whatever their
// code. Rows 10 and 11 with the same code and no agent, then 12 and 13 with agent 7, give two
// lines carrying ids 10 and 12.
std::vector<Lancado> lancados(zk::data::Connection& c, int idEscopo)
{
    std::vector<Lancado> l;
    QSet<QString> codigos;
    QSet<int> agentes;
    for (const Linha& r : linhasDoGrupo(c, idEscopo)) {
        Lancado x;
        x.idCodigo = r.idCodigo;
        x.idEscopo = idEscopo;
        x.codigo = r.codigo;
        QString codigoTexto = r.codigo;
        bool doAgente = false;
        if (r.idAgente == 0) {
            if (codigos.contains(r.codigo))
                continue;
            codigos.insert(r.codigo);
        } else {
            if (agentes.contains(r.idAgente))
                continue;
            agentes.insert(r.idAgente);
            x.idAgente = r.idAgente;
            // The same agent id may exist in several companies; the lowest company's row supplies
            // the texts.
            const auto a = Sql::rows(c,
                QStringLiteral("SELECT FIRST 1 DESCRICAO, DESCRICAO_ORDENADA, CODIGO_ESOCIAL_NOCIVO_ASSOCIADO "
                               "FROM AGENTE WHERE ID_AGENTE = :A ORDER BY ID_EMPRESA"),
                { { QStringLiteral("A"), r.idAgente } });
            // The agent's present link wins over the code stored in the row, so the line can show
            // another code than the row holds. When the agent is gone or has no link, doAgente
            // stays false and the stored code's own Table-24 texts are used, with idAgente still
            // set.
            if (!a.empty() && !a[0].value(2).toString().trimmed().isEmpty()) {
                doAgente = true;
                x.descricao = a[0].value(0).toString();
                x.descricaoOrdenada = a[0].value(1).toString();
                x.codigo = a[0].value(2).toString().trimmed();
                const Tabela24 t = linhaTabela24(c, x.codigo);
                // The reference rows carry no subgroup: the group stands in.
                x.grupo = t.subgrupo.trimmed().isEmpty() ? t.grupo : t.subgrupo;
            }
        }
        if (!doAgente) {
            const Tabela24 t = linhaTabela24(c, codigoTexto);
            x.descricao = t.descricao;
            x.descricaoOrdenada = t.ordenada;
            x.grupo = t.grupo;
        }
        l.push_back(x);
    }
    // Compares by the user's locale, so accented descriptions fall where a reader expects them.
    // The stable sort leaves lines with equal sort keys in ID_CODIGO order.
    std::stable_sort(l.begin(), l.end(), [](const Lancado& a, const Lancado& b) {
        return QString::localeAwareCompare(a.descricaoOrdenada, b.descricaoOrdenada) < 0;
    });
    return l;
}

// Limited to one company, unlike agentesLigados, which looks across them all; the picker is filled
// from this one.
std::vector<AgenteAssociado> agentesAssociados(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    std::vector<AgenteAssociado> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral(
                 "SELECT ID_AGENTE, CODIGO_ESOCIAL_NOCIVO_ASSOCIADO, DESCRICAO_ORDENADA, ID_RISCO FROM AGENTE "
                 "WHERE ID_EMPRESA = :EMP AND CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = :C "
                 "ORDER BY DESCRICAO_ORDENADA, ID_AGENTE"),
             { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("C"), codigo } }))
        l.push_back({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString(),
            r.value(3).toString().trimmed() });
    return l;
}

// The order of the tests is the rule set: absence asked for, absence held, ordinary code, no
// linked agent, picker code, other association codes. Each branch returns, so a later one may rely
// on what the earlier ones excluded. False means nothing was written, and that can happen without
// a message: a "No", a cancelled picker, or an agent already held by an ordinary include.
bool incluiNocivo(zk::data::Connection& c, int idEscopo, const QString& codigo, Interlocutor& i)
{
    const QString cod = codigo.trimmed();
    // Read once; each check below works on this copy, and the association branch also takes from
    // it the rows to keep or delete.
    const std::vector<Linha> linhas = linhasDoGrupo(c, idEscopo);
    const auto algum
        = [&](const std::function<bool(const Linha&)>& f) { return std::any_of(linhas.begin(), linhas.end(), f); };
    const bool temAusencia = algum([](const Linha& l) { return l.codigo == kAusencia; });

    if (cod == kAusencia) {
        // Tested before temAusencia, so a group that somehow holds the absence code beside others
        // can still be reduced to the absence row alone.
        if (algum([](const Linha& l) { return l.codigo != kAusencia; })) {
            if (!i.pergunta(QStringLiteral("Cuidado"),
                    QStringLiteral(
                        "Você selecionou o código \"09.01.001\" (Ausência de agente\nnocivo ou de atividades "
                        "previstas no Anexo IV do Decreto\n3.048/1999.), dessa forma, todos os riscos "
                        "nocivos e epis lan-\nçados serão removidos, pois justamente esse código "
                        "informa\nque não existe risco nocivo. Deseja mesmo efetuar o lan-\nçamento ?")))
                return false;
            // Opened only after the answer, so no transaction waits on the user. Deletes and
            // insert commit together: a failure on the insert leaves the old rows in place.
            zk::data::Transaction t(c);
            const QVariantMap g = { { QStringLiteral("E"), idEscopo } };
            Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_ESCOPO = :E"), g);
            Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :E"), g);
            insere(c, idEscopo, kAusencia, 0);
            t.commit();
            return true;
        }
        // Here the group is empty or holds absence rows only.
        if (temAusencia) {
            i.erro(kJaLancado);
            return false;
        }
        insereSozinho(c, idEscopo, kAusencia, 0);
        return true;
    }

    if (temAusencia) {
        i.erro(QStringLiteral("Existe um código \"09.01.001\" lançado.\nEsse código não permite o lançamento de novos "
                              "códigos.\n\nFavor eliminar o código \"09.01.001\" que refere-se a\ninexistencia de "
                              "agentes nocivos, para lançar um novo\ncódigo."));
        return false;
    }

    const QList<int> ligados = agentesLigados(c, cod);
    if (!AssociacaoNocivos::codigoAssociacao(cod)) {
        if (!ligados.isEmpty()) {
            // With agents 7 and 9 linked, 7 is used. The check looks for agent 7 under any code of
            // the group, because lancados shows one line per agent.
            const int a = ligados.first();
            if (algum([a](const Linha& l) { return l.idAgente == a; }))
                return false;
            insereSozinho(c, idEscopo, cod, a);
            return true;
        }
        // Compares the code alone, so a row stored with an agent while a link still existed also
        // counts as held.
        if (algum([&cod](const Linha& l) { return l.codigo == cod; })) {
            i.erro(kJaLancado);
            return false;
        }
        insereSozinho(c, idEscopo, cod, 0);
        return true;
    }

    if (ligados.isEmpty()) {
        i.alerta(QStringLiteral("Lançamento de Risco Nocivo"), textoAlerta(cod, linhaTabela24(c, cod).descricao));
        return false;
    }

    if (cod == kOutrosAssociados) {
        // The catalogue's agents of this code are kept in own company 1,
        // whichever company the operator works in.
        const int a = i.escolheAgente(agentesAssociados(c, 1, cod));
        if (a <= 0)
            return false;
        // Both code and agent must match: the same agent held under another code does not block
        // the include, and other agents under this code may stand beside it.
        if (algum([a](const Linha& l) { return l.codigo == kOutrosAssociados && l.idAgente == a; })) {
            i.erro(QStringLiteral("Agente nocivo já lançado."));
            return false;
        }
        insereSozinho(c, idEscopo, cod, a);
        return true;
    }

    // The code's rows follow the links as they are now: an agent still linked
    // keeps its row with its evaluation and equipment.
    zk::data::Transaction t(c);
    // Holds the agents whose row has been kept. With rows for agents 7, 8 and 7 again, and links
    // to 7 and 9, the first row of 7 stays, the row of 8 and the second of 7 are deleted, and 9 is
    // inserted below. A row of this code without agent is deleted as well.
    QSet<int> mantidos;
    for (const Linha& l : linhas) {
        if (l.codigo != cod)
            continue;
        if (l.idAgente > 0 && ligados.contains(l.idAgente) && !mantidos.contains(l.idAgente))
            mantidos.insert(l.idAgente);
        else
            apaga(c, idEscopo, l.idCodigo);
    }
    for (int a : ligados)
        if (!mantidos.contains(a))
            insere(c, idEscopo, cod, a);
    t.commit();
    return true;
}

// The transaction joins the two deletes of apaga. An ID_CODIGO that is not in the group matches no
// row, and nothing changes.
void eliminaNocivo(zk::data::Connection& c, int idEscopo, int idCodigo)
{
    zk::data::Transaction t(c);
    apaga(c, idEscopo, idCodigo);
    t.commit();
}

// The inner join leaves out groups whose sector is missing or belongs to another client, so
// trocaRiscoNocivo does not touch those.
std::vector<int> gruposDoAno(zk::data::Connection& c, int idCliente, int anoBase)
{
    std::vector<int> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT E.ID_ESCOPO FROM ESCOPO_PCMSO E JOIN CLIENTE_SETOR S ON S.CODIGO = E.ID_SETOR "
                            "AND S.ID_CLIENTE = E.ID_CLIENTE WHERE E.ID_CLIENTE = :C AND E.ANO_BASE = :A "
                            "ORDER BY E.ID_ESCOPO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } }))
        l.push_back(r.value(0).toInt());
    return l;
}

// Both refusals come before the transaction opens. Equal old and new codes change nothing and
// return 0, since each group holding the old code then holds the new one too.
int trocaRiscoNocivo(zk::data::Connection& c, int idCliente, int anoBase, int idEscopoOrigem, int idCodigoOrigem,
    const QString& codigoDestino, const QString& codigoOrigem, const zk::Progresso& progresso)
{
    const QString destino = codigoDestino.trimmed();
    const QString origem = codigoOrigem.trimmed();
    if (AssociacaoNocivos::codigoAssociacao(destino))
        throw zk::ValidationError(QStringLiteral("O código ") + destino
            + QStringLiteral(" é de associação de agentes nocivos e só pode ser lançado\npelos fatores de risco "
                             "associados a ele (\"Inclui Agente Nocivo\").\nSubstituição não efetuada."));
    if (destino == kAusencia)
        throw zk::ValidationError(QStringLiteral("O código \"09.01.001\" exclui todos os outros códigos do grupo: "
                                                 "lance-o pelo \"Inclui Agente Nocivo\".\nSubstituição não efetuada."));

    zk::data::Transaction t(c);
    const std::vector<int> grupos = gruposDoAno(c, idCliente, anoBase);
    // Must be read before the loop: when the loop reaches the source group, apaga deletes these
    // very rows. An equipment list found empty here leaves the new rows without equipment.
    const auto epis = Sql::rows(c,
        QStringLiteral("SELECT EPI_ID_EPI, EPI_DOCAVAL, EPI_EFIC FROM ESCOPO_TABELA24_AGE_NOC_EPI "
                       "WHERE ID_ESCOPO = :E AND ID_CODIGO = :K ORDER BY EPI_ID_EPI"),
        { { QStringLiteral("E"), idEscopoOrigem }, { QStringLiteral("K"), idCodigoOrigem } });
    const QString colunas = colunasAvaliacao().join(QStringLiteral(", "));
    QStringList valores;
    for (const QString& col : colunasAvaliacao())
        valores << QLatin1Char(':') + col;
    int trocados = 0;
    int feitos = 0;
    for (int g : grupos) {
        // The CASE puts the row the user started from first in its own group; in the other groups
        // the lowest ID_CODIGO comes first. antigas.front() below relies on this to choose the
        // evaluation that survives.
        const auto antigas = Sql::rows(c,
            QStringLiteral("SELECT ID_CODIGO, ") + colunas
                + QStringLiteral(" FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :G AND COD_ESOCIALTABELA24 = :C "
                                 "ORDER BY CASE WHEN ID_CODIGO = :K THEN 0 ELSE 1 END, ID_CODIGO"),
            { { QStringLiteral("G"), g }, { QStringLiteral("C"), origem }, { QStringLiteral("K"), idCodigoOrigem } });
        // The query yields a value only if some row matches, so isValid() serves as the existence
        // test. A group already holding the new code keeps its old rows untouched.
        const bool temDestino = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :G "
                           "AND COD_ESOCIALTABELA24 = :C"),
            { { QStringLiteral("G"), g },
                { QStringLiteral("C"),
                    destino } }).isValid();
        if (!antigas.empty() && !temDestino) {
            // The evaluations are already in antigas, so the rows can go before the new one is
            // written. Several old rows become a single new one.
            for (const QSqlRecord& r : antigas)
                apaga(c, g, r.value(0).toInt());
            const qint64 novo = Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC"));
            // The ZK_ prefix keeps these three parameters apart from the evaluation ones, which
            // are bound under their column names.
            QVariantMap p = { { QStringLiteral("ZK_K"), novo }, { QStringLiteral("ZK_G"), g },
                { QStringLiteral("ZK_C"), destino } };
            for (const QString& col : colunasAvaliacao())
                p.insert(col, antigas.front().value(col));
            Sql::exec(c,
                QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, ")
                    + colunas + QStringLiteral(") VALUES (:ZK_K, :ZK_G, :ZK_C, ") + valores.join(QStringLiteral(", "))
                    + QLatin1Char(')'),
                p);
            for (const QSqlRecord& e : epis)
                Sql::exec(c,
                    QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI, "
                                   "EPI_DOCAVAL, EPI_EFIC) VALUES (:G, :K, :EPI, :DOC, :EF)"),
                    { { QStringLiteral("G"), g }, { QStringLiteral("K"), novo }, { QStringLiteral("EPI"), e.value(0) },
                        { QStringLiteral("DOC"), e.value(1) }, { QStringLiteral("EF"), e.value(2) } });
            ++trocados;
        }
        // Counts the groups visited, skipped ones included, so the bar reaches the end: three
        // groups report 33, 66 and 100. The last report comes before the commit.
        ++feitos;
        progresso.avanca(int(feitos * 100 / qMax<size_t>(1, grupos.size())));
    }
    // One commit for the whole year: a failure in a late group also undoes the groups already
    // replaced.
    t.commit();
    return trocados;
}

} // namespace NocivosGrupo
