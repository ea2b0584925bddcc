/*
 * Finds the employees who have no medical record and prints them. seleciona runs one query and
 * turns its rows into Linha values, already sorted; relatorio puts those rows, in that same order,
 * into an in-memory table and builds the report from the RelSemFichaMedica template. The flag
 * porSetor sets the sort in the first step and the columns and groups in the second, so both calls
 * need the same value.
 */
#include "exam_reports/RelSemFichaMedica.h"

#include "catalogues/RelVacinacao.h"
#include "exam_reports/LayoutColunas.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelSemFichaMedica {

// An idCliente of zero or less adds no client condition, so every active client is listed. The
// inner joins drop an employee whose function or sector code has no row under the employee's own
// client. A null DEMITIDO counts as not dismissed.
QList<Linha> seleciona(zk::data::Connection& c, int idCliente, bool porSetor)
{
    // A record made under another client (before a transfer) does not count.
    QString sql = QStringLiteral(
        "SELECT DISTINCT C.RAZAO_SOCIAL, C.CNPJ_CPF, C.ID_CLIENTE, E.CODIGO, E.NOME, E.CODIGO_FUNCAO, "
        "E.CODIGO_SETOR, FU.DESCRICAO, S.DESCRICAO "
        "FROM EMPREGADO E JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = E.ID_CLIENTE AND FU.CODIGO = E.CODIGO_FUNCAO "
        "JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
        "JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
        "WHERE C.ATIVO = 'S' AND (E.DEMITIDO IS NULL OR E.DEMITIDO <> 'S') AND NOT EXISTS "
        "(SELECT 1 FROM FICHA_MEDICA F WHERE F.ID_EMPREGADO = E.CODIGO AND F.ID_CLIENTE = E.ID_CLIENTE)");
    zk::data::Params p;
    if (idCliente > 0) {
        sql += QStringLiteral(" AND E.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), idCliente);
    }
    // The numbers are positions in the SELECT list: 1 is the client's name, 5 the employee's, 9
    // the sector's description. Reordering the selected columns changes this sort and the
    // v.value(n) reads below.
    sql += porSetor ? QStringLiteral(" ORDER BY 1, 9, 5") : QStringLiteral(" ORDER BY 5, 1, 9");
    QList<Linha> r;
    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const auto v = rs[i];
        Linha l;
        l.razaoSocial = v.value(0).toString().trimmed();
        l.cnpjFormatado = RelVacinacao::formataCNPJ(v.value(1).toString().trimmed());
        l.idCliente = v.value(2).toInt();
        l.codigo = v.value(3).toInt();
        l.nome = v.value(4).toString().trimmed();
        l.codigoFuncao = v.value(5).toInt();
        l.codigoSetor = v.value(6).toInt();
        l.descFuncao = v.value(7).toString().trimmed();
        l.descSetor = v.value(8).toString().trimmed();
        r.append(l);
    }
    return r;
}

QString tituloPreview(bool porSetor)
{
    return porSetor ? QStringLiteral("Relatório de Empregados sem Ficha Médica - Por Setor")
                    : QStringLiteral("Relatório de Empregados sem Ficha Médica - Analitico");
}

zk::report::PreparedReport relatorio(
    const QList<Linha>& linhas, bool porSetor, const QString& nomeEmpresa, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    R::Template t = R::Template::load(QStringLiteral("RelSemFichaMedica"));
    using C = LayoutColunas::Coluna;
    // campo("NOME") gives [qFichaMedica."NOME"]. The data set name and the field names must match
    // those registered further down.
    auto campo
        = [](const char* n) { return QStringLiteral("[qFichaMedica.\"") + QLatin1String(n) + QStringLiteral("\"]"); };
    const C codigo { QStringLiteral("CÓDIGO"), campo("CODIGO"), 70, Qt::AlignRight };
    const C empregado { QStringLiteral("EMPREGADO"), campo("NOME"), 320 };
    const C funcao { QStringLiteral("FUNÇÃO"), campo("DESC_FUNC"), 220 };
    if (porSetor) {
        t.object(QStringLiteral("mTitulo"))->text
            = QStringLiteral("RELATÓRIO DE EMPREGADOS SEM FICHA MÉDICA - POR SETOR");
        LayoutColunas::dispoe(t, { codigo, empregado, funcao });
    } else {
        t.object(QStringLiteral("mTitulo"))->text
            = QStringLiteral("RELATÓRIO DE EMPREGADOS SEM FICHA MÉDICA - ANALITICO");
        LayoutColunas::dispoe(t,
            { codigo, empregado, funcao, C { QStringLiteral("SETOR"), campo("DESC_SETOR"), 200 },
                C { QStringLiteral("CLIENTE"), campo("RAZAO_SOCIAL"), 237 } });
        // The analytic list runs by employee name across clients and sectors, so it keeps no
        // groups, and its total counts the rows of MasterData1.
        t.band(QStringLiteral("MasterData1"))->groups.clear();
        t.object(QStringLiteral("mTotalGeral"))->text = QStringLiteral("Total:   [Count(MasterData1)]");
    }
    // appendRow fills the columns by position, so its values must follow the order of these names.
    auto tabela = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ_FORMATADO"), QStringLiteral("ID_CLIENTE"),
            QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_FUNCAO"),
            QStringLiteral("CODIGO_SETOR"), QStringLiteral("DESC_FUNC"), QStringLiteral("DESC_SETOR") });
    for (const Linha& l : linhas)
        tabela->appendRow({ l.razaoSocial, l.cnpjFormatado, l.idCliente, l.codigo, l.nome, l.codigoFuncao,
            l.codigoSetor, l.descFuncao, l.descSetor });
    R::ReportData rd;
    rd.now = agora;
    rd.addDataSet(QStringLiteral("qFichaMedica"), tabela);
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    return R::build(t, rd);
}

} // namespace RelSemFichaMedica
