/*
 * Checks, lists, deletes and reassigns a client's sectors and functions with one set of queries,
 * tabela() supplying the table and column names that differ between the two kinds. The save checks
 * throw on the first rule broken and write nothing. A delete runs in steps: resumo gathers what
 * depends on the row, perguntaEliminacao puts it into words, recusaEliminacaoSetor can stop a
 * sector, moveEmpregados empties the row of employees and elimina removes it. Nothing is
 * remembered between these calls except two constant name tables, so the caller carries the Resumo
 * from one step to the next.
 */
#include "registry/clients/SetoresFuncoesRegras.h"

#include "core/GeralDocumentos.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace SetoresFuncoesRegras {

using zk::data::Sql::execAffected;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// Table and column names cannot be bound as SQL parameters, so they are spliced into the text with
// arg(). They come only from the two constants below, never from typed input; the values beside
// them stay bound.
struct Tabela {
    QString tabela; // CLIENTE_SETOR
    QString desativado; // DESATIVADO
    QString colEmpregado; // EMPREGADO.CODIGO_SETOR
    QString colFicha; // FICHA_MEDICA.ID_SETOR
};

// The constants are built on first use and live until the program ends, so callers may keep the
// reference. Anything that is not Setor gets the function names: a third Tipo would need its own
// branch here.
const Tabela& tabela(Tipo t)
{
    static const Tabela setor { QStringLiteral("CLIENTE_SETOR"), QStringLiteral("DESATIVADO"),
        QStringLiteral("CODIGO_SETOR"), QStringLiteral("ID_SETOR") };
    static const Tabela funcao { QStringLiteral("CLIENTE_FUNCAO"), QStringLiteral("DESATIVADA"),
        QStringLiteral("CODIGO_FUNCAO"), QStringLiteral("ID_FUNCAO") };
    return t == Tipo::Setor ? setor : funcao;
}

// Zero or a negative year means "not given" and costs a lookup of the client's latest PCMSO year;
// 2023 is used as it is, with no check that the client has that year.
int anoBaseOuUltimo(zk::data::Connection& c, int idCliente, int anoBase)
{
    return anoBase > 0 ? anoBase : Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase;
}

// Callers select the constant 1, so a row found can never come back as NULL and be confused with
// no row. A query on a nullable column would not suit this test.
bool existeLinha(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    return value(c, sql, p).isValid();
}

QList<ItemSelecionado> itens(zk::data::Connection& c, Tipo t, int idCliente, bool soAtivos)
{
    const Tabela& tb = tabela(t);
    QString sql = QStringLiteral("SELECT CODIGO, DESCRICAO FROM %1 WHERE ID_CLIENTE = :C").arg(tb.tabela);
    if (soAtivos)
        sql += QStringLiteral(" AND ") + condicaoAtivos(t);
    sql += QStringLiteral(" ORDER BY DESCRICAO");
    QList<ItemSelecionado> l;
    for (const QSqlRecord& r : rows(c, sql, { { QStringLiteral("C"), idCliente } }))
        l.append({ r.value(0).toInt(), r.value(1).toString() });
    return l;
}

} // namespace

// Rights -------------------------------------------------------------------

bool somenteAtivos(bool direitoTotal, bool direitoParcial)
{
    // The full right wins when both are held. With neither right the answer is also false, which
    // here means "do not filter" and not "may see everything"; podeEscolher is the question that
    // tells those operators apart.
    return direitoParcial && !direitoTotal;
}

bool clienteAvulso(const QString& razaoSocialCliente, const QString& clienteAvulsoParticular)
{
    const QString avulso = clienteAvulsoParticular.trimmed();
    // The emptiness test comes first because two blank names would otherwise compare equal, and a
    // client without a name would pass for the walk-in one whenever the setting is blank.
    return !avulso.isEmpty() && razaoSocialCliente.trimmed() == avulso;
}

bool abasLivresDoAvulso(zk::data::Connection& c)
{
    return ParametrosGerais::le(c).MEDICO_CONSULTORIO_VELMORA() > 0;
}

bool podeEscolher(bool direitoTotal, bool direitoParcial)
{
    return direitoTotal || direitoParcial;
}

// Lists --------------------------------------------------------------------

