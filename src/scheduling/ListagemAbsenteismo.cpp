/*
 * Turns the typed filters of the absence listing into dates, then into one SQL query and into the
 * texts that tell what was filtered. datas() comes first: it checks the typed dates and puts them
 * into a Filtro that already carries the codes. That Filtro then goes to listagem(), which adds a
 * condition for each filter in use, and to filtro1() and filtro2(), which put the filters into
 * words. A code above 0 or a valid date means "in use" throughout, so the printed box agrees with
 * the rows selected.
 */
#include "scheduling/ListagemAbsenteismo.h"

#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "scheduling/Absenteismo.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using Absenteismo::Tabela;

namespace ListagemAbsenteismo {

namespace {

// Separators and blanks are taken out before the test for empty, so an untouched mask such as "  /
// /    " gives an invalid QDate, which means no filter. A half-filled "05/  /" still has digits,
// fits neither format and is refused, with campo naming the field.
QDate data(const QString& texto, const QString& rotulo, const QString& campo)
{
    const QString t = texto.trimmed();
    QString digitos = t;
    digitos.remove(u'/').remove(u' ');
    if (digitos.isEmpty())
        return {};
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // Qt reads a two-digit year as 19yy, hence the hundred years: "05/03/24" fails the four-digit
    // format, is read as 05/03/1924 and becomes 05/03/2024. An unreadable text stays invalid
    // through addYears, so the check below still catches it.
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd/MM/yy")).addYears(100);
    if (!d.isValid())
        throw zk::ValidationError(QStringLiteral("\"%1\" inválida.").arg(rotulo), campo);
    return d;
}

// An open end is written out rather than left blank: from 01/03/2024 with no end gives "Data Saida
// - INICIO >= 01/03/24 e Data Saída - FIM = (SEM FILTRO)".
QString faixa(const QString& inicio, const QString& fim, const QDate& de, const QDate& ate)
{
    const QString i = de.isValid()
        ? inicio + QStringLiteral(" >= ") + de.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" e ")
        : inicio + QStringLiteral(" = (SEM FILTRO) e ");
    const QString f = ate.isValid() ? fim + QStringLiteral(" <= ") + ate.toString(QStringLiteral("dd/MM/yy"))
                                    : fim + QStringLiteral(" = (SEM FILTRO)");
    return i + f + u'\n';
}

// texto is worked out by the caller before this choice and dropped when id is 0, so a lookup made
// for an empty filter leaves no trace in the line.
QString item(const QString& todos, const QString& rotulo, int id, const QString& texto)
{
    return (id > 0 ? rotulo + texto : todos) + u'\n';
}

} // namespace

// f comes by value: its codes pass through untouched, and a refused date leaves the caller's own
// Filtro as it was.
Filtro datas(const Datas& d, Filtro f)
{
    f.saidaInicio = data(d.saidaInicio, QStringLiteral("Data Saída - INICIO"), QStringLiteral("SAIDA_INICIO"));
    f.saidaFim = data(d.saidaFim, QStringLiteral("Data Saída - FIM"), QStringLiteral("SAIDA_FIM"));
    f.retornoInicio = data(d.retornoInicio, QStringLiteral("Data Retorno - INICIO"), QStringLiteral("RETORNO_INICIO"));
    f.retornoFim = data(d.retornoFim, QStringLiteral("Data Retorno - FIM"), QStringLiteral("RETORNO_FIM"));
    // Checked only with both ends filled. Equal ends pass and select a single day.
    if (f.saidaInicio.isValid() && f.saidaFim.isValid() && f.saidaFim < f.saidaInicio)
        throw zk::ValidationError(
            QStringLiteral("\"Data Saída - FIM\" anterior a \"Data Saída - INICIO\"."), QStringLiteral("SAIDA_INICIO"));
    if (f.retornoInicio.isValid() && f.retornoFim.isValid() && f.retornoFim < f.retornoInicio)
        throw zk::ValidationError(QStringLiteral("\"Data Retorno - FIM\" anterior a \"Data Retorno - INICIO\"."),
            QStringLiteral("RETORNO_INICIO"));
    return f;
}

