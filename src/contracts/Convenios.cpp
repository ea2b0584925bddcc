/*
 * Holds the rules of the agreements registry and of the procedures in AMB92. Procedures added by
 * the user get a code starting with "9999", built by codigoProprio from their id; ehProprio
 * recognises that prefix, and deletion is refused without it. Codes depend on ids, so
 * incluiProcedimento first makes sure that the generator is past the stored ids. procedimentos
 * supplies the rows that relatorioProcedimentos prints, and its 0 for "no physician" is what
 * gravaMedicoProcedimento expects back as the loaded value.
 */
#include "contracts/Convenios.h"

#include "contracts/ClientesAvulsos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QLocale>
#include <QSqlRecord>

#include <algorithm>

namespace P = RegistryPesquisa;

namespace Convenios {

QList<P::Item> itensPesquisa()
{
    return { { QStringLiteral("1 - Código"), QStringLiteral("ID_CONVENIO"), P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao } };
}

// Stops at the first failure by throwing with the column at fault. Text of blanks alone counts as
// missing, and the document is tested for presence before validaDocumento looks at its content.
void valida(const QVariantMap& campos)
{
    if (campos.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    const QString documento = campos.value(QStringLiteral("CNPJ_CPF")).toString().trimmed();
    if (documento.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
    ClientesAvulsos::validaDocumento(documento);
    // The CH value matters just for this type; otherwise it is not looked at. The comma becomes a
    // point before conversion, so "12,50" reads as 12.5, while "1.234,50" turns into "1.234.50",
    // fails to convert and is refused.
    if (campos.value(QStringLiteral("TIPO_REAL_CH")).toInt() == kCH) {
        bool ok = false;
        const double ch = campos.value(QStringLiteral("VLR_CH")).toString().replace(u',', u'.').toDouble(&ok);
        if (!ok || ch <= 0)
            throw zk::ValidationError(
                QStringLiteral("Favor informar o valor do CH, ou mude para Real."), QStringLiteral("VLR_CH"));
    }
}

// Gives the message of the first table found to refer to the agreement, in the order listed, or an
// empty text when it may be deleted.
QString verificaEliminacao(zk::data::Connection& c, int idConvenio)
{
    return P::primeiraReferencia(c,
        { { QStringLiteral("ESCOPO_EXAMES"), QStringLiteral("ID_CONVENIO"),
              QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na Formatação do "
                             "PCMSO") },
            { QStringLiteral("CONVENIOS_MOVIMENTACAO"), QStringLiteral("ID_CONVENIO"),
                QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na movimentação "
                               "de convênios.") } },
        idConvenio);
}

// The id is padded to at least four digits: 12 gives "99990012". A longer id is not cut, so 12345
// gives "999912345".
QString codigoProprio(int idAmb92)
{
    return QStringLiteral("9999") + QStringLiteral("%1").arg(idAmb92, 4, 10, QLatin1Char('0'));
}

// Goes by the prefix alone, after trimming the blanks a stored code may carry.
bool ehProprio(const QString& codigo)
{
    return codigo.trimmed().startsWith(QStringLiteral("9999"));
}

QString codigoProposto(zk::data::Connection& c)
{
    // GEN_ID with step 0 reads the generator without advancing it, so showing a proposal uses up
    // no number. With the generator at 40 and the highest stored id at 57, the proposal is
    // "99990058". Nothing is reserved: two desks may see the same code, and incluiProcedimento
    // decides the final one.
    const int gerador
        = zk::data::Sql::value(c, QStringLiteral("SELECT GEN_ID(CODIGO_AMB92, 0) FROM RDB$DATABASE")).toInt();
    const int maior = zk::data::Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_AMB92), 0) FROM AMB92")).toInt();
    return codigoProprio(std::max(gerador, maior) + 1);
}

Procedimento incluiProcedimento(zk::data::Connection& c, const QString& descricao)
{
    const QString d = descricao.trimmed();
    if (d.isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a Descrição do Procedimento."), QStringLiteral("PROCEDIMENTO"));
    zk::data::Transaction t(c);
    Procedimento p;
    p.id = static_cast<int>(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_AMB92")));
    // A table imported after the generator was set leaves it behind the
    // stored ids: it jumps past them (atomically, so two desks still differ).
    const int maior = zk::data::Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_AMB92), 0) FROM AMB92")).toInt();
    // The step is the distance to the first free id: having drawn 41 with 57 stored, it advances
    // by 17 and gets 58. If another desk drew 42 in between, the result is 59, still past the
    // stored ids. The code is built after this, from the final id.
    if (p.id <= maior)
        p.id = zk::data::Sql::value(c,
            QStringLiteral("SELECT GEN_ID(CODIGO_AMB92, CAST(:D AS INTEGER)) FROM RDB$DATABASE"),
            { { QStringLiteral("D"), maior - p.id + 1 } })
                   .toInt();
    p.codigo = codigoProprio(p.id);
    p.descricao = d;
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO) VALUES (:ID, 1, :COD, :D)"),
        { { QStringLiteral("ID"), p.id }, { QStringLiteral("COD"), p.codigo }, { QStringLiteral("D"), d } });
    t.commit();
    return p;
}

// The prefix is tested first, so a procedure of the standard table is refused without searching
// for uses of it.
QString verificaEliminacaoProcedimento(zk::data::Connection& c, int idAmb92, const QString& codigo)
{
    if (!ehProprio(codigo))
        return QStringLiteral("Este registro não pode ser eliminado por fazer\nparte da tabela da AMB92 padrão.");
    return P::primeiraReferencia(c,
        { { QStringLiteral("CONVENIOS_MOV_EXAMES"), QStringLiteral("ID_EXAME"),
            QStringLiteral("Este registro não pode ser eliminado porque existem\nlançamentos deste exame na "
                           "movimentação dos convênios.") } },
        idAmb92);
}

