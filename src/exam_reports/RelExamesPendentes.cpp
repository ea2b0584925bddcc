/*
 * Lists requested complementary exams whose result is still empty and turns them into a printable
 * report. The work runs in two steps joined by Dados: seleciona queries, copies and sorts the
 * rows, and relatorio lays them out in the order it receives them, so the group headings depend on
 * that earlier sort. The same Filtro should go to both, because relatorio prints the period and
 * the filter text from it and does not check them against the rows. The period check is a separate
 * call, which seleciona does not make itself.
 */
#include "exam_reports/RelExamesPendentes.h"

#include "catalogues/RelVacinacao.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/LayoutColunas.h"
#include "exam_reports/LeituraRelatorio.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <algorithm>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelExamesPendentes {

std::optional<QString> recusa(const Filtro& f)
{
    return RelatoriosExames::recusaPeriodo(f.inicial, f.final_);
}

namespace {

QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

} // namespace

// The reading stops early when the user cancels, and the result then says so in cancelado.
Dados seleciona(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso)
{
    // A named local, so it lives until whichever return ends the function, the cancelled one
    // included.
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando Relatório de Exames Pendentes..."));
    // Setor, função, employee and exam type are LEFT JOINs, so a pending exam still appears, with
    // blank text, when one of those rows is missing. The company test sits in the ON clause for
    // the same reason: in the WHERE it would drop exams whose type is not found. The client is an
    // inner join and does drop rows, those of clients not marked 'S'. The text ends inside a WHERE
    // that already has a condition, ready for more to be appended.
    QString sql = QStringLiteral(
        "SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, C.ID_CLIENTE, F.ID_FICHA, F.ID_EMPREGADO, E.NOME, S.DESCRICAO, "
        "FU.DESCRICAO, F.TIPO_EXAME, F.DATA_EXAME, T.DESCRICAO, X.DATA_MARCACAO, C.ENDERECO, C.BAIRRO, C.CEP, "
        "C.CNAE, C.TELEFONE "
        "FROM FICHA_MEDICA_EXAMES X JOIN FICHA_MEDICA F ON F.ID_FICHA = X.ID_FICHA "
        "JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE AND C.ATIVO = 'S' "
        "LEFT JOIN EMPREGADO E ON E.CODIGO = F.ID_EMPREGADO "
        "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = F.ID_CLIENTE AND S.CODIGO = F.ID_SETOR "
        "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = F.ID_CLIENTE AND FU.CODIGO = F.ID_FUNCAO "
        "LEFT JOIN TIPO_EXAME T ON T.ID_EMPRESA = :EMPRESA AND T.CODIGO = X.ID_EXAME "
        "WHERE X.RESULTADO IS NULL");
    zk::data::Params p { { QStringLiteral("EMPRESA"), idEmpresa } };
    // The call takes the parameters along with the filter, so it has to come before the query runs
    // with p.
    sql += LeituraRelatorio::condicoesPedidos(p, f.inicial, f.final_, f.idCliente, f.codigoExame);
    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    Dados d;
    // Columns are read by position because DESCRICAO occurs three times in the SELECT; a column
    // added in the middle shifts every index after it. A NULL number becomes 0 and a NULL date an
    // invalid QDate.
    d.cancelado = !LeituraRelatorio::percorre(rs, progresso, [&](const Sql::RowValues::Row& r) {
        Linha l;
        l.nomeCliente = texto(r.value(0));
        l.cnpj = RelVacinacao::formataCNPJ(texto(r.value(1)));
        l.idCliente = r.value(2).toInt();
        l.idFicha = r.value(3).toInt();
        l.codigoEmp = r.value(4).toInt();
        l.nomeEmp = texto(r.value(5));
        l.descSetor = texto(r.value(6));
        l.descFuncao = texto(r.value(7));
        l.descTipoExame = Geral::RetornaDescExame(texto(r.value(8)));
        l.dataExame = r.value(9).toDate();
        l.descExameComplem = texto(r.value(10));
        l.dataMarcacao = r.value(11).toDate();
        l.endereco = texto(r.value(12));
        l.bairro = texto(r.value(13));
        const QString cep = texto(r.value(14));
        // Only a bare eight-character code gets its hyphen, "01234567" giving "01234-567"; one of
        // another length, such as a code already written with its hyphen, stays as stored.
        l.cep = cep.size() == 8 ? cep.left(5) + u'-' + cep.mid(5) : cep;
        l.cnae = texto(r.value(15));
        l.telefone = texto(r.value(16));
        d.linhas.append(l);
    });
    // A cancelled read returns its partial rows unsorted.
    if (d.cancelado)
        return d;
    // Each record's exams together under its employee.
    std::stable_sort(d.linhas.begin(), d.linhas.end(), [](const Linha& a, const Linha& b) {
        // A zero from the comparison means a tie, so the next key decides; returning early on any
        // other value keeps the ordering strict, as stable_sort requires.
        if (const int c = Geral::ComparaTexto(a.nomeCliente, b.nomeCliente); c != 0)
            return c < 0;
        if (const int c = Geral::ComparaTexto(a.nomeEmp, b.nomeEmp); c != 0)
            return c < 0;
        // Code and record separate employees of the same name: two called ANA with codes 5 and 9
        // come out as all of 5, then all of 9. Exams of one record tie completely and keep the
        // order of the query.
        return std::tie(a.codigoEmp, a.idFicha) < std::tie(b.codigoEmp, b.idFicha);
    });
    return d;
}

