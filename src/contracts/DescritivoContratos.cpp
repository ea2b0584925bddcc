/*
 * Turns a company's contracts into a printable report in two steps. One joined query gives a row
 * per exam item, which linhas formats into plain texts, so blanks, dates and currency are settled
 * before the layout sees them. relatorio then copies the rows by position into an in-memory table
 * and renders the template with it, without touching the database. The grand total comes from a
 * query of its own, and the caller hands it to relatorio with the rows, so both must be read with
 * the same company and client.
 */
#include "contracts/DescritivoContratos.h"

#include "core/GeralTextos.h"
#include "core/Moeda.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModelosContratos()
{
    // Registers the resources compiled into the program under the name contratos. In a statically
    // linked library they may otherwise stay unregistered, so relatorio calls this before it loads
    // the template.
    Q_INIT_RESOURCE(contratos);
}

namespace DescritivoContratos {

namespace {

// Formats a date for print and gives an empty text for null, for an invalid date and for anything
// up to 30/12/1899: that day prints blank, 31/12/1899 prints in full.
QString data(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString valor(const QVariant& v, bool branco = false)
{
    // A null amount converts to 0. With branco the zero test is made on the Moeda, not on the raw
    // double, and prints nothing; without it zero is printed as an amount.
    const Moeda m = Moeda::fromDouble(v.toDouble());
    return branco && m == Moeda() ? QString() : m.toTexto();
}

QString simNao(const QVariant& v)
{
    // Only a capital S counts as yes; null, blank and any other letter all print as Não.
    return v.toString().trimmed() == u"S" ? QStringLiteral("Sim") : QStringLiteral("Não");
}

const QStringList& campos()
{
    // The order is a contract with relatorio, which appends its values by position: a column added
    // or moved here must be added or moved there too.
    static const QStringList c { QStringLiteral("ID_CLIENTE"), QStringLiteral("CLIENTE"), QStringLiteral("INICIO"),
        QStringLiteral("TERMINO"), QStringLiteral("VALOR_CONTRATO"), QStringLiteral("QTD_EMP"),
        QStringLiteral("ILIMITADO"), QStringLiteral("CREDITOS"), QStringLiteral("DIA"), QStringLiteral("CHAVE_SERVICO"),
        QStringLiteral("ITEM"), QStringLiteral("SERVICO"), QStringLiteral("DESC_SERVICO"), QStringLiteral("FORMA"),
        QStringLiteral("ENTRADA"), QStringLiteral("QTD_PARC"), QStringLiteral("FAT_FUTURO"),
        QStringLiteral("VALOR_SERVICO"), QStringLiteral("VALOR_ENTRADA"), QStringLiteral("VALOR_PARCELA"),
        QStringLiteral("DATA_ENTRADA"), QStringLiteral("DATA_PRIMEIRA"), QStringLiteral("COD_EXAME"),
        QStringLiteral("DESC_EXAME"), QStringLiteral("VALOR_ITEM") };
    return c;
}

} // namespace

bool existemContratos(zk::data::Connection& c, int idEmpresa)
{
    // The selected constant can't be null, so a valid value means a row was found; FIRST 1 stops
    // at the first contract.
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM CONTRATO WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } })
        .isValid();
}

QList<Cliente> clientes(zk::data::Connection& c, int idEmpresa)
{
    QList<Cliente> l;
    // EXISTS instead of a join keeps one entry per client however many contracts it has.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT K.ID_CLIENTE, K.RAZAO_SOCIAL FROM CLIENTE K WHERE EXISTS (SELECT 1 FROM "
                            "CONTRATO C WHERE C.ID_EMPRESA = :E AND C.CODIGO_CLIENTE = K.ID_CLIENTE) "
                            "ORDER BY K.RAZAO_SOCIAL"),
             { { QStringLiteral("E"), idEmpresa } }))
        l << Cliente { r.value(0).toInt(), r.value(1).toString() };
    return l;
}