QString condicaoAtivos(Tipo t)
{
    const QString col = tabela(t).desativado;
    // A row never marked holds NULL and counts as active, as 0 does; 1 counts as deactivated. The
    // outer parentheses keep the OR together when callers append this after AND: without them the
    // second half would match rows of other clients.
    return QStringLiteral("((%1 IS NULL) OR (%1 < 1))").arg(col);
}

RegistryPesquisa::Lista lista(Tipo t, int idCliente, bool soAtivos)
{
    // The client filter is a fixed condition, so the rows stay within one client whatever the
    // operator searches for. The name ZK_CLIENTE in the condition and in the parameter list must
    // stay the same.
    RegistryPesquisa::Lista l;
    l.tabela = tabela(t).tabela;
    l.chave = { QStringLiteral("CODIGO") };
    l.condicoesFixas = QStringLiteral("ID_CLIENTE = :ZK_CLIENTE");
    if (soAtivos)
        l.condicoesFixas += QStringLiteral(" AND ") + condicaoAtivos(t);
    l.parametros = { { QStringLiteral("ZK_CLIENTE"), idCliente } };
    return l;
}

RegistryPesquisa::Lista listaCentrosCusto(int idCliente)
{
    RegistryPesquisa::Lista l;
    l.tabela = QStringLiteral("CENTRO_CUSTOS_CLIENTE");
    // CODIGO first: the generator fills it and the employees refer to it.
    l.chave = { QStringLiteral("CODIGO"), QStringLiteral("ID_CLIENTE") };
    // There is no active filter here, unlike in lista: a cost centre is listed whatever the
    // operator's rights.
    l.condicoesFixas = QStringLiteral("ID_CLIENTE = :ZK_CLIENTE");
    l.parametros = { { QStringLiteral("ZK_CLIENTE"), idCliente } };
    return l;
}

QList<RegistryPesquisa::Item> itensPesquisa()
{
    using RegistryPesquisa::Comparacao;
    return { { QStringLiteral("Código"), QStringLiteral("CODIGO"), Comparacao::Simples, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::MaiusculaColacao } };
}

QList<ItemSelecionado> ativos(zk::data::Connection& c, Tipo t, int idCliente)
{
    return itens(c, t, idCliente, true);
}

QList<ItemSelecionado> todos(zk::data::Connection& c, Tipo t, int idCliente)
{
    return itens(c, t, idCliente, false);
}

// Save checks -------------------------------------------------------------

namespace {
// An exact, case-sensitive duplicate among the client's rows.
bool nomeExiste(zk::data::Connection& c, Tipo t, int idCliente, const QString& descricao, bool soAtivos)
{
    // The description is compared as typed, untrimmed. With soAtivos the deactivated rows are left
    // out of the search, so the result follows the same rows that the operator is shown.
    QString sql
        = QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE ID_CLIENTE = :C AND DESCRICAO = :D").arg(tabela(t).tabela);
    if (soAtivos)
        sql += QStringLiteral(" AND ") + condicaoAtivos(t);
    return existeLinha(c, sql, { { QStringLiteral("C"), idCliente }, { QStringLiteral("D"), descricao } });
}

void duplicado(zk::data::Connection& c, Tipo t, int idCliente, const QString& descricao, bool incluindo,
    const QString& anterior, bool soAtivos)
{
    // A name that is not found ends the check at once. One that is found always refuses an insert,
    // while an edit is refused only if the name was changed. Editing "Pintura" and leaving the
    // name alone finds the row itself and passes; renaming it to an existing "Solda" throws.
    if (!nomeExiste(c, t, idCliente, descricao, soAtivos))
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Registro já lançado."), QStringLiteral("DESCRICAO"));
    if (descricao != anterior)
        throw zk::ValidationError(QStringLiteral("Você está tentanto alterar este registro para um já existente."),
            QStringLiteral("DESCRICAO"));
}

QString entreAspas(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}
} // namespace