QString nomeFiltro(const Filtro& f)
{
    const QString cliente = f.idCliente > 0 ? f.nomeCliente : QStringLiteral("Todos");
    const QString exame = f.codigoExame.isEmpty() ? QStringLiteral("Todos") : f.textoExame;
    return QStringLiteral("Filtro: <Cliente: ") + cliente + QStringLiteral(">\r") + QString(10, u' ')
        + QStringLiteral("<Exame: ") + exame + u'>';
}

zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora)
{
    // Comes before the load, which asks for the layout by name.
    LayoutColunas::carregaModelos();
    R::Template t = R::Template::load(QStringLiteral("RelExamesPendentes"));
    using C = LayoutColunas::Coluna;
    // The employee and the record print in their group headings under the
    // same headings; a row holds the requested exam.
    LayoutColunas::dispoe(t,
        { C { QStringLiteral("Setor"), {}, 120 }, C { QStringLiteral("Código"), {}, 50, Qt::AlignRight },
            C { QStringLiteral("Empregado"), {}, 220 }, C { QStringLiteral("Função"), {}, 150 },
            C { QStringLiteral("Exame Complementar"), QStringLiteral("[mdTemp.\"DESC_EXAME_COMPLEM\"]"), 190 },
            C { QStringLiteral("Dt.Solicitação"), QStringLiteral("[mdTemp.\"DATA_MARCACAO\"]"), 100, Qt::AlignLeft,
                QStringLiteral("dd/mm/yyyy") },
            C { QStringLiteral("Exame Clínico"), {}, 115 }, C { QStringLiteral("Dt.Realização"), {}, 100 } });
    // These names are what the template's expressions refer to, and their order has to match the
    // values appended below, one for one. It is not the order of the SELECT, so a new field must
    // be placed in both lists at the same position.
    auto tabela = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("NOME_CLIENTE"), QStringLiteral("CNPJ"),
        QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_FICHA"), QStringLiteral("CODIGO_EMP"),
        QStringLiteral("NOME_EMP"), QStringLiteral("DESC_SETOR"), QStringLiteral("DESC_FUNCAO"),
        QStringLiteral("DESC_TIPO_EXAME"), QStringLiteral("DATA_EXAME"), QStringLiteral("DESC_EXAME_COMPLEM"),
        QStringLiteral("DATA_MARCACAO"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"),
        QStringLiteral("CNAE"), QStringLiteral("TELEFONE") });
    for (const Linha& l : d.linhas)
        tabela->appendRow({ l.nomeCliente, l.cnpj, l.idCliente, l.idFicha, l.codigoEmp, l.nomeEmp, l.descSetor,
            l.descFuncao, l.descTipoExame, l.dataExame, l.descExameComplem, l.dataMarcacao, l.endereco, l.bairro, l.cep,
            l.cnae, l.telefone });
    R::ReportData rd;
    rd.now = agora;
    // The name has to stay "mdTemp", as the column expressions above spell it out.
    rd.addDataSet(QStringLiteral("mdTemp"), tabela);
    rd.setVariable(QStringLiteral("PERIODO"), RelatoriosExames::textoPeriodo(f.inicial, f.final_));
    rd.setVariable(QStringLiteral("NomeFiltro"), nomeFiltro(f));
    rd.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    return R::build(t, rd);
}

} // namespace RelExamesPendentes