QVector<Linha> listagem(zk::data::Connection& c, int idCliente, const Filtro& f)
{
    // The optional registries are left joined, so an absence without a doctor or a CID10 is still
    // listed; the plain join drops one whose employee is not found.
    QString sql = QStringLiteral(
        "SELECT M.ID_ABSENTEISMO, E.NOME, T.DESCRICAO, MD.NOME, P.DESCRICAO, EM.DESCRICAO, CI.CODIGO, CI.DESCRICAO, "
        "M.DATA_SAIDA, M.DATA_RETORNO FROM ABSENTEISMO_MOVIMENT M "
        "JOIN EMPREGADO E ON E.CODIGO = M.ID_EMPREGADO "
        "LEFT JOIN ABSENTEISMO_TIPO T ON T.ID_TIPO_ABSENTEISMO = M.ID_TIPO_ABSENTEISMO "
        "LEFT JOIN ABSENTEISMO_MEDICOS MD ON MD.ID_MEDICO = M.ID_MEDICO "
        "LEFT JOIN ABSENTEISMO_PARECER P ON P.ID_PARECER = M.ID_PARECER "
        "LEFT JOIN ABSENTEISMO_EMISSOR EM ON EM.ID_EMISSOR = M.ID_EMISSOR "
        "LEFT JOIN CID10 CI ON CI.ID_CID = M.ID_CID10 WHERE M.ID_CLIENTE = :CLIENTE");
    zk::data::Params p { { QStringLiteral("CLIENTE"), idCliente } };
    // Each filled filter adds its condition; the column names are fixed here.
    const struct {
        int valor;
        const char* coluna;
    } codigos[] = { { f.idEmpregado, "ID_EMPREGADO" }, { f.idTipo, "ID_TIPO_ABSENTEISMO" },
        { f.idBairro, "ID_BAIRRO_PACIENTE" }, { f.idCidade, "ID_CIDADE_PACIENTE" }, { f.idParecer, "ID_PARECER" },
        { f.idEmissor, "ID_EMISSOR" }, { f.idMedico, "ID_MEDICO" }, { f.idCid10, "ID_CID10" } };
    for (const auto& k : codigos)
        if (k.valor > 0) {
            const QString coluna = QString::fromLatin1(k.coluna);
            // arg() fills both places with the same name: idTipo 3 adds " AND
            // M.ID_TIPO_ABSENTEISMO = :ID_TIPO_ABSENTEISMO" and binds 3 under that name.
            sql += QStringLiteral(" AND M.%1 = :%1").arg(coluna);
            p.insert(coluna, k.valor);
        }
    // The two ends of a range test the same column, so each needs a parameter name of its own.
    // Both ends are inclusive. A null DATA_RETORNO satisfies neither comparison, so a filter on
    // the return leaves open absences out.
    const struct {
        QDate valor;
        const char* condicao;
        const char* nome;
    } datas[] = { { f.saidaInicio, "M.DATA_SAIDA >=", "SI" }, { f.saidaFim, "M.DATA_SAIDA <=", "SF" },
        { f.retornoInicio, "M.DATA_RETORNO >=", "RI" }, { f.retornoFim, "M.DATA_RETORNO <=", "RF" } };
    for (const auto& d : datas)
        if (d.valor.isValid()) {
            sql += QStringLiteral(" AND %1 :%2").arg(QString::fromLatin1(d.condicao), QString::fromLatin1(d.nome));
            p.insert(QString::fromLatin1(d.nome), d.valor);
        }
    sql += QStringLiteral(" ORDER BY M.ID_ABSENTEISMO");
    QVector<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p)) {
        // Columns are read by position: a change in the SELECT list must be followed in the
        // numbers below.
        auto texto = [&](int i) { return l.value(i).toString().trimmed(); };
        Linha x;
        x.idAbsenteismo = l.value(0).toInt();
        x.empregado = texto(1);
        x.tipo = texto(2);
        x.medico = texto(3);
        x.parecer = texto(4);
        x.emissor = texto(5);
        // Without a joined CID10 row the code is null; the test keeps a bare " - " out of the
        // listing.
        x.cid10 = l.value(6).isNull() ? QString() : texto(6) + QStringLiteral(" - ") + texto(7);
        x.saida = l.value(8).toDate();
        x.retorno = l.value(9).toDate();
        r.push_back(x);
    }
    return r;
}

// The employee's name is looked up within the client, and that query is skipped when no employee
// is filtered.
QString filtro1(zk::data::Connection& c, int idCliente, const Filtro& f)
{
    QString empregado;
    if (f.idEmpregado > 0)
        empregado = Sql::value(c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), f.idEmpregado } })
                        .toString()
                        .trimmed();
    return item(QStringLiteral("Empregado: TODOS"), QStringLiteral("Empregado: "), f.idEmpregado, empregado)
        + item(QStringLiteral("Tipo de Absenteísmo: TODOS"), QStringLiteral("Tipo de Absenteismo: "), f.idTipo,
            Absenteismo::descricao(c, Tabela::Tipos, f.idTipo))
        + item(QStringLiteral("Bairro: TODOS"), QStringLiteral("Bairro: "), f.idBairro,
            Absenteismo::descricao(c, Tabela::Bairros, f.idBairro))
        + item(QStringLiteral("Cidade: TODAS"), QStringLiteral("Cidade: "), f.idCidade,
            f.idCidade > 0 ? Sql::value(c, QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :ID"),
                { { QStringLiteral("ID"), f.idCidade } })
                                 .toString()
                                 .trimmed()
                           : QString())
        + item(QStringLiteral("Parecer: TODOS"), QStringLiteral("Parecer: "), f.idParecer,
            Absenteismo::descricao(c, Tabela::Parecer, f.idParecer));
}

QString filtro2(zk::data::Connection& c, const Filtro& f)
{
    return item(QStringLiteral("Emissor: TODOS"), QStringLiteral("Emissor: "), f.idEmissor,
               Absenteismo::descricao(c, Tabela::Emissor, f.idEmissor))
        + item(QStringLiteral("Médico: TODOS"), QStringLiteral("Médico: "), f.idMedico,
            Absenteismo::descricao(c, Tabela::Medicos, f.idMedico))
        + item(QStringLiteral("CID10: TODOS"), QStringLiteral("CID10: "), f.idCid10,
            Absenteismo::descricaoCid10(c, f.idCid10))
        + faixa(QStringLiteral("Data Saida - INICIO"), QStringLiteral("Data Saída - FIM"), f.saidaInicio, f.saidaFim)
        + faixa(QStringLiteral("Data Retorno - INICIO"), QStringLiteral("Data Retorno - FIM"), f.retornoInicio,
            f.retornoFim);
}

} // namespace ListagemAbsenteismo