// The order of the checks decides which message the operator sees and which column gets the focus,
// since the first failure throws. The duplicate test is the only one that queries the database
// here, and it runs after the two tests on the text alone.
void validaSetor(zk::data::Connection& c, const SetorValores& v, bool incluindo, const QString& descricaoAnterior,
    bool soAtivos, bool geraEventosESocial)
{
    const QString nome = v.descricao;
    if (nome.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição do Setor."), QStringLiteral("DESCRICAO"));
    // The expression is itself seven characters long, so only a name that begins with it is
    // refused: "eSocial Matriz" throws, "Setor eSocial" passes. Case matters, so "ESOCIAL" passes
    // too.
    if (nome.left(7).contains(QStringLiteral("eSocial"), Qt::CaseSensitive))
        throw zk::ValidationError(QStringLiteral("A descrição não pode conter a expressão ")
                + entreAspas(QStringLiteral("eSocial")) + QStringLiteral(" nas 7 (sete) primeiras posições."),
            QStringLiteral("DESCRICAO"));
    duplicado(c, Tipo::Setor, v.idCliente, nome, incluindo, descricaoAnterior, soAtivos);
    // Asked of every client, because it stands before the eSocial exit below. A date on a sector
    // that is still active is not questioned.
    if (v.desativado && !v.dataDesativacao.isValid())
        throw zk::ValidationError(QStringLiteral("Você desativou o setor. Favor informar a data de desativação.\n"
                                                 "Lembrando que a DESATIVAÇÃO DO SETOR, gera a operação EXCLUSÃO\n"
                                                 "no eSocial."),
            QStringLiteral("DATA_DESATIVACAO"));
    // The remaining checks concern the environment's place and inscription, which are required
    // only of clients that generate eSocial events. A new rule for all clients belongs above this
    // line.
    if (!geraEventosESocial)
        return;
    if (v.localAmb <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar o ")
                + entreAspas(QStringLiteral("Local do Ambiente {LocalAmb}")) + QStringLiteral(" !!!"),
            QStringLiteral("LOCALAMB"));
    if (v.tpInsc <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar o ")
                + entreAspas(QStringLiteral("Tipo de Inscrição: (TABELA 05)")) + QStringLiteral(" !!!"),
            QStringLiteral("TPINSC"));
    // The trimmed text is used for the emptiness test and for both document checks, so spaces
    // around the number do not make it invalid.
    const QString nr = v.nrInsc.trimmed();
    if (nr.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor preencher o ")
                + entreAspas(QStringLiteral("Número de inscrição {nrInsc}")) + QStringLiteral(" !!!"),
            QStringLiteral("NRINSC"));
    // Only types 1 (CNPJ) and 3 (CAEPF) have their number verified; any other positive type is
    // accepted with whatever non-blank number was given.
    if (v.tpInsc == 1 && !Geral::ChecaCNPJCPF(nr, 1))
        throw zk::ValidationError(QStringLiteral("CNPJ Inválido !!!"), QStringLiteral("NRINSC"));
    if (v.tpInsc == 3 && !Geral::TestaCAEPF(nr))
        throw zk::ValidationError(QStringLiteral("CAEPF Inválido !!!"), QStringLiteral("NRINSC"));
}

void validaFuncao(zk::data::Connection& c, int idCliente, const QString& descricao, bool incluindo,
    const QString& descricaoAnterior, bool soAtivos)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição da Função."), QStringLiteral("DESCRICAO"));
    // Same duplicate rule as for sectors, against the function table. Functions have no
    // deactivation date or eSocial fields to check here.
    duplicado(c, Tipo::Funcao, idCliente, descricao, incluindo, descricaoAnterior, soAtivos);
}

void validaCentroCusto(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a Descrição do Centro de Custos."), QStringLiteral("DESCRICAO"));
}

QList<RegistryPesquisa::Referencia> referenciasCentroCusto()
{
    // Names the employee column that points at a cost centre, with the message for a centre still
    // in use.
    return { { QStringLiteral("EMPREGADO"), QStringLiteral("ID_CODIGO_CENTRO_CUSTOS"),
        QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na(s) tabela(s) "
                       "CADASTRO DE EMPREGADOS") } };
}

QString restamCaracteresSetor(int tamanho)
{
    // With 150 characters typed it shows 7850. Past the limit the number turns negative rather
    // than stopping at zero. The 8000 in the text is fixed, so it must be changed along with
    // kLimiteDescricaoSetor.
    return QStringLiteral("Restam %1 de 8000 caracteres.").arg(kLimiteDescricaoSetor - tamanho);
}