QList<Linha> linhas(zk::data::Connection& c, int idEmpresa, int idCliente)
{
    // The joins to the items and to TIPO_EXAME are inner, so a service without a catalogued exam
    // gives no row; the one to SERVICOS is outer, so a service missing there still prints, with an
    // empty description. The contract's total needs its alias because CONTRATO_SERVICOS has a
    // VLR_TOTAL too and the columns are read by name. QTD_EMP counts the client's employees whose
    // DEMITIDO is null or blank.
    QString sql = QStringLiteral(
        "SELECT K.ID_CLIENTE, K.RAZAO_SOCIAL, C.DATA_INICIO, C.DATA_FIM, C.VLR_TOTAL AS TOTAL_CONTRATO, C.ILIMITADO, "
        "C.QTD_EXAMES, C.DIA_VENCIMENTO, CS.CODIGO_SERVICO, S.DESCRICAO AS DESC_SERVICO, CS.AVISTA, CS.ENTRADA, "
        "CS.QTD_PARC, CS.FATURAMENTO_FUTURO, CS.VLR_TOTAL, CS.VLR_ENTRADA, CS.VLR_PARCELA, CS.DATA_DA_ENTRADA, "
        "CS.DATA_PRIMEIRA_PARCELA, I.CODIGO, T.DESCRICAO AS DESC_EXAME, I.VALOR, "
        "(SELECT COUNT(*) FROM EMPREGADO E WHERE E.ID_CLIENTE = K.ID_CLIENTE "
        "AND (E.DEMITIDO IS NULL OR E.DEMITIDO = '')) AS QTD_EMP "
        "FROM CONTRATO C JOIN CLIENTE K ON K.ID_CLIENTE = C.CODIGO_CLIENTE "
        "JOIN CONTRATO_SERVICOS CS ON CS.ID_EMPRESA = C.ID_EMPRESA AND CS.CODIGO_CONTRATO = C.ID_CONTRATO "
        "JOIN CONTRATOS_SERV_ITENS I ON I.ID_EMPRESA = C.ID_EMPRESA AND I.ID_CONTRATO = C.ID_CONTRATO "
        "AND I.ID_SERVICO = CS.CODIGO_SERVICO "
        "JOIN TIPO_EXAME T ON T.ID_EMPRESA = C.ID_EMPRESA AND T.CODIGO = I.CODIGO "
        "LEFT JOIN SERVICOS S ON S.ID_EMPRESA = C.ID_EMPRESA AND S.CODIGO = CS.CODIGO_SERVICO "
        "WHERE C.ID_EMPRESA = :E");
    zk::data::Params p { { QStringLiteral("E"), idEmpresa } };
    // An id of 0 or below means all clients. The clause has to be added before the ORDER BY is.
    if (idCliente > 0) {
        sql += QStringLiteral(" AND C.CODIGO_CLIENTE = :C");
        p.insert(QStringLiteral("C"), idCliente);
    }
    // The loop below compares each row only with the one before it, so its numbering rests on this
    // order. The id after the name keeps two clients with the same name from mixing their rows.
    sql += QStringLiteral(" ORDER BY K.RAZAO_SOCIAL, K.ID_CLIENTE, CS.CODIGO_SERVICO, T.DESCRICAO");
    QList<Linha> l;
    // -1 stands for no client yet, so that the first row opens a client.
    int ultimoCliente = -1, item = 0;
    QString ultimoServico;
    for (const QSqlRecord& r : Sql::rows(c, sql, p)) {
        Linha x;
        x.idCliente = r.value(QStringLiteral("ID_CLIENTE")).toInt();
        x.servico = r.value(QStringLiteral("CODIGO_SERVICO")).toString().trimmed();
        // The services count from 01 within each client.
        if (x.idCliente != ultimoCliente) {
            ultimoCliente = x.idCliente;
            item = 0;
            ultimoServico.clear();
        }
        // The number rises only when the code changes: rows PCMSO, PCMSO, X of one client get 01,
        // 01, 02, and the next client's first service is 01 again.
        if (x.servico != ultimoServico) {
            ultimoServico = x.servico;
            ++item;
        }
        x.item = Geral::StrZero(item, 2);
        x.cliente = r.value(QStringLiteral("RAZAO_SOCIAL")).toString();
        x.inicio = data(r.value(QStringLiteral("DATA_INICIO")));
        x.termino = data(r.value(QStringLiteral("DATA_FIM")));
        x.valorContrato = valor(r.value(QStringLiteral("TOTAL_CONTRATO")));
        x.qtdEmp = r.value(QStringLiteral("QTD_EMP")).toString();
        x.ilimitado = simNao(r.value(QStringLiteral("ILIMITADO")));
        x.creditos = QString::number(r.value(QStringLiteral("QTD_EXAMES")).toInt());
        x.dia = QString::number(r.value(QStringLiteral("DIA_VENCIMENTO")).toInt());
        x.descServico = r.value(QStringLiteral("DESC_SERVICO")).toString();
        // The COMPLEMENT service has no payment form of its own to show, so form and down payment
        // stay blank; its amounts and dates are still formatted like the others.
        const bool complementar = x.servico == u"COMPLEMENT";
        x.forma = complementar                                               ? QString()
            : r.value(QStringLiteral("AVISTA")).toString().trimmed() == u"S" ? QStringLiteral("À Vista")
                                                                             : QStringLiteral("Parcelado");
        x.entrada = complementar ? QString() : simNao(r.value(QStringLiteral("ENTRADA")));
        x.qtdParc = QString::number(r.value(QStringLiteral("QTD_PARC")).toInt());
        x.fatFuturo = simNao(r.value(QStringLiteral("FATURAMENTO_FUTURO")));
        x.valorServico = valor(r.value(QStringLiteral("VLR_TOTAL")));
        // A zero down payment or instalment prints blank, unlike the totals of the contract and of
        // the service, which print even when zero.
        x.valorEntrada = valor(r.value(QStringLiteral("VLR_ENTRADA")), true);
        x.valorParcela = valor(r.value(QStringLiteral("VLR_PARCELA")), true);
        x.dataEntrada = data(r.value(QStringLiteral("DATA_DA_ENTRADA")));
        x.dataPrimeira = data(r.value(QStringLiteral("DATA_PRIMEIRA_PARCELA")));
        x.codExame = r.value(QStringLiteral("CODIGO")).toString().trimmed();
        x.descExame = r.value(QStringLiteral("DESC_EXAME")).toString();
        x.valorItem = valor(r.value(QStringLiteral("VALOR")));
        l << x;
    }
    return l;
}

