/*
 * Reads, describes and deletes the CAT and toxicological events with one set of functions, where
 * the Evento value picks the table, the texts and the few rules that differ. Rows travel as maps
 * with upper-case column names, so what evento or eventos returns can go straight into aceito and
 * alteravel. cabecalho builds such a map for the caller to store and writes nothing itself;
 * elimina is the one function here that changes the database.
 */
#include "registry/employees/EventosEmpregado.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace EventosEmpregado {

const QString kNaoEditavel
    = QStringLiteral("Esse evnto não pode ser editado.\nEle deve estar no modo \"A VALIDAR\" para edição.");
const QString kErroExclusao = QStringLiteral("Ocorreram erros na exclusão do evento.\nTente novamente.");

namespace {

// Upper-cases the names because the rules below look keys up as "SITUACAO" or
// "MENSAGERIA_NR_RECIBO", and QVariantMap keys are case-sensitive.
QVariantMap mapa(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), r.value(i));
    return m;
}

} // namespace

// The result is pasted into SQL text with arg, which is sound only while it comes from these two
// literals and never from input.
QString tabela(Evento e)
{
    return e == Evento::CAT ? QStringLiteral("ES1_EVENTOS_S_2210") : QStringLiteral("ES1_EVENTOS_S_2221");
}

QString naoEliminavel(Evento e)
{
    if (e == Evento::CAT)
        return QStringLiteral("Esta CAT não pode ser eliminada no momento.\nO evento lançado no eSocial está já foi "
                              "validado.\nPara proceder com a exclusão dessa CAT\né preciso colocar o evendo na "
                              "situação \"A VALIDAR\"");
    return QStringLiteral("Este Toxicológico não pode ser eliminada no momento.\nO evento lançado no eSocial está já "
                          "foi validado.\nPara proceder com a exclusão desse Toxicológico\né preciso colocar o evendo "
                          "na situação \"A VALIDAR\"");
}

QString perguntaEliminacao(Evento e)
{
    return e == Evento::CAT ? QStringLiteral("Confirma a eliminação da CAT atual e do seu histórico?")
                            : QStringLiteral("Confirma a eliminação do exame toxicológico atual e do seu histórico?");
}

// Works from a list of closed situations, so a blank or unlisted one counts as open; eliminavel is
// the reverse and accepts a single situation. Trimming and upper-casing make " finalizado " match
// "FINALIZADO".
bool alteravel(const QString& situacao)
{
    static const QStringList fechadas = { QStringLiteral("EM PROCESSAMENTO"), QStringLiteral("RETIFICAR"),
        QStringLiteral("FINALIZADO"), QStringLiteral("A ENVIAR"), QStringLiteral("REJEITADO") };
    return !fechadas.contains(situacao.trimmed().toUpper());
}

// Either sign is enough: a row with a receipt number counts as accepted even when its status text
// is blank.
bool aceito(const QVariantMap& linha)
{
    return linha.value(QStringLiteral("MENSAGERIA_STATUS_EVENTO")).toString().trimmed() == u"AUTORIZADO"
        || !linha.value(QStringLiteral("MENSAGERIA_NR_RECIBO")).toString().trimmed().isEmpty();
}

// For example, a CAT in "FINALIZADO" with a receipt may be altered, while a toxicological event in
// the same state falls through to the situation list and is refused.
bool alteravel(Evento e, const QVariantMap& linha)
{
    if (e == Evento::CAT && aceito(linha))
        return true;
    return alteravel(linha.value(QStringLiteral("SITUACAO")).toString());
}

bool eliminavel(const QString& situacao)
{
    return situacao.trimmed().toUpper() == kSituacaoInicial;
}

QVector<QVariantMap> eventos(Connection& c, Evento e, int idCliente, int idEmpregado)
{
    QVector<QVariantMap> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT * FROM %1 WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E ORDER BY ID_CODIGO DESC")
                 .arg(tabela(e)),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } }))
        r.push_back(mapa(l));
    return r;
}

QVariantMap evento(Connection& c, Evento e, int idCodigo)
{
    const auto rs = Sql::rows(c, QStringLiteral("SELECT * FROM %1 WHERE ID_CODIGO = :I").arg(tabela(e)),
        { { QStringLiteral("I"), idCodigo } });
    return rs.empty() ? QVariantMap() : mapa(rs.front());
}