QString caracteresFuncao(int tamanho)
{
    // The length typed, not one more: the count is taken after the key.
    return QStringLiteral("%1 de 999 caracteres digitados. (eSocial)").arg(tamanho);
}

QString inscricaoDoCliente(const QString& cnpjCpfCliente)
{
    return Geral::NormalizaCNPJ(cnpjCpfCliente);
}

bool geraEventosESocial(zk::data::Connection& c, int idCliente)
{
    // A client that is not found or whose flag is NULL converts to 0 and so counts as not
    // generating events.
    return value(c, QStringLiteral("SELECT GERAR_EVENTOS_DO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
               { { QStringLiteral("C"), idCliente } })
               .toInt()
        >= 1;
}

QString cnpjCpfCliente(zk::data::Connection& c, int idCliente)
{
    return value(
        c, QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), idCliente } })
        .toString()
        .trimmed();
}

QStringList instrumentosSetor(zk::data::Connection& c, int idCliente, int codigoSetor)
{
    QStringList l;
    // The inner join lists only links whose instrument still exists in PPRA_INSTRUMENTO_TRABALHO.
    // A sector without instruments gives an empty list.
    const auto rs = rows(c,
        QStringLiteral("SELECT i.DESCRICAO FROM CLIENTE_SETOR_INST_TRAB s "
                       "JOIN PPRA_INSTRUMENTO_TRABALHO i ON i.ID_INSTRUMENTO = s.ID_INSTRUMENTO "
                       "WHERE s.ID_CLIENTE = :C AND s.ID_SETOR = :S ORDER BY i.DESCRICAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } });
    for (const QSqlRecord& r : rs)
        l << r.value(0).toString().trimmed();
    return l;
}

QString atividadesPadrao(zk::data::Connection& c, const QString& descricao)
{
    // A blank name returns before the query; a name with no standard function gives an empty
    // string as well, so the caller cannot tell the two apart.
    if (descricao.trimmed().isEmpty())
        return {};
    return value(c, QStringLiteral("SELECT FIRST 1 ATIVIDADES_DESENVOLVIDAS FROM FUNCAO_PADRAO WHERE DESCRICAO = :D"),
        { { QStringLiteral("D"), descricao } })
        .toString();
}

// Delete -----------------------------------------------------------------

Resumo resumo(zk::data::Connection& c, Tipo t, int idClienteSel, int idClienteRegistro, int codigo, int anoBasePCMSO)
{
    // Each question stops at the first row found, since only yes or no is needed. Employees are
    // looked up under the client of the row itself, medical records and PCMSO groups under the
    // selected client, so the two ids must not be swapped.
    const Tabela& tb = tabela(t);
    Resumo r;
    r.empregados = existeLinha(c,
        QStringLiteral("SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :C AND %1 = :K").arg(tb.colEmpregado),
        { { QStringLiteral("C"), idClienteRegistro }, { QStringLiteral("K"), codigo } });
    r.fichas = existeLinha(c,
        QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND %1 = :K").arg(tb.colFicha),
        { { QStringLiteral("C"), idClienteSel }, { QStringLiteral("K"), codigo } });
    const int ano = anoBaseOuUltimo(c, idClienteSel, anoBasePCMSO);
    // One parameter set serves both queries below: K is the sector's code in one and the
    // function's code in the other, so both texts must keep the same three names.
    const zk::data::Params p { { QStringLiteral("C"), idClienteSel }, { QStringLiteral("K"), codigo },
        { QStringLiteral("A"), ano } };
    // A PCMSO group carries its sector directly, but its functions sit in ESCOPO_FUNCOES, so a
    // function reaches the client and base year only through the join on ID_ESCOPO.
    if (t == Tipo::Setor)
        r.formatacoes = existeLinha(c,
            QStringLiteral(
                "SELECT FIRST 1 1 FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A AND ID_SETOR = :K"),
            p);
    else
        r.formatacoes = existeLinha(c,
            QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_FUNCOES f "
                           "JOIN ESCOPO_PCMSO e ON e.ID_ESCOPO = f.ID_ESCOPO "
                           "JOIN CLIENTE_FUNCAO cf ON cf.CODIGO = f.ID_FUNCAO "
                           "WHERE f.ID_FUNCAO = :K AND e.ID_CLIENTE = :C AND e.ANO_BASE = :A"),
            p);
    return r;
}

QString perguntaEliminacao(Tipo t, const Resumo& r)
{
    // Only the three (Sim)/(Não) answers depend on the summary. The explanations after them are
    // shown in full even if every answer is no, and vary only with sector or function.
    const auto sn = [](bool b) { return b ? QStringLiteral("(Sim)") : QStringLiteral("(Não)"); };
    const bool setor = t == Tipo::Setor;
    QStringList l;
    l << QStringLiteral("<==========<>==========>")
      << (setor ? QStringLiteral("O Setor a ser excluido apresenta a seguinte configuração: ")
                : QStringLiteral("A Função a ser excluida apresenta a seguinte configuração: "))
      << QStringLiteral("Empregados Cadastrados: ") + sn(r.empregados)
      << QStringLiteral("Formatações: ") + sn(r.formatacoes) << QStringLiteral("Fichas Médicas: ") + sn(r.fichas)
      << QStringLiteral("Havendo empregados cadastrados com esta informação, ")
      << (setor ? QStringLiteral("será mostrado uma tela para a troca deste setor por um outro.")
                : QStringLiteral("será mostrado uma tela para a troca desta função por uma outra."))
      // The PCMSO groups are never removed here: a sector's stop the delete
      // (it must be deactivated); a function's stay while the function goes.
      << (setor ? QStringLiteral("Havendo formatações o setor não será eliminado e deverá ser desativado.")
                : QStringLiteral("Havendo formatações estas não serão eliminadas."))
      << (setor ? QStringLiteral("Caso haja Fichas Medicas estas serão alteradas para o setor de destino.")
                : QStringLiteral("Caso haja Fichas Medicas estas serão alteradas para a função de destino."))
      << QString() << QStringLiteral("Tenha certeza do processo que é irreversível.") << QString()
      << QStringLiteral("Efetuar o processo?") << QStringLiteral("<==========<>==========>");
    return l.join(QLatin1Char('\n'));
}

QString recusaEliminacaoSetor(zk::data::Connection& c, int idClienteSel, int codigo, const Resumo& r)
{
    // The PPRA year is looked up on its own and may differ from the PCMSO year behind the summary.
    // MAX over no rows still returns one row holding NULL, hence isNull here and no further query
    // for a client without a PPRA.
    const QVariant anoPPRA = value(c, QStringLiteral("SELECT MAX(ANO_BASE) FROM PPRA WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idClienteSel } });
    if (!anoPPRA.isNull()
        && existeLinha(c,
            QStringLiteral("SELECT FIRST 1 1 FROM PPRA_RECONHECIMENTO r JOIN PPRA p ON p.ID_PPRA = r.ID_PPRA "
                           "WHERE r.ID_SETOR = :K AND p.ID_CLIENTE = :C AND p.ANO_BASE = :A"),
            { { QStringLiteral("K"), codigo }, { QStringLiteral("C"), idClienteSel },
                { QStringLiteral("A"), anoPPRA } }))
        return QStringLiteral("Este setor não pode ser eliminado pois existem registros dependentes na tabela de "
                              "RECONHECIMENTO DO PPRA\n\nDESATIVE O SETOR.");
    // Relies on the summary taken earlier and does not ask the database again, so r must come from
    // resumo for this same sector and client. When both refusals apply, the PPRA one is returned.
    if (r.formatacoes)
        return QStringLiteral("Este setor não pode ser eliminado pois existem registros dependentes na tabela de "
                              "FORMATAÇÃO DO PCMSO.\n\nDESATIVE O SETOR.");
    return {};
}

void elimina(zk::data::Connection& c, Tipo t, int idCliente, int codigo)
{
    const Tabela& tb = tabela(t);
    // Leaving by an exception skips the commit, and the transaction is rolled back. Only employees
    // are tested in here, so for a sector recusaEliminacaoSetor has to be asked before this call.
    zk::data::Transaction tr(c);
    // Checked again inside the write: employees may have arrived meanwhile.
    if (existeLinha(c,
            QStringLiteral("SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :C AND %1 = :K").arg(tb.colEmpregado),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), codigo } }))
        throw zk::Error(QStringLiteral("Eliminação não processada."),
            QStringLiteral("there are still employees in %1 %2").arg(tb.tabela).arg(codigo));
    // The client is part of the condition besides the code, so a code that belongs to another
    // client deletes nothing. The number of rows is not looked at: a row already gone ends in a
    // normal commit.
    execAffected(c, QStringLiteral("DELETE FROM %1 WHERE ID_CLIENTE = :C AND CODIGO = :K").arg(tb.tabela),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), codigo } });
    tr.commit();
}