double total(zk::data::Connection& c, int idEmpresa, int idCliente)
{
    // Summed on CONTRATO itself because the rows of linhas repeat the contract's total for each
    // exam: a contract of 1000 with three exams would add up to 3000 there. COALESCE turns the
    // null sum of no contracts into 0.
    QString sql = QStringLiteral("SELECT COALESCE(SUM(VLR_TOTAL), 0) FROM CONTRATO WHERE ID_EMPRESA = :E");
    zk::data::Params p { { QStringLiteral("E"), idEmpresa } };
    if (idCliente > 0) {
        sql += QStringLiteral(" AND CODIGO_CLIENTE = :C");
        p.insert(QStringLiteral("C"), idCliente);
    }
    return Sql::value(c, sql, p).toDouble();
}

zk::report::PreparedReport relatorio(const QList<Linha>& linhas, double total, const QDateTime& agora)
{
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos());
    // The tenth column joins client id and service code, as in 12|PCMSO, so the same service of
    // two neighbouring clients gives two different keys.
    for (const Linha& x : linhas)
        tabela->appendRow({ x.idCliente, x.cliente, x.inicio, x.termino, x.valorContrato, x.qtdEmp, x.ilimitado,
            x.creditos, x.dia, QString::number(x.idCliente) + u'|' + x.servico, x.item, x.servico, x.descServico,
            x.forma, x.entrada, x.qtdParc, x.fatFuturo, x.valorServico, x.valorEntrada, x.valorParcela, x.dataEntrada,
            x.dataPrimeira, x.codExame, x.descExame, x.valorItem });
    carregaModelosContratos();
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsDescritivo"), tabela);
    d.setVariable(QStringLiteral("TotalGeral"), Moeda::fromDouble(total).toTexto());
    // The clock is read once for both variables, so date and hour can't fall on different sides of
    // midnight. A valid agora replaces it and makes the output repeatable.
    const QDateTime quando = agora.isValid() ? agora : QDateTime::currentDateTime();
    d.setVariable(QStringLiteral("Data"), quando.date().toString(QStringLiteral("dd/MM/yyyy")));
    d.setVariable(QStringLiteral("Hora"), quando.time().toString(QStringLiteral("hh:mm:ss")));
    return zk::report::build(zk::report::Template::load(QStringLiteral("DescritivoContratos")), d);
}

} // namespace DescritivoContratos