void eliminaProcedimento(zk::data::Connection& c, int idAmb92)
{
    zk::data::Transaction t(c);
    // The code is read again from the table inside the transaction instead of being taken from the
    // caller, so the refusal rests on the stored row.
    const QString codigo = zk::data::Sql::value(c,
        QStringLiteral("SELECT FIRST 1 CODIGO FROM AMB92 WHERE ID_AMB92 = :ID"),
        { { QStringLiteral("ID"),
            idAmb92 } }).toString();
    const QString recusa = verificaEliminacaoProcedimento(c, idAmb92, codigo);
    if (!recusa.isEmpty())
        throw zk::Error(recusa);
    if (zk::data::Sql::execAffected(
            c, QStringLiteral("DELETE FROM AMB92 WHERE ID_AMB92 = :ID"), { { QStringLiteral("ID"), idAmb92 } })
        < 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

QList<LinhaProcedimento> procedimentos(
    zk::data::Connection& c, ProcuraPor campo, const QString& texto, ProcuraPor ordemSemTexto)
{
    // Column names reach the SQL through this choice of two, while the typed text travels as a
    // parameter.
    const auto coluna = [](ProcuraPor p) {
        return p == ProcuraPor::Codigo ? QStringLiteral("CODIGO") : QStringLiteral("PROCEDIMENTO");
    };
    QVariantMap params;
    QString where;
    QString ordem = coluna(ordemSemTexto);
    // With a search text, the column searched also sets the order and ordemSemTexto is ignored;
    // without one, the whole table is listed.
    if (!texto.isEmpty()) {
        const P::Item item { QString(), coluna(campo), P::Comparacao::MaiusculaColacao };
        where = QStringLiteral(" WHERE ")
            + P::condicaoPadrao(item, P::padraoLike(texto, true), params, QStringLiteral("A"));
        ordem = coluna(campo);
    }
    QList<LinhaProcedimento> r;
    // The left join keeps procedures that have no physician, and the id as last sort key gives
    // rows with equal text a fixed order. A null VALOR stays an empty QVariant instead of becoming
    // 0, which lets the report tell "no value" from zero.
    for (const QSqlRecord& l : zk::data::Sql::rows(c,
             QStringLiteral("SELECT A.ID_AMB92, A.CODIGO, A.PROCEDIMENTO, A.VALOR, A.ID_MEDICO, M.NOME "
                            "FROM AMB92 A LEFT JOIN MEDICO M ON M.ID_MEDICO = A.ID_MEDICO%1 ORDER BY A.%2, A.ID_AMB92")
                 .arg(where, ordem),
             params))
        r.append({ l.value(0).toInt(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
            l.value(3).isNull() ? QVariant() : QVariant(l.value(3).toDouble()), l.value(4).toInt(),
            l.value(5).toString().trimmed() });
    return r;
}

void gravaMedicoProcedimento(zk::data::Connection& c, int idAmb92, int idMedico, int idMedicoCarregado)
{
    if (idMedico <= 0)
        throw zk::ValidationError(
            QStringLiteral("Código do médico inexistente ou inválido."), QStringLiteral("ID_MEDICO"));
    zk::data::Transaction t(c);
    // Checked inside the transaction, before the comparison with the loaded physician, so an
    // unknown physician is reported first.
    if (!P::existe(c, QStringLiteral("MEDICO"), QStringLiteral("ID_MEDICO"), idMedico))
        throw zk::ValidationError(QStringLiteral("Médico não cadastrado."), QStringLiteral("ID_MEDICO"));
    // The list reads a procedure without a physician as 0.
    zk::data::requireUnchanged(c, QStringLiteral("AMB92"), { { QStringLiteral("ID_AMB92"), idAmb92 } },
        { { QStringLiteral("ID_MEDICO"),
            idMedicoCarregado > 0 ? QVariant(idMedicoCarregado) : QVariant(QMetaType(QMetaType::Int)) } },
        { QStringLiteral("ID_MEDICO") });
    if (zk::data::Sql::execAffected(c, QStringLiteral("UPDATE AMB92 SET ID_MEDICO = :M WHERE ID_AMB92 = :ID"),
            { { QStringLiteral("M"), idMedico }, { QStringLiteral("ID"), idAmb92 } })
        < 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

zk::report::PreparedReport relatorioProcedimentos(const QList<LinhaProcedimento>& linhas, const QDateTime& agora)
{
    const QStringList campos { QStringLiteral("CODIGO"), QStringLiteral("PROCEDIMENTO"), QStringLiteral("VALOR"),
        QStringLiteral("MEDICO") };
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    // The values of each row must follow the order of campos, since the columns below are picked
    // by position in that list. A value of 1234.5 prints as "1.234,50"; a missing one prints as
    // blank.
    for (const LinhaProcedimento& l : linhas)
        tabela->appendRow({ l.codigo, l.descricao,
            l.valorCH.isNull() ? QString()
                               : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(l.valorCH.toDouble(), 'f', 2),
            l.nomeMedico });
    zk::report::OpcoesLista o;
    o.agora = agora;
    return zk::report::listaRegistros(QStringLiteral("LISTAGEM DE PROCEDIMENTOS DA AMB92"), tabela,
        { { QStringLiteral("Código"), campos[0], 80 }, { QStringLiteral("Procedimento"), campos[1] },
            { QStringLiteral("Valor em CH"), campos[2], 70, Qt::AlignRight },
            { QStringLiteral("Nome do Médico"), campos[3], 170 } },
        o);
}

} // namespace Convenios