// PCMSO lookup ------------------------------------------------------------

QVector<FuncaoPCMSO> funcoesDoSetorPCMSO(zk::data::Connection& c, int idCliente, int codigoSetor, int anoBase)
{
    const int ano = anoBaseOuUltimo(c, idCliente, anoBase);
    QVector<FuncaoPCMSO> l;
    // A function that belongs to two groups of the sector comes back twice, once with each group's
    // name; the second sort key puts those rows in group order. Two columns are called DESCRICAO,
    // so the rows are read by position.
    const auto rs = rows(c,
        QStringLiteral("SELECT f.ID_FUNCAO, cf.DESCRICAO, e.DESCRICAO FROM ESCOPO_PCMSO e "
                       "JOIN ESCOPO_FUNCOES f ON e.ID_ESCOPO = f.ID_ESCOPO "
                       "JOIN CLIENTE_FUNCAO cf ON f.ID_FUNCAO = cf.CODIGO "
                       "WHERE e.ID_CLIENTE = :C AND e.ID_SETOR = :S AND e.ANO_BASE = :A "
                       "ORDER BY cf.DESCRICAO, e.DESCRICAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor }, { QStringLiteral("A"), ano } });
    for (const QSqlRecord& r : rs)
        l.append({ r.value(0).toInt(), r.value(1).toString(), r.value(2).toString() });
    return l;
}

// Move before a delete ----------------------------------------------------

QVector<EmpregadoOrigem> empregadosDaOrigem(zk::data::Connection& c, Tipo t, int idClienteOrigem, int codigoOrigem)
{
    // The left join keeps employees whose other code is empty or matches no row of the client;
    // their `outro` is then an empty string. An inner join would hide them from the move, and the
    // delete would then be refused for employees the operator never saw.
    const bool setor = t == Tipo::Setor;
    // The other axis's name: the function in a sector move, the sector in a function move.
    const QString sql = setor
        ? QStringLiteral("SELECT e.CODIGO, e.ID_CLIENTE, e.NOME, o.DESCRICAO FROM EMPREGADO e "
                         "LEFT JOIN CLIENTE_FUNCAO o ON o.CODIGO = e.CODIGO_FUNCAO AND o.ID_CLIENTE = e.ID_CLIENTE "
                         "WHERE e.ID_CLIENTE = :C AND e.CODIGO_SETOR = :K")
        : QStringLiteral("SELECT e.CODIGO, e.ID_CLIENTE, e.NOME, o.DESCRICAO FROM EMPREGADO e "
                         "LEFT JOIN CLIENTE_SETOR o ON o.CODIGO = e.CODIGO_SETOR AND o.ID_CLIENTE = e.ID_CLIENTE "
                         "WHERE e.ID_CLIENTE = :C AND e.CODIGO_FUNCAO = :K");
    QVector<EmpregadoOrigem> l;
    for (const QSqlRecord& r :
        rows(c, sql, { { QStringLiteral("C"), idClienteOrigem }, { QStringLiteral("K"), codigoOrigem } }))
        l.append({ r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString().trimmed(),
            r.value(3).toString().trimmed() });
    // Sorted here and not in the query so that the order follows the program's own text
    // comparison. Rows equal in both names keep the order in which the database returned them.
    std::stable_sort(l.begin(), l.end(), [&](const EmpregadoOrigem& a, const EmpregadoOrigem& b) {
        // The other name decides first: an employee "Zulmira" under "Auxiliar" comes before "Ana"
        // under "Soldador". The employee's name counts only when the collation keys are equal.
        const int d = Geral::ChaveColacao(a.outro).compare(Geral::ChaveColacao(b.outro));
        return d != 0 ? d < 0 : Geral::ComparaTexto(a.nome, b.nome) < 0;
    });
    return l;
}

QString perguntaMover(Tipo t, const QString& origem, const QString& destino)
{
    // The text asks the operator to repeat the delete afterwards because the move only reassigns
    // employees; the origin row itself stays.
    QStringList l;
    if (t == Tipo::Setor)
        l << QStringLiteral("Todas os empregados selecionados seram remanejados em seus setores.")
          << QStringLiteral(
                 "Caso deseje eliminar de vez o setor, após o remanejamento repita o processo.Remanejamento de ")
                + origem + QStringLiteral(" para ") + destino + QStringLiteral(".");
    else
        l << QStringLiteral("Todos os empregados selecionados serão remanejados em suas funções.")
          << QStringLiteral(
                 "Caso deseje eliminar de vez a função, após o remanejamento repita o processo.Remanejamento de ")
                + origem + QStringLiteral("para ") + destino + QStringLiteral(".");
    l << QStringLiteral("ATENÇÃO: o processo é irreversível.") << QString()
      << QStringLiteral("Tem certeza do procedimento?");
    return l.join(QLatin1Char('\n'));
}

int moveEmpregados(zk::data::Connection& c, Tipo t, int idClienteOrigem, int codigoOrigem, int codigoDestino,
    const QList<int>& empregados)
{
    const Tabela& tb = tabela(t);
    const bool setor = t == Tipo::Setor;
    if (empregados.isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Você deve selecionar pelo menos um empregado."), QStringLiteral("Sel"));
    // Equal codes would also break the count below, where an employee already moved is recognised
    // by no longer holding the origin's code.
    if (codigoDestino == codigoOrigem)
        throw zk::ValidationError(
            setor ? QStringLiteral("Setor origem/destino iguais") : QStringLiteral("Função origem/destino iguais"),
            QStringLiteral("DESTINO"));
    // The destination must be a row of the same client: codes are unique,
    // but a stale code must not move employees into another client's row.
    if (!existeLinha(c, QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE ID_CLIENTE = :C AND CODIGO = :K").arg(tb.tabela),
            { { QStringLiteral("C"), idClienteOrigem }, { QStringLiteral("K"), codigoDestino } }))
        throw zk::ValidationError(setor ? QStringLiteral("Setor de destino não encontrado neste cliente.")
                                        : QStringLiteral("Função de destino não encontrada neste cliente."),
            QStringLiteral("DESTINO"));
    int movidos = 0;
    // Opened after the checks, so a refused request starts no transaction. All employees share it:
    // a failure on the third one also undoes the first two.
    zk::data::Transaction tr(c);
    for (int id : empregados) {
        // Both updates take the same four names, D, E, C and O, so one set is enough; a renamed
        // placeholder must be changed in both texts.
        const zk::data::Params p { { QStringLiteral("D"), codigoDestino }, { QStringLiteral("E"), id },
            { QStringLiteral("C"), idClienteOrigem }, { QStringLiteral("O"), codigoOrigem } };
        // The condition on the old code makes this both the test and the move. An employee
        // reassigned by someone else since the list was loaded matches no row and keeps the newer
        // value.
        const int n = execAffected(c,
            QStringLiteral("UPDATE EMPREGADO SET %1 = :D WHERE CODIGO = :E AND ID_CLIENTE = :C AND %1 = :O")
                .arg(tb.colEmpregado),
            p);
        // Skipping here also leaves that employee's medical records alone. With ids 3, 5 and 8
        // ticked and 5 already elsewhere, the result is 2. An id listed twice is moved and counted
        // once, as its second update finds nothing.
        if (n == 0)
            continue; // no longer in the origin
        movidos += n;
        // Only this employee's records of the origin follow the employee.
        execAffected(c,
            QStringLiteral("UPDATE FICHA_MEDICA SET %1 = :D WHERE ID_EMPREGADO = :E AND ID_CLIENTE = :C AND %1 = :O")
                .arg(tb.colFicha),
            p);
    }
    tr.commit();
    return movidos;
}

} // namespace SetoresFuncoesRegras
