/*
 * Checks, lists, deletes and replaces suppliers through SQL on a connection the caller passes in;
 * no state is kept between calls. Refusals come in two forms: functions that return an optional
 * text for a screen to show, and functions that throw, some of which reuse those texts. Deletion
 * depends on the same usage queries that feed the alert text. A supplier in use is first emptied
 * of its references by the substitution, after which the deletion goes through. Both writing
 * operations run inside a transaction and commit as their last step.
 */
#include "finance/Fornecedores.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/ISO_8859.h"
#include "finance/CadastrosFinanceiro.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace Fornecedores {

// An empty result means the document is accepted. The length that picks the message is that of the
// normalized text, not of the text as typed.
std::optional<QString> recusaDocumento(const QString& documento)
{
    const QString d = Geral::NormalizaCNPJ(documento);
    if (d.isEmpty() || d == QLatin1String("99999999999999") || Geral::TestaCNPJCPF(d))
        return std::nullopt;
    return d.size() > 11 ? QStringLiteral("CNPJ inválido") : QStringLiteral("CPF inválido");
}

// The empty document has to be refused here, because recusaDocumento accepts one. The test uses
// the normalized text, so input that normalizes to nothing counts as missing too.
void valida(const QString& razaoSocial, const QString& documento)
{
    if (razaoSocial.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (Geral::NormalizaCNPJ(documento).isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
    if (const auto recusa = recusaDocumento(documento))
        throw zk::ValidationError(*recusa, QStringLiteral("CNPJ_CPF"));
}

QString formataDocumento(const QString& documento)
{
    // A dot marks the text as already masked, so formatting a value a second time leaves it
    // unchanged.
    if (documento.contains(QLatin1Char('.')))
        return documento;
    return Geral::FormataCPFCNPJ(documento);
}

// Each query selects the constant 1 and stops at the first match, so a valid value means that at
// least one row exists. Nothing is counted.
Usos usos(zk::data::Connection& c, int empresa, int idFornecedor)
{
    const QVariantMap p { { QStringLiteral("E"), empresa }, { QStringLiteral("F"), idFornecedor } };
    Usos u;
    u.pagar = Sql::value(
        c, QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE ID_EMPRESA = :E AND CODIGO_FORNECEDOR = :F"), p)
                  .isValid();
    u.movimentacao = Sql::value(
        c, QStringLiteral("SELECT FIRST 1 1 FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_FORNECEDOR = :F"), p)
                         .isValid();
    // This query names no company, so it gets its own parameter map without E, and one vaccine row
    // of another company is enough to set the flag.
    u.vacinas = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM VACINAS_ESTOQUE WHERE ID_FORNECEDOR = :F"),
        { { QStringLiteral("F"), idFornecedor } })
                    .isValid();
    return u;
}

QString textoUsos(const Usos& u)
{
    const auto sn = [](bool b) { return b ? QStringLiteral("Sim") : QStringLiteral("Não"); };
    return QStringLiteral("Este fornecedor está lançado em:\nContas a Pagar: %1\nMovimentação: %2\n"
                          "Estoque de Vacinas: %3\n\nVocê poderá substituir o código deste(s) fornecedor(es) por um "
                          "outro e então eliminá-lo.")
        .arg(sn(u.pagar), sn(u.movimentacao), sn(u.vacinas));
}

void elimina(zk::data::Connection& c, int empresa, int idFornecedor)
{
    zk::data::Transaction tr(c);
    // The uses are read again inside the transaction that deletes, so the deletion does not rely
    // on what a screen saw earlier. The throw leaves before the commit.
    if (usos(c, empresa, idFornecedor).algum())
        throw zk::Error(QStringLiteral("Este fornecedor está lançado em outras movimentações."));
    Sql::exec(c, QStringLiteral("DELETE FROM FORNECEDORES WHERE ID_EMPRESA = :E AND ID_FORNEC = :F"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("F"), idFornecedor } });
    tr.commit();
}

// The SQL text grows with the filter, and each added condition brings its own parameter. A blank
// text adds neither, which leaves the company's suppliers except the origin.
QList<Candidato> candidatos(zk::data::Connection& c, int empresa, int origem, bool porCodigo, const QString& texto)
{
    QVariantMap p { { QStringLiteral("E"), empresa }, { QStringLiteral("O"), origem } };
    QString sql = QStringLiteral("SELECT ID_FORNEC, RAZAO_SOCIAL, CNPJ_CPF FROM FORNECEDORES "
                                 "WHERE ID_EMPRESA = :E AND ID_FORNEC <> :O");
    const QString t = texto.trimmed();
    if (porCodigo && !t.isEmpty()) {
        sql += QStringLiteral(" AND ID_FORNEC = :F");
        // Nine digits reach at most 999999999, which fits a 32-bit int; a longer number could
        // overflow and toInt would then return 0. A text without digits also gives 0 and searches
        // for that code.
        p.insert(QStringLiteral("F"), Geral::soNumeros(t).left(9).toInt());
    } else if (!t.isEmpty()) {
        // Both sides are compared in upper case: the column through UPPER and the text through
        // toUpper below.
        sql += QStringLiteral(" AND UPPER(RAZAO_SOCIAL) COLLATE WIN_PTBR CONTAINING "
                              "CAST(:T AS VARCHAR(200) CHARACTER SET WIN1252)");
        p.insert(QStringLiteral("T"), t.toUpper());
    }
    sql += porCodigo ? QStringLiteral(" ORDER BY ID_FORNEC") : QStringLiteral(" ORDER BY RAZAO_SOCIAL");
    QList<Candidato> lista;
    // The fields are read by position, so the order of the SELECT list and of the members of
    // Candidato must stay in step.
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        lista.append({ r.value(0).toInt(), r.value(1).toString(), r.value(2).toString() });
    return lista;
}

std::optional<QString> recusaSubstituicao(int origem, int destino)
{
    // A missing destination is tested first, so origin 0 with destination 0 asks for the code
    // instead of reporting equal codes.
    if (destino <= 0)
        return QStringLiteral("Favor informar o código de destino.");
    if (destino == origem)
        return QStringLiteral("O código de origem e destino sâo iguais");
    return std::nullopt;
}

QString perguntaSubstituicao(int origem, const QString& nomeOrigem, int destino, const QString& nomeDestino)
{
    return ISO_8859::ConvStr(
        QStringLiteral("Tem certeza que deseja efetuar a substituição abaixo?\n\n%1-%2\nPor: %3-%4\n\n")
            .arg(origem)
            .arg(nomeOrigem)
            .arg(destino)
            .arg(nomeDestino));
}

void substitui(zk::data::Connection& c, int empresa, int origem, int destino)
{
    // The dialog's rule is applied again before the transaction opens, so a caller that skipped
    // the dialog cannot move rows to code 0 or onto the same supplier.
    if (const auto recusa = recusaSubstituicao(origem, destino))
        throw zk::ValidationError(*recusa);
    const QVariantMap p { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    // The vaccine update has no :E placeholder, so the map with the company is a separate copy,
    // used for the two tables that filter by company.
    QVariantMap daEmpresa = p;
    daEmpresa.insert(QStringLiteral("E"), empresa);
    zk::data::Transaction tr(c);
    // The payables and the cash book are the company's own money: another
    // company's rows stay as they are.
    Sql::exec(c,
        QStringLiteral("UPDATE PAGAR SET CODIGO_FORNECEDOR = :D WHERE ID_EMPRESA = :E AND CODIGO_FORNECEDOR = :O"),
        daEmpresa);
    Sql::exec(c,
        QStringLiteral(
            "UPDATE MOVIMENTACAO SET CODIGO_FORNECEDOR = :D WHERE ID_EMPRESA = :E AND CODIGO_FORNECEDOR = :O"),
        daEmpresa);
    Sql::exec(c, QStringLiteral("UPDATE VACINAS_ESTOQUE SET ID_FORNECEDOR = :D WHERE ID_FORNECEDOR = :O"), p);
    tr.commit();
}

RegistryPesquisa::Lista lista(int empresa, Mostrar mostrar)
{
    RegistryPesquisa::Lista l
        = CadastrosFinanceiro::listaDaEmpresa(QStringLiteral("FORNECEDORES"), QStringLiteral("ID_FORNEC"), empresa);
    if (mostrar != Mostrar::Todos) {
        l.condicoesFixas += QStringLiteral(" AND COALESCE(ATIVO, 'S') = :ATIVO");
        l.parametros.insert(
            QStringLiteral("ATIVO"), mostrar == Mostrar::Ativos ? QStringLiteral("S") : QStringLiteral("N"));
    }
    return l;
}

} // namespace Fornecedores