// The inner join returns no row when either the employee or his client is missing, so both cases
// end in the same refusal. Values are read by position: a change to the SELECT list must be
// carried into the l.value indexes below.
QVariantMap cabecalho(Connection& c, Evento e, int idCliente, int idEmpregado, const Ambiente& ambiente, bool inclusao)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT E.CPF, E.MATRICULA_NO_EMPREGADOR, E.CATEGORIA_TRABALHADOR, E.NOME, C.TPINSC, "
                       "C.CNPJ_CPF, C.RAZAO_SOCIAL FROM EMPREGADO E JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
                       "WHERE E.ID_CLIENTE = :C AND E.CODIGO = :E"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    if (rs.empty())
        throw zk::ValidationError(QStringLiteral("Empregado não encontrado no seu cliente."));
    const QSqlRecord& l = rs.front();
    const QString inscricao = Geral::NormalizaCNPJ(l.value(5).toString());
    QVariantMap v;
    v.insert(QStringLiteral("IDEEVENTO_TPAMB"), QString::number(ambiente.tipoAmbiente));
    v.insert(QStringLiteral("IDEEVENTO_PROCEMI"), QStringLiteral("1"));
    // The prefix takes 7 of the 20 characters, so at most the first 13 of the version are kept.
    v.insert(QStringLiteral("IDEEVENTO_VERPROC"), (QStringLiteral("ZORVIK ") + ambiente.versao).left(20));
    // A null type stays an empty string; toInt alone would turn it into "0".
    v.insert(
        QStringLiteral("IDEEMPREGADOR_TPINSC"), l.value(4).isNull() ? QString() : QString::number(l.value(4).toInt()));
    v.insert(QStringLiteral("IDEEMPREGADOR_NRINSC"), inscricao);
    v.insert(QStringLiteral("IDEVINCULO_CPFTRAB"), Geral::soNumeros(l.value(0).toString()));
    v.insert(QStringLiteral("IDEVINCULO_MATRICULA"), l.value(1).toString().trimmed());
    if (e == Evento::CAT) {
        v.insert(QStringLiteral("IDEVINCULO_CODCATEG"), l.value(2).toString().trimmed());
        // On an alteration these keys are left out, so the map holds no "0000" that could replace
        // times already recorded.
        if (inclusao)
            for (const QString& hora :
                { QStringLiteral("HRACID"), QStringLiteral("HRSTRABANTESACID"), QStringLiteral("ATEST_HRATENDIM") })
                v.insert(hora, QStringLiteral("0000"));
    }
    // Set for alterations as well as inclusions: an altered event starts again from the initial
    // situation with its three flags down.
    v.insert(QStringLiteral("SITUACAO"), kSituacaoInicial);
    for (const QString& f : { QStringLiteral("VALIDADO"), QStringLiteral("GERADO"), QStringLiteral("ENVIADO") })
        v.insert(f, QStringLiteral("N"));
    v.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    v.insert(QStringLiteral("ID_EMPREGADO"), idEmpregado);
    v.insert(QStringLiteral("TIPO_EVENTO"), e == Evento::CAT ? QStringLiteral("S-2210") : QStringLiteral("S-2221"));
    v.insert(QStringLiteral("NOME_EMPREGADO"), l.value(3).toString().trimmed());
    v.insert(QStringLiteral("CNPJ_CPF"), inscricao);
    v.insert(QStringLiteral("RAZAO_SOCIAL"), l.value(6).toString().trimmed());
    return v;
}

QString linhaEmpregado(int codigo, const QString& nome)
{
    if (codigo <= 0)
        return QStringLiteral("  Empregado: INDEFINIDO");
    // The name is substituted last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("  Empregado: %1-%2").arg(codigo).arg(nome.trimmed());
}

void elimina(Connection& c, Evento e, int idCodigo)
{
    zk::data::Transaction t(c);
    // WITH LOCK holds the row until the transaction ends, so the situation checked here cannot be
    // changed by another desk before the deletes run.
    const QVariant situacao
        = Sql::value(c, QStringLiteral("SELECT SITUACAO FROM %1 WHERE ID_CODIGO = :I WITH LOCK").arg(tabela(e)),
            { { QStringLiteral("I"), idCodigo } });
    // An invalid value means the row is gone. A null situation reads as empty text and is refused
    // by the next check.
    if (!situacao.isValid())
        throw zk::ValidationError(kErroExclusao);
    if (!eliminavel(situacao.toString()))
        throw zk::ValidationError(naoEliminavel(e));
    // The history table's name is the event table's plus "_HIST", as in ES1_EVENTOS_S_2210_HIST.
    // Its rows go first, while the event they refer to still exists.
    Sql::exec(c, QStringLiteral("DELETE FROM %1_HIST WHERE ID_CODIGO_EVENTO = :I").arg(tabela(e)),
        { { QStringLiteral("I"), idCodigo } });
    Sql::exec(
        c, QStringLiteral("DELETE FROM %1 WHERE ID_CODIGO = :I").arg(tabela(e)), { { QStringLiteral("I"), idCodigo } });
    t.commit();
}

} // namespace EventosEmpregado
